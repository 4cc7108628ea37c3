/*
 * Checks the dictionary window and the Language window through the accessibility interface and the
 * keyboard. It covers each command's shortcut and tooltip, the accessible names and descriptions
 * of the reachable controls in English and French, the keyboard path to each word listing, the Tab
 * order, and double-clicks on the cross references in a definition. The fixture builds a
 * three-entry dictionary whose CAT entry names DOG and PALM TREE, loads the Menu window and
 * activates the dictionary window's top-level window. Each test then drives the window with
 * simulated keys and mouse clicks and reads back focus, visibility, text and Texte.txt.
 */
#include "dictionary/liresonge.h"
#include "shell/languagewindow.h"
#include "support/printto.h"
#include "support/testprogram.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QToolBar>

#include <gtest/gtest.h>

namespace songe {
namespace {

using test::TestProgram;

QAccessibleInterface* accessible(QObject* object)
{
    // Returns the interface the accessibility framework builds for the widget, the one a screen
    // reader queries for names, descriptions and roles.
    return QAccessible::queryAccessibleInterface(object);
}

class LireSongeAccessTest : public testing::Test {
protected:
    LireSonge* load(const QByteArray& langue)
    {
        t_.writeData();
        // Three entries make the full listing count 3 words; CAT's definition has a second line
        // naming the other two, which the double-click test aims at.
        test::makeDictionary("Songeeng.mdb", {{"C", "CAT", "A cat.\r\nSee also: DOG, PALM TREE."},
                                              {"D", "DOG", "A dog."},
                                              {"P", "PALM TREE", "A palm."}});
        test::writeBytes("Langue.dat", langue);
        t_.program.windows.load("Menu");
        auto* w = t_.window<LireSonge>("LireSonge");
        if (w) {
            // The top-level window is made active, not just the dictionary widget, because
            // keyboard focus and QApplication::focusWidget follow the active window; without this
            // the key tests would see no focused widget.
            QWidget* top = w->window();
            QApplication::setActiveWindow(top);
            EXPECT_TRUE(QTest::qWaitForWindowActive(top));
        }
        return w;
    }
    template <class W = QWidget>
    W* control(LireSonge* w, const char* name) { return w->findChild<W*>(QLatin1String(name)); }
    QWidget* focused() const { return QApplication::focusWidget(); }

