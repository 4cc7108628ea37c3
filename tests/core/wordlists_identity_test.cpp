// The word lists, the search and the lookup answer with queries of their own; for random
// dictionaries they must give exactly what reading each letter's whole records gives.
#include "dictionary/wordlists.h"
#include "shell/text.h"
#include "support/fixture.h"
#include "support/printto.h"
#include "support/workdir.h"

#include <algorithm>
#include <random>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace songe {
namespace {

using namespace wordlists;

// The straightforward reading: every record of the letter, in insertion order.
std::vector<WordRecord> letterRecords(const DictionaryStore& store, const QString& letter)
{
    // A failed selectLetter is recorded as a test failure but still yields an empty list, so the
    // plain readings can carry on.
    auto records = store.selectLetter(letter);
    EXPECT_TRUE(records);
    return records ? *records : std::vector<WordRecord>{};
}

QStringList sorted(QStringList words)
{
    std::sort(words.begin(), words.end());  // QString's operator< compares code units
    return words;
}

// Reference for allWords. Only letters A to Z are visited. Each letter's names are trimmed and
// sorted on their own, then the groups are joined in letter order. A record with no name is
// counted and shows as an empty string.
std::pair<QStringList, qint64> plainAllWords(const DictionaryStore& store)
{
    QStringList words;
    qint64 count = 0;
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
        QStringList group;
        for (const WordRecord& r : letterRecords(store, QString(QChar(letter))))
            group << text::trimSpaces(r.nom.value_or(QString()));
        count += group.size();
        words += sorted(group);
    }
    return {words, count};
}

// Reference for letterWords. The letter is the first character of the trimmed input, and words
// keep their stored spaces and are sorted. Blank words are left out of the list but still counted,
// so the count can exceed the number of words.
std::pair<QStringList, qint64> plainLetterWords(const DictionaryStore& store, const QString& typed)
{
    QStringList group;
    for (const WordRecord& r : letterRecords(store, firstCharacter(text::trimSpaces(typed))))
        group << r.nom.value_or(QString());
    QStringList shown;
    for (const QString& word : sorted(group)) {
        if (!text::trimSpaces(word).isEmpty())
            shown << word;
    }
    return {shown, group.size()};
}

// Reference for interpretationOf. It takes the first record, under the untrimmed word's first
// character, whose name equals the word exactly. A null Texte gives an empty string, and no match
// gives nullopt.
std::optional<QString> plainInterpretation(const DictionaryStore& store, const QString& word)
{
    for (const WordRecord& r : letterRecords(store, firstCharacter(word))) {
        if (r.nom && *r.nom == word)
            return r.texte.value_or(QString());
    }
    return std::nullopt;
}

// Reference for wordsStartingWith. The trimmed input picks the letter, and every record whose
// trimmed name starts with that input is kept, trimmed, in stored order and without sorting.
QStringList plainSearch(const DictionaryStore& store, const QString& typed)
{
    const QString sought = text::trimSpaces(typed);
    QStringList matches;
    for (const WordRecord& r : letterRecords(store, firstCharacter(sought))) {
        if (r.nom && text::trimSpaces(*r.nom).startsWith(sought))
            matches << text::trimSpaces(*r.nom);
    }
    return matches;
}

// Pieces of words: capitals, small and accented letters, spaces, a hyphen, a quote, and
// characters whose UTF-8 order differs from their UTF-16 order (U+E000 against U+1D49C).
const QStringList kPieces = {
    "A", "B", "C", "CH", "AT", "Z", "a", "é", "É", "Ç", " ", "  ", "-", "'", "\u00FF", "\uE000", "\uFEFF", "\uFFFD",
    QString::fromUcs4(U"\U0001D49C"), QString::fromUcs4(U"\U0001F600"),
};
// Letters both asked for and filed under. They include an empty one, a space, a quote, a small
// letter and characters beyond ASCII, so that records filed away from their word's first character
// are exercised.
const QStringList kLetters = {"A", "B", "C", "Z", "a", "É", "'", "", " ", QString::fromUcs4(U"\U0001D49C"), "\uE000"};

// A random table of rows together with the names it holds; the searches and lookups are built from
// these names.
struct RandomDictionary {
    std::vector<test::Row> rows;
    QStringList words;  // every Nom with a value
};

