/*
 * Tests the text helpers and the file layer behind Texte.txt, Texte2.txt and Langue.dat. The pure
 * functions come first: space trimming, half-to-even rounding, code-unit comparison, the
 * Windows-1252 round trip, line splitting and reading the first field. The file tests then run in
 * a fresh WorkDir. They check that lines are written with CR LF and that a write or append cut
 * short by a file size limit leaves the old bytes and reports the system reason in English and
 * French. They also check that writing through symbolic links is refused and that reading rejects
 * files that are not regular or are too large.
 */
#include "shell/language.h"
#include "shell/text.h"
#include "shell/textfile.h"
#include "support/filesizelimit.h"
#include "support/fixture.h"
#include "support/printto.h"
#include "support/workdir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <cerrno>
#include <cstring>
#include <functional>

namespace songe {
namespace {

using test::fileBytes;
using test::withFileSizeLimit;
using test::WorkDir;
using test::writeBytes;

TEST(Text, TrimsSpacesOnly)
{
    // Only spaces count: the trailing tab survives the trim, and a string made only of spaces
    // becomes empty.
    EXPECT_EQ(text::trimSpaces(QStringLiteral("  a b \t ")), QStringLiteral("a b \t"));
    EXPECT_EQ(text::trimSpaces(QStringLiteral("   ")), QString());
    EXPECT_EQ(text::trimTrailingSpaces(QStringLiteral("  ab  ")), QStringLiteral("  ab"));
}

TEST(Text, RoundsHalvesToEven)
{
    // Ties go to the even neighbour (0.5 gives 0, 2.5 gives 2, 3.5 gives 4, -2.5 gives -2), while
    // 8.25, 608.85 and 2.49 go to the nearest integer.
    const struct { double value; std::int64_t rounded; } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-2.5, -2}, {8.25, 8}, {9.5, 10}, {608.85, 609}, {2.49, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text::roundHalfEven(c.value), c.rounded) << c.value;
}

TEST(Text, ComparesByCharacterCode)
{
    // Order is by UTF-16 code unit, not by alphabet. So 'è' sorts after 'O', 'É' sorts after 'T',
    // every capital sorts before any small letter as 'Z' before 'a' shows, and a prefix sorts
    // first.
    EXPECT_LT(text::ordinalCompare(u"ZOO", u"Zèbre"), 0);
    EXPECT_LT(text::ordinalCompare(u"ETE", u"ÉCOLE"), 0);
    EXPECT_LT(text::ordinalCompare(u"ECOLE", u"ETE"), 0);
    EXPECT_LT(text::ordinalCompare(u"CHAT", u"CHATEAU"), 0);
    EXPECT_LT(text::ordinalCompare(u"Z", u"a"), 0);
    EXPECT_EQ(text::ordinalCompare(u"CHAT", u"CHAT"), 0);
}

TEST(Windows1252, RoundTripsItsCharactersAndMarksOthers)
{
    // Each character here has a single-byte form, so the text and the bytes convert into each
    // other both ways.
    const QString text = QStringLiteral("é Ÿ € œ ’ « »");
    const QByteArray bytes = textfile::toWindows1252(text);
    EXPECT_EQ(bytes, QByteArray("\xE9 \x9F \x80 \x9C \x92 \xAB \xBB"));
    EXPECT_EQ(textfile::fromWindows1252(bytes), text);

    // Characters outside the code page become one '?' each, and so does a character outside the
    // BMP, although it takes two UTF-16 code units.
    EXPECT_EQ(textfile::toWindows1252(u"a\u0101b\u4E2D"), QByteArray("a?b?"));
    EXPECT_EQ(textfile::toWindows1252(QString::fromUtf8("x\xF0\x9F\x98\x80y")), QByteArray("x?y"));
}

TEST(Windows1252, EveryByteRoundTripsTheFiveUndefinedOnesIncluded)
{
    QByteArray all;
    // All 256 byte values must survive decoding and then encoding. The five bytes tested next have
    // no character in the code page, yet they must still come back unchanged.
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    EXPECT_EQ(textfile::toWindows1252(textfile::fromWindows1252(all)), all);
    const QByteArray undefined("\x81\x8D\x8F\x90\x9D");
    EXPECT_EQ(textfile::toWindows1252(textfile::fromWindows1252(undefined)), undefined);
}

TEST(TextFile, SplitsLinesAtCrLfAndLoneCr)
{
    // Only CR LF and a lone CR end a line, and a lone LF stays inside the line. A missing final
    // line end still yields the last line, an empty file yields no lines, and the accents case
    // shows the bytes read as Windows-1252.
    const struct { const char* name; QByteArray bytes; QStringList lines; } cases[] = {
        {"crlf", "one\r\ntwo\r\n", {"one", "two"}},
        {"lone cr", "one\rtwo", {"one", "two"}},
        {"lone lf stays inside", "one\ntwo\r\n", {"one\ntwo"}},
        {"no final line end", "one\r\ntwo", {"one", "two"}},
        {"empty lines", "\r\n\r\nx\r\n", {"", "", "x"}},
        {"empty file", "", {}},
        {"accents", "\xC9T\xC9\r\n", {QStringLiteral("ÉTÉ")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textfile::splitLines(c.bytes), c.lines) << c.name;
}

TEST(TextFile, ReadsTheFirstFieldAsTheRuntimeDoes)
{
    // A leading run of spaces is skipped. A quoted field keeps its commas and stops at the closing
    // quote, and an unquoted field stops at a comma or at the line end. Only the first line
    // counts, so a blank first line gives an empty field.
    const struct { const char* name; QByteArray bytes; QString field; } cases[] = {
        {"plain", "English\r\n", "English"},
        {"french", "Fran\xE7" "ais\r\n", QStringLiteral("Français")},
        {"leading spaces skipped", "   English\r\n", "English"},
        {"quoted", "\"Eng, lish\" rest\r\n", "Eng, lish"},
        {"quoted after spaces", "  \"Fran\xE7" "ais\"", QStringLiteral("Français")},
        {"comma ends it", "Fran\xE7" "ais,more\r\n", QStringLiteral("Français")},
        {"blank first line", "\r\nEnglish\r\n", ""},
        {"only the first line", "a\r\nb\r\n", "a"},
        {"no line end", "English", "English"},
        {"empty file", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textfile::firstField(c.bytes), c.field) << c.name;
}

TEST(TextFile, ReplacesWholeAndAppendsWithCrLf)
{
    WorkDir dir;
    // A replace drops the earlier content: only the last line remains, encoded in Windows-1252 and
    // followed by CR LF.
    ASSERT_TRUE(textfile::replaceWithLine("Texte.txt", u"first\r\nsecond"));
    ASSERT_TRUE(textfile::replaceWithLine("Texte.txt", u"é"));
    EXPECT_EQ(fileBytes("Texte.txt"), QByteArray("\xE9\r\n"));

    // Each append adds CR LF after its line, even after an empty line, and keeps leading spaces.
    ASSERT_TRUE(textfile::appendLine("Texte2.txt", u"  a"));
    ASSERT_TRUE(textfile::appendLine("Texte2.txt", u""));
    EXPECT_EQ(fileBytes("Texte2.txt"), QByteArray("  a\r\n\r\n"));
}

TEST(TextFile, FailedWriteLeavesTheOldFileWhole)
{
    WorkDir dir;
    writeBytes("Texte.txt", "old content\r\n");
    // With a 4-byte file size limit the new content cannot be written. The old file must stay byte
    // for byte, and the error must name the file.
    const auto written = withFileSizeLimit(4, [] { return textfile::replaceWithLine("Texte.txt", u"a much longer new content"); });
    ASSERT_FALSE(written);
    EXPECT_TRUE(written.error().contains("Texte.txt")) << written.error().toStdString();
    EXPECT_EQ(fileBytes("Texte.txt"), QByteArray("old content\r\n"));
}

TEST(TextFile, AnAppendCutShortIsTakenBackAndSaysWhy)
{
    WorkDir dir;
    writeBytes("Texte2.txt", "\r\n\r\n");
    // The file already holds 4 bytes, and the line with its CR LF adds 21 more, well past the
    // 10-byte limit. The partial append must be taken back so that the file keeps its 4 bytes.
    const auto appended = withFileSizeLimit(10, [] { return textfile::appendLine("Texte2.txt", u"          une ligne"); });
    ASSERT_FALSE(appended);
    EXPECT_EQ(fileBytes("Texte2.txt"), QByteArray("\r\n\r\n"));
    // The reason is the system's own text for EFBIG. The French message puts a no-break space
    // before the colon.
    const QString reason = QString::fromLocal8Bit(std::strerror(EFBIG));
    EXPECT_EQ(appended.error(), "Cannot append to Texte2.txt: " + reason);
    EXPECT_EQ(appended.failure().text(Language::French), QStringLiteral("Impossible d'ajouter à Texte2.txt\u00A0: ") + reason);

    // A replace over the limit reports with the verb "write" instead of "append to".
    const auto replaced = withFileSizeLimit(10, [] { return textfile::replaceWithLine("Texte.txt", QString(100, u'x')); });
    ASSERT_FALSE(replaced);
    EXPECT_EQ(replaced.error(), "Cannot write Texte.txt: " + reason);
}

TEST(TextFile, NeverWritesThroughASymbolicLink)
{
    // Each writer is tried against a link to an existing file and against a dangling link. Both
    // links point into the directory named outside.
    const struct {
        const char* name;
        std::function<Expected<void>()> write;
    } writers[] = {
        {"Texte.txt", [] { return textfile::replaceWithLine("Texte.txt", u"texte"); }},
        {"Texte2.txt", [] { return textfile::appendLine("Texte2.txt", u"ligne"); }},
        {"Langue.dat", [] { return languagefile::write("English"); }},
    };
    for (const auto& w : writers) {
        for (const bool dangling : {false, true}) {
            WorkDir dir;
            QDir().mkdir("outside");
            const QString target = dir.file("outside/private.txt");
            if (!dangling)
                writeBytes(target, "secret\r\n");
            ASSERT_TRUE(QFile::link(target, w.name));

            const Expected<void> written = w.write();
            ASSERT_FALSE(written) << w.name;
            // Only the append names its action "append to"; the other two say "write".
            EXPECT_EQ(written.error(), QString("Cannot %1 %2: it is a symbolic link, which is not followed")
                                           .arg(w.name == QString("Texte2.txt") ? "append to" : "write", w.name));
            EXPECT_TRUE(written.failure().text(Language::French).contains("lien symbolique")) << w.name;
            // The target must not be created through a dangling link, and it must not be changed
            // through a live one.
            EXPECT_EQ(QFileInfo::exists(target), !dangling) << w.name;
            if (!dangling) {
                EXPECT_EQ(fileBytes(target), QByteArray("secret\r\n")) << w.name;
            }
        }
    }
}

TEST(TextFile, ReadsOnlyRegularFilesOfASaneSize)
{
    WorkDir dir;
    ASSERT_EQ(mkfifo("Fifo.txt", 0600), 0);  // without a writer: reading it would wait for ever
    // By default a link is followed, so this one reaches /dev/zero, which is a device and is
    // refused as not regular.
    ASSERT_TRUE(QFile::link("/dev/zero", "Zero.txt"));
    QDir().mkdir("Folder.txt");
    // One byte over kMaxBytes is refused while exactly kMaxBytes is read, so the limit is
    // inclusive. The refusal text states the limit as 8 MiB.
    writeBytes("Large.txt", QByteArray(textfile::kMaxBytes + 1, 'x'));
    writeBytes("Limit.txt", QByteArray(textfile::kMaxBytes, 'x'));
    writeBytes("Real.txt", "vrai\r\n");
    ASSERT_TRUE(QFile::link("Real.txt", "Link.txt"));

    const struct { const char* name; const char* refusal; } refused[] = {
        {"Fifo.txt", "it is not a regular file"},
        {"Zero.txt", "it is not a regular file"},
        {"Folder.txt", "it is not a regular file"},
        {"Large.txt", "it is larger than 8 MiB"},
    };
    for (const auto& r : refused) {
        const auto bytes = textfile::readAll(r.name);
        ASSERT_FALSE(bytes) << r.name;
        EXPECT_EQ(bytes.error(), QString("Cannot read %1: %2").arg(r.name, r.refusal));
        // Each refusal must also have a French text that differs from the English one.
        EXPECT_NE(bytes.failure().text(Language::French), bytes.error()) << r.name;
    }
    EXPECT_EQ(textfile::readAll("Limit.txt")->size(), textfile::kMaxBytes);
    // A link to a regular file is followed by default. Links::Refuse turns the same read into an
    // error.
    EXPECT_EQ(*textfile::readAll("Link.txt"), QByteArray("vrai\r\n"));
    const auto refusedLink = textfile::readAll("Link.txt", textfile::Links::Refuse);
    ASSERT_FALSE(refusedLink);
    EXPECT_EQ(refusedLink.error(), "Cannot read Link.txt: it is a symbolic link, which is not followed");
}

TEST(TextFile, ReadingAMissingFileNamesIt)
{
    WorkDir dir;
    // A missing file must still fail, with its name in the message.
    const auto bytes = textfile::readAll("Songe.txt");
    ASSERT_FALSE(bytes);
    EXPECT_TRUE(bytes.error().contains("Songe.txt"));
}

TEST(LanguageFile, WritesTheBytesAndReadsThemBack)
{
    // Each case writes a language name, checks the bytes of Langue.dat, reads the file back and
    // maps the result to a Language. Only the exact spelling with a capital and a cedilla maps to
    // French; lower case or all capitals fall to English. Text after a comma is dropped on
    // reading, and a character outside Windows-1252 is stored as '?'.
    const struct { const char* name; QString written; QByteArray bytes; QString readBack; Language language; } cases[] = {
        {"french", QStringLiteral("Français"), "\x46\x72\x61\x6E\xE7\x61\x69\x73\r\n", QStringLiteral("Français"), Language::French},
        {"english", "English", "\x45\x6E\x67\x6C\x69\x73\x68\r\n", "English", Language::English},
        {"empty", "", "\r\n", "", Language::English},
        {"typed text", QStringLiteral("français"), "fran\xE7" "ais\r\n", QStringLiteral("français"), Language::English},
        {"capitals", QStringLiteral("FRANÇAIS"), "FRAN\xC7" "AIS\r\n", QStringLiteral("FRANÇAIS"), Language::English},
        {"comma", QStringLiteral("Français,x"), "Fran\xE7" "ais,x\r\n", QStringLiteral("Français"), Language::French},
        {"unencodable", QStringLiteral("Fr\u0101"), "Fr?\r\n", "Fr?", Language::English},
    };
    for (const auto& c : cases) {
        WorkDir dir;
        // The file cannot exist before the write, because each case has a new WorkDir.
        EXPECT_FALSE(languagefile::exists()) << c.name;
        ASSERT_TRUE(languagefile::write(c.written)) << c.name;
        EXPECT_TRUE(languagefile::exists()) << c.name;
        EXPECT_EQ(fileBytes("Langue.dat"), c.bytes) << c.name;
        const auto read = languagefile::read();
        ASSERT_TRUE(read) << c.name;
        EXPECT_EQ(*read, c.readBack) << c.name;
        EXPECT_EQ(languageOf(*read), c.language) << c.name;
    }
}

TEST(LanguageFile, EmptyFileReadsAsEnglishAndMissingFileFails)
{
    WorkDir dir;
    // A missing Langue.dat fails to read, but an empty one reads as an empty string, which maps to
    // English.
    EXPECT_FALSE(languagefile::read());
    writeBytes("Langue.dat", "");
    const auto read = languagefile::read();
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, QString());
    EXPECT_EQ(languageOf(*read), Language::English);
}

TEST(LanguageFile, ADirectoryNamedLikeItDoesNotCount)
{
    WorkDir dir;
    // A directory with the file's name does not make exists true.
    QDir().mkdir("Langue.dat");
    EXPECT_FALSE(languagefile::exists());
}

}  // namespace
}  // namespace songe
