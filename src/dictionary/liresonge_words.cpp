/*
 * The dictionary window's handlers for listing words, listing one letter and searching, with the
 * display of an interpretation. They show and hide the window's controls and read the dictionary
 * through the wordlists functions. Read failures go to program_.fail, or to a desktop message for
 * the full listing. Liste_Click offers two choices, Label4 for every word and Label5 for one
 * letter, and Nom_Click opens the search box Text1. Keys typed into Text1 and Text3 reach the
 * KeyPress handlers through eventFilter, which capitalises each character and runs the search or
 * the letter listing on Enter.
 */
#include "dictionary/liresonge.h"

#include "dictionary/clickablelabel.h"
#include "dictionary/wordlistmodel.h"
#include "dictionary/wordlists.h"
#include "shell/program.h"
#include "shell/text.h"

#include <QAction>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>

namespace songe {

void LireSonge::Liste_Click()
{
    // The shown interpretation and the print button go first, so the button is not left showing
    // for a text that is gone.
    setText2(QString());
    Text2->hide();
    button(kPrintButton)->setVisible(false);
    List1->hide();
    setList1(WordList());
    for (QWidget* control : std::initializer_list<QWidget*>{Label3, Label2, Label6, Text1, Text2, Text3})
        control->hide();
    Label4->show();
    Label5->show();
    Label4->setFocus();  // the keyboard chooses at once
}

void LireSonge::Label4_Click()
{
    Label4->hide();
    Label5->hide();
    // Label4 is the choice of every word, letter after letter.
    Liste_Tout();
}

void LireSonge::Label5_Click()
{
    Label4->hide();
    Label5->hide();
    // Label5 asks for a letter in Text3; Enter there runs Liste_Une through Text3_KeyPress.
    Label6->show();
    Text3->clear();
    Text3->show();
    Text3->setFocus();
}

void LireSonge::Liste_Tout()
{
    Text2->hide();
    setList1(WordList());
    wordlists::Listing listing = wordlists::allWords(*program_.BaseDico);
    // The count is copied before the words are moved into the list.
    const qint64 count = listing.count;
    setList1(std::move(listing.words));
    List1->show();
    Label3->setText(wordlists::countCaption(count, program_.Langue));
    Label3->show();
    // Mend: a letter that cannot be read ends the listing with the words before it, and the
    // user is told, so that a short list is not taken for the whole dictionary.
    if (listing.stoppedBy) {
        // The message names the dictionary file and the letter the listing stopped before, with
        // the reason.
        program_.desktop.showMessage(
            wordlists::listingStoppedMessage(program_.Langue, program_.BaseDico->fileName(), listing));
    }
}

void LireSonge::Liste_Une()
{
    Label6->hide();
    Text3->hide();
    setList1(WordList());
    // Only the first character of the trimmed text is used, so "ABC" lists the words of "A".
    auto listing = wordlists::letterWords(*program_.BaseDico, Text3->text());
    if (!listing) {
        // On a failure the list stays empty and hidden.
        program_.fail(listing.failure());
        return;
    }
    // Here the caption counts blank records that are not listed, so it can be larger than the
    // number of rows shown.
    Label3->setText(wordlists::countCaption(listing->count, program_.Langue));
    Label3->show();
    setList1(std::move(listing->words));
    List1->show();
}

void LireSonge::List1_Click()
{
    Label3->hide();
    List1->hide();
    // Mend: the word picked is the word shown, also as the only entry of its list (Text1 may
    // still hold the word of an earlier search).
    if (const QModelIndex picked = List1->currentIndex(); picked.isValid())
        Text1->setText(picked.data().toString());
    // The word is trimmed because interpretationOf expects it already trimmed.
    const QString word = text::trimSpaces(Text1->text());
    Text2->show();

    // A word that no record holds gives an empty optional, and showInterpretation then leaves
    // Text2 as it was.
    auto found = wordlists::interpretationOf(*program_.BaseDico, word);
    if (!found) {
        program_.fail(found.failure());
        return;
    }
    showInterpretation(*found);
}

void LireSonge::showInterpretation(const std::optional<QString>& texte)
{
    if (!texte)
        return;
    // Text2 gets the word as Text1 holds it, an empty line, then the interpretation.
    setText2(wordlists::displayedText(Text1->text(), *texte));
    if (!writeTexte())
        return;
    // The print button appears only when writeTexte succeeds; otherwise it keeps its state.
    button(kPrintButton)->setVisible(true);
}

void LireSonge::Nom_Click()
{
    setText2(QString());
    Text2->hide();
    button(kPrintButton)->setVisible(false);
    for (QWidget* control : std::initializer_list<QWidget*>{List1, Label3, Label4, Label5, Label6})
        control->hide();
    Label2->setText(wordlists::searchPrompt(program_.Langue));
    Text3->hide();
    Text1->hide();
    Text1->clear();
    Label2->show();
    Text1->show();
    Text1->setFocus();  // so that the user can type at once
}

// keyAscii is in and out: it becomes the capital of the typed character. Only Enter (13) goes on,
// and a trimmed text shorter than kShortestSearch (2) is ignored, so "A" then Enter does nothing.
void LireSonge::Text1_keyPress(int& keyAscii)
{
    keyAscii = int(wordlists::capitalised(char32_t(keyAscii)));
    if (keyAscii != 13)
        return;
    if (text::trimSpaces(Text1->text()).size() < wordlists::kShortestSearch)
        return;
    Text1->hide();
    Label2->hide();

    // The untrimmed text is passed; wordsStartingWith trims it itself.
    auto matches = wordlists::wordsStartingWith(*program_.BaseDico, Text1->text());
    if (!matches) {
        program_.fail(matches.failure());
        return;
    }
    setList1(matches->words);
    // With exactly one match, the interpretation already read by the search is shown, with no
    // second lookup.
    if (matches->words.size() == 1) {
        // The display of the one match, with what the search read of it.
        Text1->setText(matches->words.front());
        Label3->hide();
        List1->hide();
        Text2->show();
        showInterpretation(matches->interpretation);
    } else if (matches->words.size() > 1) {
        List1->show();
    } else {
        // With no match, the prompt label shows the text exactly as typed, and Text1 stays hidden.
        Label2->show();
        Label2->setText(wordlists::notFoundMessage(program_.Langue, Text1->text()));
    }
}

void LireSonge::Text3_KeyPress(int& keyAscii)
{
    keyAscii = int(wordlists::capitalised(char32_t(keyAscii)));
    if (keyAscii != 13)
        return;
    // Enter in an empty or all-space box lists nothing.
    if (!text::trimSpaces(Text3->text()).isEmpty())
        Liste_Une();
}

// Filters only Text1 and Text3. A key press carrying one character, or Enter as 13, goes through
// that box's handler. When the handler changes the code, the original event is swallowed and a
// copy carrying the capital is sent instead. When the code is unchanged, the box handles the
// original.
bool LireSonge::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != Text1 && watched != Text3)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::InputMethod)
        return capitaliseComposed(watched, static_cast<QInputMethodEvent*>(event));
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);

    auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const QList<uint> codes = key->text().toUcs4();
    // Keys with no text or several characters pass straight to the box.
    if (!enter && codes.size() != 1)
        return false;  // editing and navigation keys carry no character
    const int typed = enter ? 13 : int(codes.front());
    int keyAscii = typed;
    if (watched == Text1)
        Text1_keyPress(keyAscii);
    else
        Text3_KeyPress(keyAscii);
    if (keyAscii == typed)
        return false;

    // The box gets the capital in place of the key typed.
    const char32_t capital = char32_t(keyAscii);
    QKeyEvent replacement(key->type(), key->key(), key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(),
                          key->nativeModifiers(), QString::fromUcs4(&capital, 1), key->isAutoRepeat(),
                          quint16(key->count()));
    // The copy passes through this filter again, but a capital is its own capital, so the second
    // pass returns false and does not loop.
    QCoreApplication::sendEvent(watched, &replacement);
    return true;
}

// Capitalises committed input-method text code point by code point. When nothing changes it
// returns false; otherwise it sends a copy with the same preedit, attributes and replacement
// range. Like a key press, the copy comes back unchanged and is let through. The KeyPress handlers
// are not run here, so committed text never starts a search.
bool LireSonge::capitaliseComposed(QObject* box, QInputMethodEvent* event)
{
    // Dead keys and compose sequences arrive as committed text, not as key presses.
    QString capitals;
    for (const uint c : event->commitString().toUcs4()) {
        const char32_t capital = wordlists::capitalised(char32_t(c));
        capitals += QString::fromUcs4(&capital, 1);
    }
    if (capitals == event->commitString())
        return false;
    QInputMethodEvent replacement(event->preeditString(), event->attributes());
    replacement.setCommitString(capitals, event->replacementStart(), event->replacementLength());
    QCoreApplication::sendEvent(box, &replacement);
    return true;
}

}  // namespace songe
