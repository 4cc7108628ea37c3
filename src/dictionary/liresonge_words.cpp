#include "dictionary/liresonge.h"

#include "dictionary/clickablelabel.h"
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
#include <QStringListModel>

namespace songe {

void LireSonge::Liste_Click()
{
    setText2(QString());
    Text2->hide();
    button(kPrintButton)->setVisible(false);
    List1->hide();
    setList1({});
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
    Liste_Tout();
}

void LireSonge::Label5_Click()
{
    Label4->hide();
    Label5->hide();
    Label6->show();
    Text3->clear();
    Text3->show();
    Text3->setFocus();
}

void LireSonge::Liste_Tout()
{
    Text2->hide();
    setList1({});
    // A failing letter ends the listing with the words before it, without a message.
    const wordlists::Listing listing = wordlists::allWords(*program_.BaseDico);
    setList1(listing.words);
    List1->show();
    Label3->setText(wordlists::countCaption(listing.count, program_.Langue));
    Label3->show();
}

void LireSonge::Liste_Une()
{
    Label6->hide();
    Text3->hide();
    setList1({});
    auto listing = wordlists::letterWords(*program_.BaseDico, Text3->text());
    if (!listing) {
        program_.fail(listing.failure());
        return;
    }
    Label3->setText(wordlists::countCaption(listing->count, program_.Langue));
    Label3->show();
    setList1(listing->words);
    List1->show();
}

void LireSonge::List1_Click()
{
    Label3->hide();
    List1->hide();
    if (List1Items->rowCount() > 1)
        Text1->setText(List1->currentIndex().data().toString());
    const QString word = text::trimSpaces(Text1->text());
    Text2->show();

    auto found = wordlists::interpretationOf(*program_.BaseDico, word);
    if (!found) {
        program_.fail(found.failure());
        return;
    }
    if (!*found)
        return;
    setText2(wordlists::displayedText(Text1->text(), **found));
    if (!writeTexte())
        return;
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

void LireSonge::Text1_keyPress(int& keyAscii)
{
    keyAscii = int(wordlists::capitalised(char32_t(keyAscii)));
    if (keyAscii != 13)
        return;
    if (text::trimSpaces(Text1->text()).size() < wordlists::kShortestSearch)
        return;
    Text1->hide();
    Label2->hide();

    auto matches = wordlists::wordsStartingWith(*program_.BaseDico, Text1->text());
    if (!matches) {
        program_.fail(matches.failure());
        return;
    }
    setList1(*matches);
    if (matches->size() == 1) {
        Text1->setText(matches->front());
        List1_Click();
    } else if (matches->size() > 1) {
        List1->show();
    } else {
        Label2->show();
        Label2->setText(wordlists::notFoundMessage(program_.Langue, Text1->text()));
    }
}

void LireSonge::Text3_KeyPress(int& keyAscii)
{
    keyAscii = int(wordlists::capitalised(char32_t(keyAscii)));
    if (keyAscii != 13)
        return;
    if (!text::trimSpaces(Text3->text()).isEmpty())
        Liste_Une();
}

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
    QCoreApplication::sendEvent(watched, &replacement);
    return true;
}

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
