#include "dictionary/dictionarysource.h"
#include "dictionary/liresonge.h"
#include "dictionary/wordlists.h"
#include "shell/language.h"
#include "shell/program.h"
#include "support/fixture.h"
#include "support/printto.h"
#include "support/workdir.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace songe {
namespace {

using test::fileBytes;

const std::vector<test::Row> kWords = {
    {"C", "CHATEAU", "Un château."},
    {"A", " ARBRE", "Un arbre."},
    {"C", "CHAT", "Premier chat."},
    {"Z", "Zèbre", "Un zèbre."},
    {"C", "CHAMEAU", "Un chameau.\r\nQui boit peu."},
    {"C", std::nullopt, "Sans nom."},
    {"B", "BOIS", "Du bois."},
    {"C", "   ", "Blanc."},
    {"A", "ABEILLE", "Une abeille."},
    {"Z", "ZOO", std::nullopt},
    {"C", "CHAT", "Second chat."},
    {"E", "ÉCOLE", "Une école."},
    {"E", "ETE", "Un été."},
    {"É", "ÉTÉ", "Sous É."},
};
const QByteArray kReadMeTexte = "LISEZ-MOI\r\n";

// What the user sees of the dictionary window besides the toolbar, the print button included.
QStringList shown(LireSonge* w)
{
    QStringList names;
    for (const char* name : {"Label1", "Text1", "Label2", "Text2", "List1", "Label3", "Label4", "Label5", "Text3", "Label6"}) {
        if (!w->findChild<QWidget*>(QLatin1String(name))->isHidden())
            names << QLatin1String(name);
    }
    if (w->button(LireSonge::kPrintButton)->isVisible())
        names << QStringLiteral("Print");
    return names;
}

class LireSongeWordsTest : public testing::Test {
protected:
    LireSongeWordsTest()
    {
        program_.desktop.showMessage = [this](const QString& m) { messages_ << m; };
        program_.windows.define("LireSonge", [this] { return new LireSonge(program_); });
    }
    ~LireSongeWordsTest() override { close(); }

    LireSonge* open(const QString& langue = QStringLiteral("Français"), const std::vector<test::Row>& words = kWords)
    {
        close();
        EXPECT_TRUE(languagefile::write(langue));
        test::makeDictionary("Songe.mdb", words);
        test::makeDictionary("Songeeng.mdb", words);
        test::writeBytes("Songe.txt", "LISEZ-MOI");
        test::writeBytes("Songeeng.txt", "READ ME");
        w_ = qobject_cast<LireSonge*>(program_.windows.load("LireSonge"));
        EXPECT_NE(w_, nullptr);
        return w_;
    }
    void close()
    {
        program_.windows.unload("LireSonge");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w_ = nullptr;
    }

    template <class T = QWidget>
    T* control(const char* name) const { return w_->findChild<T*>(QLatin1String(name)); }
    QLineEdit* text1() const { return control<QLineEdit>("Text1"); }
    QLineEdit* text3() const { return control<QLineEdit>("Text3"); }
    QListView* list1() const { return control<QListView>("List1"); }
    QStringList list1Words() const
    {
        QStringList words;
        const QAbstractItemModel* model = list1()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            words << model->index(row, 0).data().toString();
        return words;
    }
    QString text2() const { return control<QPlainTextEdit>("Text2")->toPlainText(); }
    QString caption(const char* label) const { return control<QLabel>(label)->text(); }

    void command(int button) { w_->button(button)->trigger(); }
    void listAll()
    {
        command(4);
        QTest::mouseClick(control("Label4"), Qt::LeftButton);
    }
    void listLetter(const QString& typed)
    {
        command(4);
        QTest::mouseClick(control("Label5"), Qt::LeftButton);
        type(text3(), typed);
        QTest::keyClick(text3(), Qt::Key_Return);
    }
    void search(const QString& typed)
    {
        command(2);
        type(text1(), typed);
        QTest::keyClick(text1(), Qt::Key_Return);
    }
    // Keys one by one; QTest::keyClicks cannot send accented ones.
    static void type(QWidget* box, const QString& keys)
    {
        for (QChar key : keys)
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(key), Qt::NoModifier);
    }
    void pick(const QString& word)
    {
        const int row = int(list1Words().indexOf(word));
        ASSERT_GE(row, 0) << word.toStdString();
        const QRect item = list1()->visualRect(list1()->model()->index(row, 0));
        QTest::mouseClick(list1()->viewport(), Qt::LeftButton, {}, item.center());
    }

    test::WorkDir dir_;
    Program program_;
    QStringList messages_;
    LireSonge* w_ = nullptr;
};

TEST_F(LireSongeWordsTest, WordListCommandClearsTheWindowDownToTheTwoChoices)
{
    open();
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
        EXPECT_EQ(caption("Label3"), langue == "Français" ? " 13  Mots" : " 13  Words");
    }
    EXPECT_TRUE(messages_.isEmpty());
}

