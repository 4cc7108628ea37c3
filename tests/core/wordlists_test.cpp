/*
 * Tests the word sort, the texts shown with word lists and the four dictionary queries against
 * small tables built by makeDictionary. TrieMots must sort an inclusive index range in place by
 * code unit, leave the words outside the range alone, and cope with 40000 words. The caption,
 * prompt and message texts are checked for each language name, as are the capitals of typed keys
 * and the first character of a string. WordListsTest builds one sixteen-row table in SetUp whose
 * odd rows test allWords, letterWords, wordsStartingWith and interpretationOf. A final test shows
 * a broken store stopping or failing all four.
 */
#include "dictionary/donnees.h"
#include "dictionary/wordlists.h"
#include "support/fixture.h"
#include "support/printto.h"
#include "support/workdir.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace songe {
namespace {

using namespace wordlists;
using test::makeDictionary;
using test::WorkDir;

TEST(TrieMotsTest, SortsTheRangeOrdinally)
{
    const struct {
        QStringList words;
        // first and last are inclusive indices. A range whose last index is below its first must
        // leave the list as it was.
        qsizetype first, last;
        QStringList sorted;
    } cases[] = {
        {{"CHATEAU", "CHAT", "CHAMEAU"}, 0, 2, {"CHAMEAU", "CHAT", "CHATEAU"}},
        {{"Zèbre", "ZOO"}, 0, 1, {"ZOO", "Zèbre"}},
        {{"ÉCOLE", "ETE", "ECOLE"}, 0, 2, {"ECOLE", "ETE", "ÉCOLE"}},
        {{"abeille", "BOIS", "ARBRE"}, 0, 2, {"ARBRE", "BOIS", "abeille"}},
        {{"ABRI", " ARBRE", "", "ABRI"}, 0, 3, {"", " ARBRE", "ABRI", "ABRI"}},
        {{"D", "C", "B", "A"}, 1, 2, {"D", "B", "C", "A"}},
        {{"B", "A"}, 0, -1, {"B", "A"}},
        {{"B", "A"}, 1, 0, {"B", "A"}},
    };
    for (const auto& c : cases) {
        QStringList words = c.words;
        Donnees::TrieMots(words, c.first, c.last);
        EXPECT_EQ(words, c.sorted) << c.words.join(u',').toStdString();
    }
}

TEST(TrieMotsTest, SortsMoreWordsThanSixteenBitsCount)
{
    QStringList words;
    // The numbers repeat every thousand, so the 40000 words hold many duplicates; the result must
    // equal that of std::sort.
    for (int i = 40000; i > 0; --i)
        words << QStringLiteral("MOT%1").arg(i % 1000, 3, 10, QChar(u'0'));
    QStringList expected = words;
    std::sort(expected.begin(), expected.end());
    Donnees::TrieMots(words, 0, words.size() - 1);
    EXPECT_EQ(words, expected);
}

TEST(WordTextsTest, CaptionsAndMessagesFollowTheLanguage)
{
    // Only the exact name Français gives French texts, and the spelling without a cedilla falls to
    // English. The count has one space before it and two after, and the not-found message quotes
    // the typed text with its spaces.
    EXPECT_EQ(countCaption(57, "Français"), " 57  Mots");
    EXPECT_EQ(countCaption(57, "English"), " 57  Words");
    EXPECT_EQ(countCaption(0, "francais"), " 0  Words");
    EXPECT_EQ(countCaption(100000, "Français"), " 100000  Mots");
    EXPECT_EQ(searchPrompt("Français"), "MOT RECHERCHER");
    EXPECT_EQ(searchPrompt("English"), "WORD to SEARCH FOR");
    EXPECT_EQ(notFoundMessage("Français", "  XY"), " PAS DE  \"  XY\"");
    EXPECT_EQ(notFoundMessage("English", "XY"), " NOT OF  \"XY\"");
}

TEST(WordTextsTest, TypedKeysBecomeCapitals)
{
    // A key with a one-character capital becomes that capital. ß, digits, the space, the quote and
    // control codes come back unchanged.
    const struct { char32_t typed, shown; } cases[] = {
        {U'c', U'C'}, {U'é', U'É'}, {U'ç', U'Ç'}, {U'ÿ', U'Ÿ'}, {U'C', U'C'},
        // No one-character capital, or none at all: the key stays.
        {U'ß', U'ß'}, {U'1', U'1'}, {U' ', U' '}, {U'\'', U'\''}, {13, 13}, {8, 8},
    };
    for (const auto& c : cases)
        EXPECT_EQ(capitalised(c.typed), c.shown) << int(c.typed);
}

TEST(WordTextsTest, FirstCharacterKeepsSurrogatePairsWhole)
{
    // A character outside the BMP is two UTF-16 units and must come back whole. A leading space is
    // itself the first character.
    EXPECT_EQ(firstCharacter(""), "");
    EXPECT_EQ(firstCharacter("BC"), "B");
    EXPECT_EQ(firstCharacter(" B"), " ");
    EXPECT_EQ(firstCharacter(QString::fromUcs4(U"\U0001D49CX")), QString::fromUcs4(U"\U0001D49C"));
}

class WordListsTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Rows are Alpha, Nom and Texte in insertion order. They include a null Nom, a blank Nom,
        // two CHAT records, a null Texte, ABRI filed under B, and rows under É and a.
        makeDictionary("Songe.mdb", {
            {"C", "CHATEAU", "Un château."},
            {"A", " ARBRE", "Un arbre."},
            {"C", "CHAT", "Premier chat."},
            {"Z", "Zèbre", "Un zèbre."},
            {"C", "CHAMEAU", "Un chameau."},
            {"C", std::nullopt, "Sans nom."},
            {"B", "ABRI", "Classé sous B."},
            {"C", "   ", "Blanc."},
            {"A", "ABEILLE", "Une abeille."},
            {"Z", "ZOO", std::nullopt},
            {"C", "CHAT", "Second chat."},
            {"E", "ÉCOLE", "Une école."},
            {"E", "ETE", "Un été."},
            {"B", "BOIS", "Du bois."},
            {"É", "ÉTÉ", "Sous É."},
            {"a", "avion", "Sous a."},
        });
        auto store = DictionaryStore::open("Songe.mdb");
        ASSERT_TRUE(store) << store.error().toStdString();
        store_ = std::move(*store);
    }
    WorkDir dir_;
    std::unique_ptr<DictionaryStore> store_;
};

