/*
 * Checks how the dictionary window reacts when its dictionary file is damaged while the window is
 * in use. Each case spoils or rewrites the file after the window has loaded and runs one command
 * through the shared fixture. It then counts the messages shown and checks whether the window is
 * still loaded. Listing all words survives a damaged file and keeps whatever was read, while
 * listing one letter, searching or picking a word unloads the window.
 */
#include "ui/liresonge_words_fixture.h"

namespace songe {
namespace {

using test::fileBytes;
using test::LireSongeWordsTest;
using test::shown;

TEST_F(LireSongeWordsTest, AStoreFailureEndsTheProgramExceptInTheListOfAllWords)
{
    open();
    // Overwrites the dictionary with 8192 'x' bytes after the window has opened it, so the failure
    // comes during the command and not at load.
    test::writeBytes("Songe.mdb", QByteArray(8192, 'x'));

    listAll();
    EXPECT_EQ(shown(w_), (QStringList{"Label1", "List1", "Label3"}));
    EXPECT_TRUE(list1Words().isEmpty());
    EXPECT_EQ(caption("Label3"), " 0  Mots");
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_TRUE(messages_[0].contains("la lettre A")) << messages_[0].toStdString();
    EXPECT_TRUE(program_.windows.isLoaded("LireSonge"));

    // The letter list, unlike the list of all words, treats the same damage as fatal: the one
    // message names the file and the window is gone.
    messages_.clear();
    listLetter("c");
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_TRUE(messages_[0].contains("Songe.mdb")) << messages_[0].toStdString();
    EXPECT_FALSE(program_.windows.isLoaded("LireSonge"));


    messages_.clear();
    // open() rewrites a sound dictionary and loads a fresh window, so the file must be spoiled
    // again afterwards.
    open();
    test::writeBytes("Songe.mdb", QByteArray(8192, 'x'));
    search("ch");
    EXPECT_EQ(messages_.size(), 1);
    EXPECT_FALSE(program_.windows.isLoaded("LireSonge"));

    messages_.clear();
    open();
    // The search runs on the sound file, so the list holds CHAT; only the pick that follows meets
    // the damage.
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
            // The number is padded to three digits, so i = 7 gives AMOT007 and the ordinal order
            // of the names equals their order of insertion; intact is therefore already in listed
            // order.
            const QString word = QString(QChar(letter)) + QStringLiteral("MOT%1").arg(i, 3, 10, QChar(u'0'));
            entries.push_back({QString(QChar(letter)), word, QString(200, u'x'), {}, 0});
            intact << word;
        }
    }
    for (const QString langue : {"Français", "English"}) {
        // open() followed by close() leaves the language file written for this language and no
        // window holding the dictionary, before the file is replaced.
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
        // The kept words must be a prefix of the full list, so nothing before the damaged pages is
        // skipped or reordered.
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
    // The expected list is built the way the window must show it: letters A to Z in turn, each
    // group sorted on its own.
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
