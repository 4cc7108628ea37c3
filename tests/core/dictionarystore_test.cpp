/*
 * Tests DictionaryStore against small databases built by makeDictionary. selectLetter returns the
 * records stored under one letter in insertion order, keeping a null name or text as an empty
 * optional. The fixture builds Songe.mdb afresh for each test, including one record filed under an
 * apostrophe. Opening must leave the file's bytes unchanged. Every failure to open must name the
 * file and the reason in English, with a French text that begins "Impossible ".
 */
#include "dictionary/dictionarystore.h"
#include "support/fixture.h"
#include "support/printto.h"
#include "support/workdir.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace songe {
namespace {

using test::makeDictionary;
using test::WorkDir;

// A missing nom becomes "<null>", so a record without a name still takes its place in the compared
// list.
QStringList names(const std::vector<WordRecord>& records)
{
    QStringList out;
    for (const auto& r : records)
        out << r.nom.value_or(QStringLiteral("<null>"));
    return out;
}

class DictionaryStoreTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The four C records are interleaved with other letters, and one lacks a name and one
        // lacks a text, so order and nulls are both checked.
        makeDictionary("Songe.mdb", {
            {"C", "CHATEAU", "Un château."},
            {"B", "BATEAU", "Un bateau."},
            {"C", "CHAT", "Un chat."},
            {"C", std::nullopt, "Sans nom."},
            {"C", "CHAMEAU", std::nullopt},
            {"'", "QUOTE", "Classée sous une apostrophe."},
        });
    }
    // Members are built before SetUp runs, so dir_ is in place when the database is made.
    WorkDir dir_;
};

TEST_F(DictionaryStoreTest, ALetterGivesItsRecordsInInsertionOrder)
{
    auto store = DictionaryStore::open("Songe.mdb");
    ASSERT_TRUE(store) << store.error().toStdString();
    const auto c = (*store)->selectLetter("C");
    ASSERT_TRUE(c);
    EXPECT_EQ(names(*c), (QStringList{"CHATEAU", "CHAT", "<null>", "CHAMEAU"}));
    EXPECT_EQ(c->at(0).texte, QStringLiteral("Un château."));
    EXPECT_FALSE(c->at(3).texte.has_value());

    const auto b = (*store)->selectLetter("B");
    ASSERT_TRUE(b);
    EXPECT_EQ(names(*b), QStringList{"BATEAU"});
}

TEST_F(DictionaryStoreTest, LettersWithoutWordsGiveEmptySelections)
{
    auto store = DictionaryStore::open("Songe.mdb");
    ASSERT_TRUE(store);
    // Lower case, empty, a quoted string and two letters all match nothing: the letter must match
    // exactly, case included.
    for (const char* letter : {"K", "c", "", "' OR '1'='1", "CH"}) {
        const auto none = (*store)->selectLetter(QString::fromUtf8(letter));
        ASSERT_TRUE(none) << letter;
        EXPECT_TRUE(none->empty()) << letter;
    }
    // A quote is bound as a value: it is a letter like any other.
    const auto quote = (*store)->selectLetter("'");
    ASSERT_TRUE(quote);
    EXPECT_EQ(names(*quote), QStringList{"QUOTE"});
}

TEST_F(DictionaryStoreTest, OpensReadOnly)
{
    auto store = DictionaryStore::open("Songe.mdb");
    ASSERT_TRUE(store);
    const QByteArray before = test::fileBytes("Songe.mdb");
    ASSERT_TRUE((*store)->selectLetter("C"));
    // The store is closed before the bytes are read again, so nothing written at close would go
    // unnoticed.
    store->reset();
    EXPECT_EQ(test::fileBytes("Songe.mdb"), before);
}

TEST(DictionaryStoreErrors, NameTheFile)
{
    WorkDir dir;
    test::writeBytes("Corrupt.mdb", QByteArray(4096, 'x'));
    makeDictionary("Empty.mdb", {});
    {
        // a database without the table Mots
        test::writeBytes("NoTable.mdb", "");
    }
    // Special files: SQLite would wait for ever on the FIFO.
    ASSERT_EQ(mkfifo("Fifo.mdb", 0600), 0);
    // The link leads to a device rather than a file, so opening must refuse it as the FIFO is
    // refused, and must not read from it.
    ASSERT_TRUE(QFile::link("/dev/zero", "Zero.mdb"));
    const struct { const char* file; const char* reason; } cases[] = {
        {"Missing.mdb", "unable to open"},
        {"Corrupt.mdb", "not a database"},
        {"NoTable.mdb", "no such table: Mots"},
        {"Fifo.mdb", "not a regular file"},
        {"Zero.mdb", "not a regular file"},
    };
    for (const auto& c : cases) {
        const auto store = DictionaryStore::open(c.file);
        ASSERT_FALSE(store) << c.file;
        EXPECT_TRUE(store.error().contains(c.file)) << store.error().toStdString();
        EXPECT_TRUE(store.error().contains(c.reason)) << store.error().toStdString();
        const QString french = store.failure().text(Language::French);
        EXPECT_TRUE(french.startsWith("Impossible ")) << french.toStdString();
        EXPECT_TRUE(french.contains(QString("le dictionnaire ") + c.file)) << french.toStdString();
        EXPECT_EQ(store.failure().text(Language::English), store.error());
    }
    EXPECT_TRUE(DictionaryStore::open("Empty.mdb"));
}

}  // namespace
}  // namespace songe