TEST_F(WordListsTest, AllWordsGoLetterByLetterTrimmedAndSorted)
{
    // The count is 14 because the null and blank names under C are counted and listed as empty
    // strings. ÉTÉ and avion are never visited.
    const Listing all = allWords(*store_);
    // No word under D: the listing goes on to E and Z. É and a are no letters of the 26.
    EXPECT_EQ(all.words.toStringList(), (QStringList{"ABEILLE", "ARBRE", "ABRI", "BOIS", "", "", "CHAMEAU", "CHAT", "CHAT",
                                      "CHATEAU", "ETE", "ÉCOLE", "ZOO", "Zèbre"}));
    EXPECT_EQ(all.count, 14);
    EXPECT_FALSE(all.stoppedBy);
}

TEST_F(WordListsTest, OneLetterKeepsWordsAsStoredAndSkipsBlankOnes)
{
    // The letter is the first character of the trimmed input, so "  CX " lists C. Its count of 6
    // includes the null and the blank names. " ARBRE" keeps its space, which sorts it before
    // ABEILLE.
    const struct {
        const char* typed;
        QStringList words;
        qint64 count;
    } cases[] = {
        {"A", {" ARBRE", "ABEILLE"}, 2},
        {"  CX ", {"CHAMEAU", "CHAT", "CHAT", "CHATEAU"}, 6},
        {"É", {"ÉTÉ"}, 1},
        {"a", {"avion"}, 1},
        {"D", {}, 0},
        {"'", {}, 0},
    };
    for (const auto& c : cases) {
        const auto listing = letterWords(*store_, QString::fromUtf8(c.typed));
        ASSERT_TRUE(listing) << c.typed;
        EXPECT_EQ(listing->words.toStringList(), c.words) << c.typed;
        EXPECT_EQ(listing->count, c.count) << c.typed;
    }
}