TEST_F(LireSongeWordsTest, OneLetterListsTheFirstTypedCharacterAsStored)
{
    open();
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

    QTest::keyClicks(text1(), "cha");
    EXPECT_EQ(text1()->text(), "CHA");
    type(text1(), "é1ß");
    EXPECT_EQ(text1()->text(), "CHAÉ1ß");
    QTest::keyClick(text1(), Qt::Key_Backspace);
    QTest::keyClick(text1(), Qt::Key_Home);
    QTest::keyClick(text1(), Qt::Key_Delete);
    EXPECT_EQ(text1()->text(), "HAÉ1");

    text1()->clear();
    QTest::keyClicks(text1(), "ch");
    QGuiApplication::clipboard()->setText("ateau");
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
    EXPECT_EQ(fileBytes("Texte.txt"), kReadMeTexte);

    search("chate");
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
    ASSERT_EQ(list1Words(), QStringList{"ÉTÉ"});
    pick("ÉTÉ");
    EXPECT_EQ(text1()->text(), "ÉTÉ");
    EXPECT_EQ(text2(), "ÉTÉ\n\nSous É.");
    EXPECT_EQ(fileBytes("Texte.txt"), QByteArray("\xC9T\xC9\r\n\r\nSous \xC9.\r\n"));
    EXPECT_EQ(shown(w_), (QStringList{"Label1", "Text2", "Print"}));
}

TEST_F(LireSongeWordsTest, AStoreFailureEndsTheProgramExceptInTheListOfAllWords)
{
    open();
    test::writeBytes("Songe.mdb", QByteArray(8192, 'x'));

    listAll();
    EXPECT_EQ(shown(w_), (QStringList{"Label1", "List1", "Label3"}));
    EXPECT_TRUE(list1Words().isEmpty());
    EXPECT_EQ(caption("Label3"), " 0  Mots");
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_TRUE(messages_[0].contains("la lettre A")) << messages_[0].toStdString();
    EXPECT_TRUE(program_.windows.isLoaded("LireSonge"));

    messages_.clear();
    listLetter("c");
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_TRUE(messages_[0].contains("Songe.mdb")) << messages_[0].toStdString();
    EXPECT_FALSE(program_.windows.isLoaded("LireSonge"));


    messages_.clear();
    open();
    test::writeBytes("Songe.mdb", QByteArray(8192, 'x'));
    search("ch");
    EXPECT_EQ(messages_.size(), 1);
    EXPECT_FALSE(program_.windows.isLoaded("LireSonge"));

    messages_.clear();
    open();
    search("chat");
    test::writeBytes("Songe.mdb", QByteArray(8192, 'x'));
    pick("CHAT");
    EXPECT_EQ(messages_.size(), 1);
    EXPECT_FALSE(program_.windows.isLoaded("LireSonge"));
}

TEST_F(LireSongeWordsTest, ADamagedDictionaryEndsTheListOfAllWordsWithAMessage)
{
    // A dictionary as the build makes it, with enough words for many inner pages.
    std::vector<dictionarysource::Entry> entries;
    QStringList intact;
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
        for (int i = 0; i < 300; ++i) {
            const QString word = QString(QChar(letter)) + QStringLiteral("MOT%1").arg(i, 3, 10, QChar(u'0'));
            entries.push_back({QString(QChar(letter)), word, QString(200, u'x'), {}, 0});
            intact << word;
        }
    }
    for (const QString langue : {"Français", "English"}) {
        open(langue);
        close();
        const QString file = langue == "Français" ? "Songe.mdb" : "Songeeng.mdb";
        ASSERT_TRUE(dictionarysource::write(file, entries));
        test::damageMiddlePages(file);
        w_ = qobject_cast<LireSonge*>(program_.windows.load("LireSonge"));
        ASSERT_NE(w_, nullptr);
        messages_.clear();

        listAll();
        EXPECT_EQ(shown(w_), (QStringList{"Label1", "List1", "Label3"}));
        ASSERT_EQ(messages_.size(), 1);
        EXPECT_TRUE(messages_[0].contains(file)) << messages_[0].toStdString();
        EXPECT_TRUE(messages_[0].contains(langue == "Français" ? "la liste s'arrête" : "the list stops"))
            << messages_[0].toStdString();
        // The words read before the damage stay, in their places.
        const qsizetype kept = list1Words().size();
        EXPECT_GT(kept, 0);
        EXPECT_LT(kept, intact.size());
        EXPECT_EQ(list1Words(), intact.mid(0, kept));
        EXPECT_EQ(caption("Label3"), wordlists::countCaption(kept, langue));
        EXPECT_TRUE(program_.windows.isLoaded("LireSonge"));
    }
}

TEST_F(LireSongeWordsTest, AHundredThousandWordsAreAllListedInOrder)
{
    std::vector<test::Row> words;
    words.reserve(100000);
    for (int i = 0; i < 100000; ++i)
        words.push_back({QString(QChar(u'A' + i % 26)), QString(QChar(u'A' + i % 26)) + QStringLiteral("MOT%1").arg(99999 - i), "x"});
    open(QStringLiteral("Français"), words);

    // Its speed is measured by the benchmarks; here, that nothing is lost or misplaced.
    listAll();
    list1()->scrollToBottom();
    QStringList expected;
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
        QStringList group;
        for (const test::Row& row : words) {
            if (row.alpha == QChar(letter))
                group << *row.nom;
        }
        std::sort(group.begin(), group.end());  // QString's operator< is ordinal
        expected += group;
    }
    EXPECT_EQ(list1Words(), expected);
    EXPECT_EQ(caption("Label3"), " 100000  Mots");
}

}  // namespace
}  // namespace songe
