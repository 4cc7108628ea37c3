/*
 * Drives the dictionary window's two features through the shared fixture: the word search in
 * Text1, and the word lists, either of all words or of one letter typed in Text3. Each test checks
 * which controls are visible afterwards, the words in List1, the count caption and the box
 * contents. When a word is displayed, it also checks the bytes written to Texte.txt. A word
 * reaches the display either from a search with one match or by being picked from a list.
 */
#include "ui/liresonge_words_fixture.h"

namespace songe {
namespace {

using test::fileBytes;
using test::kReadMeTexte;
using test::LireSongeWordsTest;
using test::shown;

TEST_F(LireSongeWordsTest, WordListCommandClearsTheWindowDownToTheTwoChoices)
{
    open();
    // The search for chate has a single match, so the display and the print button are what is
    // visible before the command.
    search("chate");
    ASSERT_EQ(shown(w_), (QStringList{"Label1", "Text2", "Print"}));
    command(4);
    EXPECT_EQ(shown(w_), (QStringList{"Label1", "Label4", "Label5"}));
    EXPECT_EQ(text2(), "");
    EXPECT_TRUE(list1Words().isEmpty());

    QTest::mouseClick(control("Label5"), Qt::LeftButton);
    EXPECT_EQ(shown(w_), (QStringList{"Label1", "Text3", "Label6"}));
    EXPECT_EQ(text3()->text(), "");
}

TEST_F(LireSongeWordsTest, AllWordsGoLetterByLetterEachSorted)
{
    for (const QString langue : {"Français", "English"}) {
        open(langue);
        listAll();
        EXPECT_EQ(shown(w_), (QStringList{"Label1", "List1", "Label3"}));
        // D has no word: the listing goes on. ÉTÉ is filed under É, outside A to Z.
        EXPECT_EQ(list1Words(), (QStringList{"ABEILLE", "ARBRE", "BOIS", "", "", "CHAMEAU", "CHAT", "CHAT", "CHATEAU",
                                             "ETE", "ÉCOLE", "ZOO", "Zèbre"}));
        // Thirteen of the fourteen rows are listed, with only ÉTÉ left out. Names are trimmed, so
        // " ARBRE" shows as ARBRE, and the blank and missing names both show empty, sorted first
        // among the C words. Ordinal order puts ETE before ÉCOLE and ZOO before Zèbre, since E and
        // O come before É and è.
        EXPECT_EQ(caption("Label3"), langue == "Français" ? " 13  Mots" : " 13  Words");
    }
    EXPECT_TRUE(messages_.isEmpty());
}

TEST_F(LireSongeWordsTest, OneLetterListsTheFirstTypedCharacterAsStored)
{
    open();
    // Leading spaces in the box are passed over, so "  bc" lists B. The one-letter list shows
    // names as stored, so " ARBRE" keeps its space and sorts before ABEILLE; é finds only ÉTÉ,
    // filed under É, and an apostrophe lists nothing.
    const struct {
        const char* typed;
        QStringList words;
        const char* count;
    } cases[] = {
        {"  bc", {"BOIS"}, " 1  Mots"},
        {"c", {"CHAMEAU", "CHAT", "CHAT", "CHATEAU"}, " 6  Mots"},  // two blank words counted, not listed
        {"a", {" ARBRE", "ABEILLE"}, " 2  Mots"},
        {"é", {"ÉTÉ"}, " 1  Mots"},
        {"d", {}, " 0  Mots"},
        {"'", {}, " 0  Mots"},
    };
    for (const auto& c : cases) {
        listLetter(QString::fromUtf8(c.typed));
        EXPECT_EQ(shown(w_), (QStringList{"Label1", "List1", "Label3"})) << c.typed;
        EXPECT_EQ(list1Words(), c.words) << c.typed;
        EXPECT_EQ(caption("Label3"), c.count) << c.typed;
    }
    EXPECT_TRUE(messages_.isEmpty());

    // A blank letter box ignores Enter.
    listLetter("   ");
    EXPECT_EQ(shown(w_), (QStringList{"Label1", "Text3", "Label6"}));
}

TEST_F(LireSongeWordsTest, FiftySevenWordsMakeTheCountCaption)
{
    std::vector<test::Row> words;
    for (int i = 0; i < 56; ++i)
        words.push_back({"M", QStringLiteral("MOT%1").arg(i), "x"});
    // There are 56 named words plus one without a name. The caption counts 57 in both lists, but
    // only the list of all words shows the nameless entry, as an empty row, so the letter list
    // holds 56.
    words.push_back({"M", std::nullopt, "x"});
    for (const QString langue : {"Français", "English"}) {
        const QString expected = langue == "Français" ? " 57  Mots" : " 57  Words";
        open(langue, words);
        listAll();
        EXPECT_EQ(caption("Label3"), expected);
        EXPECT_EQ(list1Words().size(), 57);
        listLetter("m");
        EXPECT_EQ(caption("Label3"), expected);
        EXPECT_EQ(list1Words().size(), 56);
    }
}

TEST_F(LireSongeWordsTest, TypedKeysBecomeCapitalsPastedTextKeepsItsCase)
{
    open();
    command(2);
    EXPECT_EQ(shown(w_), (QStringList{"Label1", "Text1", "Label2"}));
    EXPECT_EQ(caption("Label2"), "MOT RECHERCHER");

    // Keys become capitals as typed: cha gives CHA and é gives É, while ß stays as it is.
    QTest::keyClicks(text1(), "cha");
    EXPECT_EQ(text1()->text(), "CHA");
    type(text1(), "é1ß");
    EXPECT_EQ(text1()->text(), "CHAÉ1ß");
    // Backspace removes the ß at the end, then Home and Delete remove the C at the start, leaving
    // HAÉ1.
    QTest::keyClick(text1(), Qt::Key_Backspace);
    QTest::keyClick(text1(), Qt::Key_Home);
    QTest::keyClick(text1(), Qt::Key_Delete);
    EXPECT_EQ(text1()->text(), "HAÉ1");

    text1()->clear();
    QTest::keyClicks(text1(), "ch");
    QGuiApplication::clipboard()->setText("ateau");
    // The pasted ateau keeps its lower case, so the box reads CHateau, and the search, which finds
    // nothing, quotes it that way.
    QTest::keyClick(text1(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(text1()->text(), "CHateau");
    QTest::keyClick(text1(), Qt::Key_Return);
    EXPECT_EQ(shown(w_), (QStringList{"Label1", "Label2"}));
    EXPECT_EQ(caption("Label2"), " PAS DE  \"CHateau\"");

    command(4);
    QTest::mouseClick(control("Label5"), Qt::LeftButton);
    type(text3(), "zè");
    EXPECT_EQ(text3()->text(), "ZÈ");
}

TEST_F(LireSongeWordsTest, SearchShowsOneMatchListsSeveralOrSaysNone)
{
    // Matching ignores the spaces around the typed text, while Text1 keeps them, upper-cased. A
    // search of fewer than two letters after trimming changes nothing. Several matches appear in
    // the order of the dictionary rows, not sorted. A single match fills Text1 with the stored
    // word and shows its text.
    const struct {
        const char* langue;
        const char* typed;
        QStringList shown;
        QStringList list;       // List1 when shown
        const char* text1;      // Text1 afterwards
        const char* message;    // Label2 when shown
        const char* text2;      // Text2 when shown
    } cases[] = {
        {"Français", "  ch ", {"Label1", "List1"}, {"CHATEAU", "CHAT", "CHAMEAU", "CHAT"}, "  CH ", "", ""},
        {"Français", "chate", {"Label1", "Text2", "Print"}, {"CHATEAU"}, "CHATEAU", "", "CHATEAU\n\nUn château."},
        {"Français", "  xy", {"Label1", "Label2"}, {}, "  XY", " PAS DE  \"  XY\"", ""},
        {"English", "xy", {"Label1", "Label2"}, {}, "XY", " NOT OF  \"XY\"", ""},
        {"Français", "'a", {"Label1", "Label2"}, {}, "'A", " PAS DE  \"'A\"", ""},
        {"Français", "chameaux", {"Label1", "Label2"}, {}, "CHAMEAUX", " PAS DE  \"CHAMEAUX\"", ""},
        // Too short: nothing changes.
        {"Français", "c", {"Label1", "Text1", "Label2"}, {}, "C", "MOT RECHERCHER", ""},
        {"English", " c ", {"Label1", "Text1", "Label2"}, {}, " C ", "WORD to SEARCH FOR", ""},
        // Listed trimmed, but the record holds " ARBRE": nothing to show.
        {"Français", "ar", {"Label1", "Text2"}, {"ARBRE"}, "ARBRE", "", ""},
    };
    for (const auto& c : cases) {
        open(QString::fromUtf8(c.langue));
        search(QString::fromUtf8(c.typed));
        EXPECT_EQ(shown(w_), c.shown) << c.typed;
        EXPECT_EQ(text1()->text(), QString::fromUtf8(c.text1)) << c.typed;
        // A single match hides List1 but still leaves that word in it, so the list is checked in
        // that case as well.
        if (shown(w_).contains("List1") || c.list.size() == 1) {
            EXPECT_EQ(list1Words(), c.list) << c.typed;
        }
        if (shown(w_).contains("Label2")) {
            EXPECT_EQ(caption("Label2"), QString::fromUtf8(c.message)) << c.typed;
        }
        if (shown(w_).contains("Text2")) {
            EXPECT_EQ(text2(), QString::fromUtf8(c.text2)) << c.typed;
        }
    }
    EXPECT_TRUE(messages_.isEmpty());
}

TEST_F(LireSongeWordsTest, DisplayWritesTexteTxtAndShowsThePrintButton)
{
    open();
    // Opening the window already writes Texte.txt, before any word is shown.
    EXPECT_EQ(fileBytes("Texte.txt"), kReadMeTexte);

    search("chate");
    // The file ends its lines with CRLF, puts a blank line between the word and its text, and
    // writes â as one byte.
    EXPECT_EQ(fileBytes("Texte.txt"), QByteArray("CHATEAU\r\n\r\nUn ch\xE2teau.\r\n"));

    // Line ends inside the interpretation pass unchanged; a duplicate shows its first record.
    const struct {
        const char* word;
        QByteArray texte;
    } picks[] = {
        {"CHAMEAU", "CHAMEAU\r\n\r\nUn chameau.\r\nQui boit peu.\r\n"},
        {"CHAT", "CHAT\r\n\r\nPremier chat.\r\n"},
        {"ZOO", "ZOO\r\n\r\n\r\n"},  // a record without text
        {"ETE", "ETE\r\n\r\nUn \xE9t\xE9.\r\n"},
    };
    for (const auto& p : picks) {
        listAll();
        pick(QString::fromUtf8(p.word));
        EXPECT_EQ(shown(w_), (QStringList{"Label1", "Text2", "Print"})) << p.word;
        EXPECT_EQ(text1()->text(), QString::fromUtf8(p.word));
        EXPECT_EQ(fileBytes("Texte.txt"), p.texte) << p.word;
    }
    // Text2 shows the last pick with LF line ends, where Texte.txt has CRLF.
    EXPECT_EQ(text2(), "ETE\n\nUn été.");
}

TEST_F(LireSongeWordsTest, APickThatFindsNothingLeavesTexteTxtAlone)
{
    open();
    search("chate");
    const QByteArray chateau = fileBytes("Texte.txt");

    // A blank entry, and a word filed under E: the lookup reads the letter of its first character.
    for (const QString word : {"", "ÉCOLE"}) {
        listAll();
        pick(word);
        // Nothing is found: the display shows empty and without the print button, and Texte.txt
        // keeps the CHATEAU text from the search.
        EXPECT_EQ(shown(w_), (QStringList{"Label1", "Text2"})) << word.toStdString();
        EXPECT_EQ(text1()->text(), word);
        EXPECT_EQ(text2(), "");
        EXPECT_EQ(fileBytes("Texte.txt"), chateau);
    }
    EXPECT_TRUE(messages_.isEmpty());
}

TEST_F(LireSongeWordsTest, PickingTheOnlyEntryShowsThatWord)
{
    open();
    search("chate");
    listLetter("é");
    // É has a single entry, so the list holds one row, which a click can still pick.
    ASSERT_EQ(list1Words(), QStringList{"ÉTÉ"});
    pick("ÉTÉ");
    EXPECT_EQ(text1()->text(), "ÉTÉ");
    EXPECT_EQ(text2(), "ÉTÉ\n\nSous É.");
    EXPECT_EQ(fileBytes("Texte.txt"), QByteArray("\xC9T\xC9\r\n\r\nSous \xC9.\r\n"));
    EXPECT_EQ(shown(w_), (QStringList{"Label1", "Text2", "Print"}));
}

TEST_F(LireSongeWordsTest, TheHeadingIsTheWordBoxAsItStandsSpacesIncluded)
{
    // The one-letter list shows words as stored; a pick puts the entry, spaces and all, into
    // Text1, finds the word trimmed, and heads the display with Text1 untouched.
    open(QStringLiteral("Français"), {{"C", "  CHAT ", "Espacé."}, {"C", "CHAT", "Le chat."}, {"C", "CHIEN", "Le chien."}});
    listLetter("c");
    ASSERT_EQ(list1Words(), (QStringList{"  CHAT ", "CHAT", "CHIEN"}));
    pick("  CHAT ");
    EXPECT_EQ(text1()->text(), "  CHAT ");
    // The interpretation is Le chat., from the record named CHAT, and not Espacé., from the record
    // stored with spaces.
    EXPECT_EQ(text2(), "  CHAT \n\nLe chat.");
    EXPECT_EQ(fileBytes("Texte.txt"), QByteArray("  CHAT \r\n\r\nLe chat.\r\n"));
}

}  // namespace
}  // namespace songe