TEST_F(WordListsTest, SearchListsTrimmedWordsOfTheFirstLetterInStoredOrder)
{
    // Matching is case-sensitive and uses only the trimmed input's first character as the letter.
    // Matches are trimmed names in stored order, so CHAT appears twice and CHAMEAU comes after
    // CHATEAU.
    const struct {
        const char* typed;
        QStringList matches;
    } cases[] = {
        {"CHAT", {"CHATEAU", "CHAT", "CHAT"}},
        {"  CH ", {"CHATEAU", "CHAT", "CHAMEAU", "CHAT"}},
        {"CHATE", {"CHATEAU"}},
        {"AR", {"ARBRE"}},
        {"AB", {"ABEILLE"}},  // ABRI is filed under B
        {"cha", {}},
        {"CHATEAUX", {}},
        {"XY", {}},
        {"'A", {}},
    };
    for (const auto& c : cases) {
        const auto matches = wordsStartingWith(*store_, QString::fromUtf8(c.typed));
        ASSERT_TRUE(matches) << c.typed;
        EXPECT_EQ(matches->words, c.matches) << c.typed;
    }
}

TEST_F(WordListsTest, LookupFindsTheFirstRecordOfExactlyThatWord)
{
    // The word must equal a stored Nom exactly. CHAT gives the first of its two records, and ZOO's
    // null Texte reads as an empty string. ARBRE is missed because it is stored with a leading
    // space, and ABRI is missed because it is filed under B.
    const struct {
        const char* word;
        std::optional<QString> texte;
    } cases[] = {
        {"CHAT", "Premier chat."},
        {"ÉTÉ", "Sous É."},
        {"ZOO", ""},
        {"ARBRE", std::nullopt},
        {"chat", std::nullopt},
        {"CHA", std::nullopt},
        {"ABRI", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto found = interpretationOf(*store_, QString::fromUtf8(c.word));
        ASSERT_TRUE(found) << c.word;
        EXPECT_EQ(*found, c.texte) << c.word;
    }
}

TEST_F(WordListsTest, AFailingStoreStopsTheListingOfAllWordsAndFailsTheOthers)
{
    // Overwriting the open file with 8192 bytes of 'x' makes every query fail. allWords stops with
    // a message naming the file, no words and a zero count, and the other three return errors.
    test::writeBytes("Songe.mdb", QByteArray(8192, 'x'));
    const Listing all = allWords(*store_);
    ASSERT_TRUE(all.stoppedBy);
    EXPECT_TRUE(all.stoppedBy->message.contains("Songe.mdb")) << all.stoppedBy->message.toStdString();
    EXPECT_TRUE(all.words.isEmpty());
    EXPECT_EQ(all.count, 0);
    EXPECT_FALSE(letterWords(*store_, "C"));
    EXPECT_FALSE(wordsStartingWith(*store_, "CH"));
    EXPECT_FALSE(interpretationOf(*store_, "CHAT"));
}

TEST(WordListsLargeTest, ALetterMayHoldMoreThan32767Words)
{
    WorkDir dir;
    std::vector<test::Row> rows;
    // 40000 words under M, more than a 16-bit signed count holds, then one under N, so the listing
    // must get past the large letter.
    for (int i = 40000; i > 0; --i)
        rows.push_back({"M", QStringLiteral("MOT%1").arg(i, 5, 10, QChar(u'0')), "x"});
    rows.push_back({"N", "NUIT", "x"});
    makeDictionary("Songe.mdb", rows);
    auto store = DictionaryStore::open("Songe.mdb");
    ASSERT_TRUE(store);

    const Listing all = allWords(**store);
    EXPECT_EQ(all.count, 40001);
    ASSERT_EQ(all.words.size(), 40001);
    // Padded to five digits, the names sort by code unit in numeric order, so the first and last
    // positions are known.
    EXPECT_EQ(all.words.at(0), u"MOT00001");
    EXPECT_EQ(all.words.at(39999), u"MOT40000");
    EXPECT_EQ(all.words.at(40000), u"NUIT");

    const auto m = letterWords(**store, "M");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->count, 40000);
    const QStringList mWords = m->words.toStringList();
    EXPECT_TRUE(std::is_sorted(mWords.begin(), mWords.end()));
}

}  // namespace
}  // namespace songe