    TestProgram t_;
};

struct LanguageCase {
    const char* name;
    QByteArray langue;
    QStringList tooltips;  // buttons 2 to 12
    QStringList names;     // Text1, Text3, List1, Text2, Label4, Label5
};

class NamesInTheLanguage : public LireSongeAccessTest, public testing::WithParamInterface<LanguageCase> {};

TEST_P(NamesInTheLanguage, EveryReachableControlHasANameAndEveryCommandAShortcut)
{
    const LanguageCase& c = GetParam();
    LireSonge* w = load(c.langue);
    ASSERT_NE(w, nullptr);
    QStringList tooltips;
    // Only even indexes are visited because the odd ones are separators, so stepping by 2 from 2
    // reaches the six commands.
    for (int i = 2; i <= LireSonge::kButtonCount; i += 2) {
        QAction* action = w->button(i);
        tooltips << action->toolTip();
        EXPECT_FALSE(action->shortcut().isEmpty()) << i;
        // The toolbar button is looked up by its action's object name; its accessible name must be
        // the action's text and its description the action's tooltip.
        QAccessibleInterface* tool = accessible(control(w, qPrintable(action->objectName())));
        ASSERT_NE(tool, nullptr) << i;
        EXPECT_EQ(tool->text(QAccessible::Name), action->text());
        EXPECT_EQ(tool->text(QAccessible::Description), action->toolTip());
    }
    // The tooltips carry the shortcut in brackets, so comparing the whole list checks both the
    // caption and the key text in each language.
    EXPECT_EQ(tooltips, c.tooltips);

    QStringList names;
    for (const char* name : {"Text1", "Text3", "List1", "Text2", "Label4", "Label5"}) {
        QAccessibleInterface* iface = accessible(control(w, name));
        names << iface->text(QAccessible::Name);
        EXPECT_FALSE(iface->text(QAccessible::Description).isEmpty()) << name;
    }
    EXPECT_EQ(names, c.names);
    // Label4 is exposed as a button because it is chosen like one, while Label2 and Label3 are
    // exposed as notifications.
    EXPECT_EQ(accessible(control(w, "Label4"))->role(), QAccessible::Button);
    EXPECT_EQ(accessible(control(w, "Label3"))->role(), QAccessible::Notification);
    EXPECT_EQ(accessible(control(w, "Label2"))->role(), QAccessible::Notification);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, NamesInTheLanguage,
    testing::Values(
        LanguageCase{"English", "English\r\n",
                     {"WORDS to SEARCH FOR (Ctrl+F)", "LIST OF WORDS (Ctrl+L)", "READ ME (F1)", "To PRINT (Ctrl+P)",
                      "END (Ctrl+Q)", "LANGUAGE (Ctrl+Shift+L)"},
                     {"Word to search for", "Sought-after letter", "List of words", "Interpretation", "All Words",
                      "A Letter"}},
        LanguageCase{"French", "Fran\xE7" "ais\r\n",
                     {"MOTS RECHERCHER (Ctrl+F)", "LISTE DES MOTS (Ctrl+L)", "LISEZ MOI (F1)", "IMPRIMER (Ctrl+P)",
                      "FIN (Ctrl+Q)", "LANGUAGE (Ctrl+Maj+L)"},
                     {"Mot recherché", "Lettre recherchée", "Liste des mots", "Interprétation", "Tous les Mots",
                      "Une Lettre"}}),
    [](const testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

TEST_F(LireSongeAccessTest, ShortcutsRunTheCommandsAndTheKeysChooseAListing)
{
    LireSonge* w = load("English\r\n");
    ASSERT_NE(w, nullptr);
    // Ctrl+L is the word-list command: it shows the two listing choices and puts focus on the
    // first, Label4.
    QTest::keyClick(w, Qt::Key_L, Qt::ControlModifier);
    ASSERT_FALSE(control(w, "Label5")->isHidden());
    EXPECT_EQ(focused(), control(w, "Label4"));
    QTest::keyClick(focused(), Qt::Key_Tab);
    EXPECT_EQ(focused(), control(w, "Label5"));
    // Return on Label5 chooses the listing by letter, which shows Text3 and moves focus into it so
    // the letter can be typed.
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_FALSE(control(w, "Text3")->isHidden());
    EXPECT_EQ(focused(), control(w, "Text3"));

    // This second Ctrl+L is sent while Text3 has focus, so the shortcut must work from anywhere in
    // the window; it puts focus back on Label4, where Space chooses all words.
    QTest::keyClick(focused(), Qt::Key_L, Qt::ControlModifier);
    QTest::keyClick(focused(), Qt::Key_Space);
    EXPECT_FALSE(control(w, "List1")->isHidden());
    // The count reads 3 because the fixture dictionary holds three entries.
    EXPECT_EQ(control<QLabel>(w, "Label3")->text(), QStringLiteral(" 3  Words"));

    // The search box keeps its keys: typed letters become capitals and Enter searches.
    QTest::keyClick(focused(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(focused(), control(w, "Text1"));
    QTest::keyClicks(focused(), "ca");
    EXPECT_EQ(control<QLineEdit>(w, "Text1")->text(), QStringLiteral("CA"));
    QTest::keyClick(focused(), Qt::Key_Return);
    // A found entry is shown as its headword, a blank line, then the definition.
    EXPECT_TRUE(control<QPlainTextEdit>(w, "Text2")->toPlainText().startsWith(QStringLiteral("CAT\n\nA cat.")));
}

TEST_F(LireSongeAccessTest, TabFollowsTheDesignedOrder)
{
    LireSonge* w = load("English\r\n");
    ASSERT_NE(w, nullptr);
    // Hidden widgets are skipped by the Tab chain, so every control that can appear is shown first
    // to get the complete designed order.
    for (const char* name : {"Text1", "Text2", "List1", "Label4", "Label5", "Text3"})
        control(w, name)->show();
    QWidget* first = control(w, "Button2");
    ASSERT_NE(first, nullptr) << "the toolbar's buttons are named as their commands";
    first->setFocus(Qt::TabFocusReason);
    QStringList order;
    // Twelve presses bring focus round to Button2 again. The loop stops early if no widget has
    // focus, so a break in the chain shows up as a short list instead of a null dereference.
    for (int i = 0; i < 12 && focused(); ++i) {
        QTest::keyClick(focused(), Qt::Key_Tab);
        order << focused()->objectName();
    }
    EXPECT_EQ(order, (QStringList{"Button4", "Button6", "Button8", "Button10", "Button12", "Text1", "Text2", "List1",
                                  "Label4", "Label5", "Text3", "Button2"}));
}

// The point at the middle of the first occurrence of `word` in Text2.
QPoint pointOn(QPlainTextEdit* text2, const QString& word)
{
    const int at = text2->toPlainText().indexOf(word);
    EXPECT_GE(at, 0) << word.toStdString();
    QTextCursor cursor(text2->document());
    // The cursor goes to the word's middle character, away from its edges; for DOG starting at
    // offset n, that is n + 1.
    cursor.setPosition(at + int(word.size()) / 2);
    return text2->cursorRect(cursor).center();
}

TEST_F(LireSongeAccessTest, DoubleClickOnASeeAlsoTargetShowsItAsAPickDoes)
{
    LireSonge* w = load("English\r\n");
    ASSERT_NE(w, nullptr);
    auto* text2 = control<QPlainTextEdit>(w, "Text2");
    // Button 2 is the search command; it shows Text1 so the word can be typed.
    w->Toolbar1_ButtonClick(2);
    QTest::keyClicks(control(w, "Text1"), "CAT");
    QTest::keyClick(control(w, "Text1"), Qt::Key_Return);
    ASSERT_TRUE(text2->toPlainText().startsWith(QStringLiteral("CAT")));

    // DOG is found in CAT's See also line, so the double-click lands on a cross reference.
    QTest::mouseDClick(text2->viewport(), Qt::LeftButton, {}, pointOn(text2, QStringLiteral("DOG")));
    EXPECT_EQ(text2->toPlainText(), QStringLiteral("DOG\n\nA dog."));
    // The picked entry replaces Texte.txt in CRLF lines ending with a line break, and its headword
    // is put into the search box.
    EXPECT_EQ(test::fileBytes("Texte.txt"), QByteArray("DOG\r\n\r\nA dog.\r\n"));
    EXPECT_EQ(control<QLineEdit>(w, "Text1")->text(), QStringLiteral("DOG"));
    EXPECT_TRUE(w->button(LireSonge::kPrintButton)->isVisible());

    // A headword of two words, reached from either of them.
    w->Toolbar1_ButtonClick(2);
    QTest::keyClicks(control(w, "Text1"), "CAT");
    QTest::keyClick(control(w, "Text1"), Qt::Key_Return);
    // Clicking TREE instead of PALM shows that either word of the headword finds the entry.
    QTest::mouseDClick(text2->viewport(), Qt::LeftButton, {}, pointOn(text2, QStringLiteral("TREE")));
    EXPECT_EQ(text2->toPlainText(), QStringLiteral("PALM TREE\n\nA palm."));
    EXPECT_EQ(test::fileBytes("Texte.txt"), QByteArray("PALM TREE\r\n\r\nA palm.\r\n"));

    // Anywhere else a double-click only selects the word.
    QTest::mouseDClick(text2->viewport(), Qt::LeftButton, {}, pointOn(text2, QStringLiteral("palm.")));
    EXPECT_EQ(text2->toPlainText(), QStringLiteral("PALM TREE\n\nA palm."));
    // The trailing full stop stays out of the selection, and the shown entry is left as it was.
    EXPECT_EQ(text2->textCursor().selectedText(), QStringLiteral("palm"));
}

TEST(LanguageWindowAccess, NamesInBothLanguagesUntilOneIsChosen)
{
    const struct {
        const char* langue;
        const char* comboName;
    } cases[] = {{"", "Langue / Language"}, {"English", "Language"}, {"Fran\xC3\xA7" "ais", "Langue"}};
    for (const auto& c : cases) {
        TestProgram t;
        t.program.Langue = QString::fromUtf8(c.langue);
        auto* window = qobject_cast<LanguageWindow*>(t.program.windows.load("Language"));
        ASSERT_NE(window, nullptr);
        // Linux screen readers read a combo box by its text; its edit field carries the name.
        auto* combo = window->findChild<QComboBox*>("Combo1");
        EXPECT_EQ(accessible(combo->lineEdit())->text(QAccessible::Name), QString::fromUtf8(c.comboName));
        QAccessibleInterface* ok = accessible(window->findChild<QPushButton*>("Command1"));
        EXPECT_EQ(ok->text(QAccessible::Name), QStringLiteral("OK"));
        EXPECT_FALSE(ok->text(QAccessible::Description).isEmpty()) << c.langue;
    }
}

}  // namespace
}  // namespace songe