RandomDictionary randomDictionary(std::mt19937& random)
{
    // pick draws one element uniformly, and chance(p) is true p percent of the time.
    auto pick = [&](const QStringList& from) { return from[std::uniform_int_distribution<qsizetype>(0, from.size() - 1)(random)]; };
    auto chance = [&](int percent) { return std::uniform_int_distribution<int>(0, 99)(random) < percent; };
    RandomDictionary d;
    // From 0 to 80 rows, so an empty dictionary also occurs.
    const int count = std::uniform_int_distribution<int>(0, 80)(random);
    for (int i = 0; i < count; ++i) {
        QString word;
        // Once words exist, 15 percent of rows reuse one, which gives duplicate names. Otherwise a
        // word of zero to five pieces is built, so empty names occur too.
        if (!d.words.isEmpty() && chance(15)) {
            word = pick(d.words);  // a duplicate
        } else {
            const int pieces = std::uniform_int_distribution<int>(0, 5)(random);
            for (int p = 0; p < pieces; ++p)
                word += pick(kPieces);
        }
        if (chance(10))
            word = QStringLiteral("  ") + word;
        if (chance(10))
            word += QStringLiteral(" ");
        std::optional<QString> nom = word;
        // In 5 percent of rows Nom is null; such a word stays out of words, so no search or lookup
        // starts from it.
        if (chance(5))
            nom.reset();
        else
            d.words << word;
        // Mostly the first character of the trimmed word, as the build files them.
        const QString alpha = chance(80) ? firstCharacter(text::trimSpaces(word)) : pick(kLetters);
        // Texte carries the row number, so the first of several duplicate records can be told
        // apart from the later ones; 10 percent are null.
        std::optional<QString> texte = QStringLiteral("Texte %1").arg(i);
        if (chance(10))
            texte.reset();
        d.rows.push_back({alpha, nom, texte});
    }
    return d;
}

// Adds the (Alpha, Nom) index, so the queries are checked both with and without it. Turning
// synchronous off only speeds up the write.
void addWordIndex(const QString& file)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.toUtf8().constData(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "PRAGMA synchronous = OFF; CREATE INDEX MotsAlphaNom ON Mots (Alpha, Nom)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

TEST(WordListsIdentity, RandomDictionariesAnswerAsTheirWholeRecordsDo)
{
    test::WorkDir dir;
    // A fixed seed keeps every run on the same 120 dictionaries, so any failure repeats.
    std::mt19937 random(20261213);
    for (int round = 0; round < 120; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        const RandomDictionary d = randomDictionary(random);
        // Each round writes its own file in the one WorkDir.
        const QString file = QStringLiteral("Songe%1.mdb").arg(round);
        test::makeDictionary(file, d.rows);
        if (round % 2 == 0)
            addWordIndex(file);  // as the build makes them; the others have only the index on Alpha
        auto opened = DictionaryStore::open(file);
        ASSERT_TRUE(opened) << opened.error().toStdString();
        const DictionaryStore& store = **opened;

        const Listing all = allWords(store);
        const auto [plainAll, plainCount] = plainAllWords(store);
        EXPECT_FALSE(all.stoppedBy);
        EXPECT_EQ(all.words.toStringList(), plainAll);
        EXPECT_EQ(all.count, plainCount);

        QStringList typedLetters = kLetters;
        // Two more inputs: one with leading spaces and a second letter, and one with a trailing
        // space.
        typedLetters << "  bc" << "C ";
        for (const QString& typed : typedLetters) {
            const auto listing = letterWords(store, typed);
            ASSERT_TRUE(listing);
            const auto [plainWords, count] = plainLetterWords(store, typed);
            EXPECT_EQ(listing->words.toStringList(), plainWords) << typed.toStdString();
            EXPECT_EQ(listing->count, count) << typed.toStdString();
        }

        // Searches for every beginning of every word (one cutting a surrogate pair in two
        // included), and lookups of every word as stored and trimmed.
        QStringList searches = {"CH", "  A", "ZZ", "'A", QStringLiteral("a") + QChar(0xD835)};
        QStringList lookups = {"", "CHAT", " "};
        for (const QString& word : d.words) {
            for (qsizetype n = 1; n <= word.size(); ++n)
                searches << word.left(n);
            lookups << word << text::trimSpaces(word);
        }
        for (const QString& typed : searches) {
            const auto matches = wordsStartingWith(store, typed);
            ASSERT_TRUE(matches);
            const QStringList plain = plainSearch(store, typed);
            EXPECT_EQ(matches->words, plain) << typed.toStdString();
            // The interpretation is compared only when exactly one word matches. It is compared
            // against the first record of that trimmed word.
            if (plain.size() == 1) {
                EXPECT_EQ(matches->interpretation, plainInterpretation(store, plain.front())) << typed.toStdString();
            }
        }
        for (const QString& word : lookups) {
            const auto found = interpretationOf(store, word);
            ASSERT_TRUE(found);
            EXPECT_EQ(*found, plainInterpretation(store, word)) << word.toStdString();
        }
        // Stops after the first failing round, so the output shows the failures of one dictionary
        // only.
        if (HasFailure())
            break;
    }
}

}  // namespace
}  // namespace songe
