#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace songe {
class LireSonge;
}

// Drives the dictionary window as a user would and tells whether what it shows is sound. Shared
// by the window fuzz target and the soak test; no test framework needed.
namespace songe::test {

// The visible controls besides the toolbar, in tab order, and "Print" when the print button is.
QStringList shownControls(const LireSonge& window);

// Empty when the visible controls make a state the window can be in and what they show fits it
// (prompts, messages and captions of the language `langue`); otherwise what is wrong.
QString stateFault(const LireSonge& window, const QString& langue);

// Empty when Texte.txt holds what Text2 shows plus CR LF whenever the print button offers it.
QString texteFault(const LireSonge& window);

// Keys one by one, each as the character it types (accented and astral ones too). As for a
// user, a hidden box takes no more keys.
void typeKeys(QWidget* box, const QString& keys);
void pressEnter(QWidget* box);
// A left click in the middle of the control.
void click(QWidget* control);

// Both dictionaries, both read-me texts and help documents, and Langue.dat holding `langue`,
// in the current folder. Empty on success, else what failed.
QString writeDictionaryFiles(const QString& langue);

}  // namespace songe::test
