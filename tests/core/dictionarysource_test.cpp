/*
 * Tests the dictionary source pipeline. parse reads pipe-separated text files into entries, check
 * applies content rules for a chosen language, and write stores entries in a database that
 * DictionaryStore reads back. Parse errors must begin with the file and line, as "fr.txt:2: ".
 * Check problems must begin with the entry's file and line, as "f:1", and each carries a reason
 * the cases look for. The prose helper builds filler texts whose words carry a seed and an index,
 * so texts with different seeds share no sentence unless a case joins them on purpose.
 */
#include "dictionary/dictionarysource.h"
#include "dictionary/dictionarystore.h"
#include "support/fixture.h"
#include "support/printto.h"
#include "support/workdir.h"

#include <gtest/gtest.h>

namespace songe {
namespace {

using test::WorkDir;
using test::writeBytes;

// A text of `words` distinct words, so that no two entries share a sentence.
QString prose(const QString& seed, int words)
{
    QStringList out;
    for (int i = 0; i < words; ++i)
        out << seed + QString::number(i);
    // For prose("mot", 3) the result is "mot0 mot1 mot2.", a single sentence closed by one full
    // stop.
    return out.join(u' ') + u'.';
}

TEST(DictionarySource, ParsesRecordsInFileAndLineOrder)
{
    WorkDir dir;
    writeBytes("b.txt", "# comment\r\n\r\nB|BATEAU|Un bateau \\\\ sur l'eau.\\nDeux lignes|et une barre.\r\n");
    writeBytes("a.txt", "A|ARBRE|Un arbre.\n");
    const auto entries = dictionarysource::parse({"b.txt", "a.txt"});
    ASSERT_TRUE(entries) << entries.error().toStdString();
    ASSERT_EQ(entries->size(), 2u);
    EXPECT_EQ(entries->at(0).nom, QStringLiteral("BATEAU"));
    EXPECT_EQ(entries->at(0).texte, QStringLiteral("Un bateau \\ sur l'eau.\r\nDeux lignes|et une barre."));
    EXPECT_EQ(entries->at(0).line, 3);
    EXPECT_EQ(entries->at(1).alpha, QStringLiteral("A"));

    // Round trip: the text read back for letter B must equal the parsed one, CRLF, backslash and
    // pipe included.
    ASSERT_TRUE(dictionarysource::write("Songe.mdb", *entries));
    auto store = DictionaryStore::open("Songe.mdb");
    ASSERT_TRUE(store);
    const auto b = (*store)->selectLetter("B");
    ASSERT_TRUE(b);
    ASSERT_EQ(b->size(), 1u);
    EXPECT_EQ(b->at(0).texte, entries->at(0).texte);
}

TEST(DictionarySource, BadLinesNameFileLineAndReason)
{
    const struct { const char* line; const char* reason; } cases[] = {
        {"A|ARBRE", "fewer than three fields"},
        {"AB|ARBRE|x", "one character"},
        {"A| |x", "empty headword"},
        {"A|ARBRE|x\\ty", "unknown escape"},
        {"A|ARBRE|caf\xE9", "not UTF-8 text"},
    };
    for (const auto& c : cases) {
        WorkDir dir;
        writeBytes("fr.txt", QByteArray("A|AIGLE|ok\n") + c.line + "\n");
        const auto entries = dictionarysource::parse({"fr.txt"});
        ASSERT_FALSE(entries) << c.line;
        EXPECT_TRUE(entries.error().startsWith("fr.txt:2: ")) << entries.error().toStdString();
        EXPECT_TRUE(entries.error().contains(c.reason)) << entries.error().toStdString();
    }
}

TEST(DictionarySource, ContentRules)
{
    // Forty-five distinct words give a text that passes every rule; the case with only 30 words
    // still expects no problem, so check sets no length minimum.
    const QString ok = prose("mot", 45);
    // Entries are built in the field order alpha, nom, texte, file, line; the file and line give
    // the "f:1" prefix that problems start with and that "already stands at" names.
    const struct {
        const char* name;
        std::vector<dictionarysource::Entry> entries;
        const char* problem;  // empty: no problem expected
    } cases[] = {
        {"sound", {{"A", "ARC-EN-CIEL", ok + " Voir aussi : BATEAU.", "f", 1}, {"B", "BATEAU", prose("b", 45), "f", 2}}, ""},
        {"accent", {{"E", QStringLiteral("ÉCOLE"), ok, "f", 1}}, "capitals without accents"},
        {"small letters", {{"E", "Ecole", ok, "f", 1}}, "capitals without accents"},
        {"alpha", {{"B", "ARBRE", ok, "f", 1}}, "not the first letter"},
        {"twice", {{"A", "ARBRE", ok, "f", 1}, {"A", "ARBRE", prose("x", 45), "f", 2}}, "already stands at f:1"},
        {"length is measured elsewhere", {{"A", "ARBRE", prose("x", 30), "f", 1}}, ""},
        {"dangling reference", {{"A", "ARBRE", ok + " Voir aussi : ZEBRE.", "f", 1}}, "\"ZEBRE\" names no headword"},
        {"non-breaking space before the colon", {{"A", "ARBRE", ok + QStringLiteral(" Voir aussi\u00A0: ZEBRE."), "f", 1}},
         "\"ZEBRE\" names no headword"},
        {"redirect", {{"M", "MORT", "Voir : MOURIR.", "f", 1}, {"M", "MOURIR", ok, "f", 2}}, ""},
        {"redirects share their sentence",
         {{"M", "MORT", "Voir : MOURIR.", "f", 1}, {"D", "DECES", QStringLiteral("Voir\u00A0: MOURIR."), "f", 2},
          {"M", "MOURIR", ok, "f", 3}},
         ""},
        {"redirect to nothing", {{"M", "MORT", "Voir : MOURIR, DECES.", "f", 1}, {"M", "MOURIR", ok, "f", 2}},
         "\"DECES\" names no headword"},
        {"redirect to a redirect",
         {{"M", "MORT", "Voir : DECES.", "f", 1}, {"D", "DECES", "Voir : MOURIR.", "f", 2}, {"M", "MOURIR", ok, "f", 3}},
         "redirect to DECES, itself a redirect"},
        {"sentence repeated", {{"A", "ARBRE", ok, "f", 1}, {"B", "BOIS", prose("y", 44) + " " + ok, "f", 2}}, "sentence repeated from f:1"},
        {"not windows-1252", {{"A", "ARBRE", ok + QStringLiteral(" \u0101."), "f", 1}}, "U+0101"},
    };
    // An empty problem string means the case must give no problem at all; otherwise the joined
    // problems must contain it, and the first problem must begin with the entry's position.
    for (const auto& c : cases) {
        const QStringList problems = dictionarysource::check(c.entries, Language::French);
        if (QByteArray(c.problem).isEmpty()) {
            EXPECT_TRUE(problems.isEmpty()) << c.name << ": " << problems.join('\n').toStdString();
        } else {
            ASSERT_FALSE(problems.isEmpty()) << c.name;
            EXPECT_TRUE(problems.join('\n').contains(c.problem)) << c.name << ": " << problems.join('\n').toStdString();
            EXPECT_TRUE(problems.first().startsWith("f:")) << c.name;
        }
    }
    // The English cross-reference form.
    const std::vector<dictionarysource::Entry> english = {{"C", "CAT", ok + " See also: DOG.", "e", 1},
                                                          {"D", "DEATH", "See: DYING.", "e", 2}};
    // English uses "See also:" and "See:" where French uses "Voir aussi :" and "Voir :"; both
    // targets are missing, and DYING is expected to be reported at its entry's position e:2.
    const QString problems = dictionarysource::check(english, Language::English).join('\n');
    EXPECT_TRUE(problems.contains("\"DOG\"")) << problems.toStdString();
    EXPECT_TRUE(problems.contains("e:2: cross reference \"DYING\"")) << problems.toStdString();
}

}  // namespace
}  // namespace songe
