/*
 * Tests PrintJob against a RecordingPrinter, which logs each call as text in calls and each
 * printed line with its page, x, y and text. printSource writes texte.txt, starts the log
 * Texte2.txt as the print command does, and runs the job on the lines readPrintSource returns.
 * logged reads the log back after its two leading empty lines, and body adds the ten-space indent
 * of body lines. The cases cover centring the title, cutting lines at a space and widening them
 * towards 75 characters, page breaks after 56 segments, and rounding of the next line's y. They
 * also cover how a missing printer, an oversized page width, a failed measure and a failing log
 * limit what is printed or logged.
 */
#include "printing/printjob.h"
#include "support/recordingprinter.h"
#include "shell/textfile.h"
#include "support/filesizelimit.h"
#include "support/fixture.h"
#include "support/printto.h"
#include "support/workdir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <initializer_list>
#include <ostream>
#include <vector>

namespace songe {
namespace {

using test::fileBytes;
using test::WorkDir;
using test::writeBytes;

// A printed segment: what the print routines placed, leaving out the empty lines of each page top.
struct Segment {
    // Page number as the printer records it; the first page is 1.
    int page;
    double x;
    double y;
    QString text;
    bool operator==(const Segment&) const = default;
};

void PrintTo(const Segment& s, std::ostream* os)
{
    *os << "{page " << s.page << ", " << s.x << ", " << s.y << ", \"" << s.text.toStdString() << "\"}";
}

std::vector<Segment> segments(const RecordingPrinter& printer)
{
    std::vector<Segment> out;
    // Only lines with x above 0 are kept, so the test compares what was actually placed.
    for (const auto& line : printer.lines) {
        if (line.x > 0)  // the empty lines of a page top are printed at the left edge
            out.push_back({line.page, line.x, line.y, line.text});
    }
    return out;
}

QStringList texts(const std::vector<Segment>& segments)
{
    QStringList out;
    for (const Segment& s : segments)
        out.append(s.text);
    return out;
}

// Words of the given lengths made of 'a', then 'b', and so on, joined by `separator`.
QString chunks(std::initializer_list<int> lengths, const QString& separator = QStringLiteral(" "))
{
    QStringList words;
    char16_t letter = u'a';
    for (int length : lengths)
        words.append(QString(length, QChar(letter++)));
    return words.join(separator);
}

// Writes texte.txt, starts the log as the print command does and prints as the form's load does.
Expected<void> printSource(const QByteArray& source, RecordingPrinter& printer)
{
    writeBytes(QStringLiteral("texte.txt"), source);
    EXPECT_TRUE(startPrintLog().ok());
    const Expected<QStringList> lines = readPrintSource();
    PrintJob job(printer);
    // A failed read hands the job an empty list, so the test still reaches run and checks what it
    // does.
    return job.run(lines ? *lines : QStringList());
}

Expected<void> printLines(const QStringList& lines, RecordingPrinter& printer)
{
    // Lines are joined and ended with CRLF and then encoded as Windows-1252, the form
    // readPrintSource is given.
    return printSource(textfile::toWindows1252(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")), printer);
}

// The lines of Texte2.txt after its two empty ones.
QStringList logged()
{
    const QByteArray bytes = fileBytes(QStringLiteral("Texte2.txt"));
    // The log must open with its two empty lines and end with CRLF, or the split below would
    // misplace lines.
    EXPECT_TRUE(bytes.startsWith("\r\n\r\n") && bytes.endsWith("\r\n")) << bytes.toStdString();
    QStringList lines = textfile::fromWindows1252(bytes.mid(4)).split(QStringLiteral("\r\n"));
    // The split leaves an empty piece after the final CRLF, which is not a logged line.
    lines.removeLast();
    return lines;
}

QString body(const QString& segment)
{
    // Every body line is logged after ten spaces, as x 1000 is a tenth of the title's scale per
    // character.
    return QString(10, u' ') + segment;
}

TEST(PrintJob, AnEmptySourcePrintsOneBlankPageAndLogsNothing)
{
    WorkDir dir;
    // The leftover line must be gone afterwards, so starting the log empties Texte2.txt rather
    // than appending to it.
    writeBytes(QStringLiteral("Texte2.txt"), "left from the last print\r\n");
    RecordingPrinter printer;
    ASSERT_TRUE(printSource(QByteArray(), printer).ok());
    // With nothing to print, the job still sets the font, prints the two empty lines of a page top
    // and ends the document.
    EXPECT_EQ(printer.calls, (QStringList{"ForeColor 0 0 128", "Bold 1", "FontName Courier New", "FontSize 11",
                                          "Italic 1", "Print ", "Print ", "EndDoc"}));
    EXPECT_EQ(fileBytes(QStringLiteral("Texte2.txt")), QByteArray("\r\n\r\n"));
}

TEST(PrintJob, TheTitleIsCentredOnItsTrimmedLength)
{
    const QString long64 = QString(63, u'T') + u'.';
    const QString long65 = QString(64, u'T') + u'.';
    const struct {
        QString title;
        double x;
        QString printed;
        int spaces;  // before the title in Texte2.txt
    } cases[] = {
        {QStringLiteral("Le Chat"), 3900, QStringLiteral("Le Chat"), 39},
        {QStringLiteral("   Le Chat  "), 3900, QStringLiteral("   Le Chat"), 39},
        // k = x / 100 with halves to the even neighbour: 39.5, 37.5, 35.5, 33.5, 32.5.
        {QString(6, u'T'), 3950, QString(6, u'T'), 40},
        {QString(10, u'T'), 3750, QString(10, u'T'), 38},
        {QString(14, u'T'), 3550, QString(14, u'T'), 36},
        {QString(18, u'T'), 3350, QString(18, u'T'), 34},
        {QString(20, u'T'), 3250, QString(20, u'T'), 32},
        {QString(24, u'T'), 3050, QString(24, u'T'), 30},
        {long64, 1050, long64, 10},
        {long65, 1000, long65, 10},
        {QString(), 4250, QString(), 42},
    };
    for (const auto& c : cases) {
        WorkDir dir;
        RecordingPrinter printer;
        // x follows 4250 − 50 × trimmed length: 7 characters give 3900 and 65 give 1000. The log
        // indent is x / 100 rounded half to even, so 3950 gives 40 and 3250 gives 32. Leading
        // spaces are printed and logged but are not counted in the centring.
        ASSERT_TRUE(printLines({c.title, QStringLiteral("Suite.")}, printer).ok());
        EXPECT_EQ(segments(printer), (std::vector<Segment>{{1, c.x, 300, c.printed}, {1, 1000, 550, "Suite."}}))
            << c.title.toStdString();
        EXPECT_EQ(logged(), (QStringList{QString(c.spaces, u' ') + c.printed, body("Suite.")}))
            << c.title.toStdString();
    }
}

TEST(PrintJob, LinesAreCutAtASpaceAndLongSegmentsWidenedTowards75Characters)
{
    const QString two = QStringLiteral("  ");
    const struct {
        const char* what;
        QString line;
        QStringList logged;   // as handed over, after the indent of 10 spaces
        QStringList printed;
        // The width used unless a case gives its own.
        double pageWidth = 11906;
    } cases[] = {
        {"short", "Court.   ", {"Court."}, {"Court."}},
        {"empty", "", {""}, {""}},
        {"leading spaces kept", "   Retrait", {"   Retrait"}, {"   Retrait"}},
        {"59 characters", chunks({20, 20, 17}), {chunks({20, 20, 17})}, {chunks({20, 20, 17})}},
        {"60 characters", chunks({20, 20, 18}), {chunks({20, 20, 18})}, {chunks({20, 20, 18}, two)}},
        {"60 with a full stop", chunks({20, 20, 17}) + u'.', {chunks({20, 20, 17}) + u'.'}, {chunks({20, 20, 17}) + u'.'}},
        {"70 with 3 spaces gives 73", chunks({16, 17, 17, 17}), {chunks({16, 17, 17, 17})}, {chunks({16, 17, 17, 17}, two)}},
        {"74: only the first space doubled", chunks({20, 20, 20, 11}),
         {chunks({20, 20, 20, 11})}, {QString(20, u'a') + two + QString(20, u'b') + u' ' + QString(20, u'c') + u' ' + QString(11, u'd')}},
        {"widened from the trimmed text", two + chunks({30, 29}), {two + chunks({30, 29})}, {chunks({30, 29}, two)}},
        {"exactly 75, cut at the 76th", chunks({37, 37}) + QStringLiteral(" suite."),
         {chunks({37, 37}) + u' ', "suite."}, {chunks({37, 37}) + u' ', "suite."}},
        {"cut inside a word, the space kept", chunks({30, 30, 30}),
         {chunks({30, 30}) + u' ', QString(30, u'c')}, {chunks({30, 30}, two), QString(30, u'c')}},
        {"a word wider than the page", QString(80, u'x'), {QString(76, u'x'), QString(4, u'x')}, {QString(76, u'x'), QString(4, u'x')}},
        // A4 as the printer reports it: 11900 twips, 9900 usable at the body offset, 75 × 132.
        {"75 whole at 11900", chunks({37, 37}) + QStringLiteral(" suite."), {chunks({37, 37}) + u' ', "suite."},
         {chunks({37, 37}) + u' ', "suite."}, 11900},
        {"the 76th cuts at 11900", chunks({37, 38}) + QStringLiteral(" suite."), {QString(37, u'a') + u' ', QString(38, u'b') + " suite."},
         {QString(37, u'a') + u' ', QString(38, u'b') + " suite."}, 11900},
        {"two spaces at the 75th and 76th", chunks({37, 36}) + QStringLiteral("  suite."),
         {chunks({37, 36}) + two, "suite."}, {chunks({37, 36}, two), "suite."}, 11900},
        {"two spaces before the 76th", chunks({37, 35}) + two + QString(10, u'c'),
         {chunks({37, 35}) + two, QString(10, u'c')}, {chunks({37, 35}, two), QString(10, u'c')}, 11900},
    };
    for (const auto& c : cases) {
        WorkDir dir;
        RecordingPrinter printer;
        printer.width = c.pageWidth;
        ASSERT_TRUE(printLines({QStringLiteral("T"), c.line}, printer).ok());
        // The title "T" is centred at x 4200 and logged after 42 spaces.
        QStringList expectedLog = {QString(42, u' ') + u'T'};
        for (const QString& segment : c.logged)
            expectedLog.append(body(segment));
        EXPECT_EQ(logged(), expectedLog) << c.what;
        // The log keeps each segment as cut, while the paper gets the widened form, whose spaces
        // are doubled from the left until the line reaches 75.
        EXPECT_EQ(texts(segments(printer)).mid(1), c.printed) << c.what;
    }
}

TEST(PrintJob, OnlyLinesTooLongForTheQuickTestAreMeasured)
{
    const struct {
        double pageWidth;
        QString line;
        int measured;
    } cases[] = {
        {11906, QString(9, u'x'), 0},
        {11906, QString(10, u'x'), 10},  // one measure a character, though it fits
        {11906, QString(), 0},
        {10000, QString(7, u'x'), 0},    // 7 × 1024 within 10000 − 2000
        {10000, QString(8, u'x'), 8},
    };
    for (const auto& c : cases) {
        WorkDir dir;
        RecordingPrinter printer;
        printer.width = c.pageWidth;
        // Lines that pass the quick width test are printed without a single TextWidth call; any
        // longer line costs one call per character.
        ASSERT_TRUE(printLines({QStringLiteral("T"), c.line}, printer).ok());
        EXPECT_EQ(printer.count(QStringLiteral("TextWidth")), c.measured) << c.line.size() << " at " << c.pageWidth;
        EXPECT_EQ(texts(segments(printer)).mid(1), QStringList{c.line});
    }
}

TEST(PrintJob, APageHolds56SegmentsAndTheNextStartsAt300)
{
    WorkDir dir;
    QStringList source = {QStringLiteral("Titre")};
    for (int n = 1; n <= 57; ++n)
        source.append(n == 10 ? QString() : QStringLiteral("Ligne %1").arg(n));  // an empty line counts too
    RecordingPrinter printer;
    ASSERT_TRUE(printLines(source, printer).ok());

    const std::vector<Segment> printed = segments(printer);
    ASSERT_EQ(printed.size(), 58u);
    EXPECT_EQ(printed[0], (Segment{1, 4000, 300, "Titre"}));
    EXPECT_EQ(printed[10], (Segment{1, 1000, 300 + 10 * 250, ""}));
    EXPECT_EQ(printed[55], (Segment{1, 1000, 300 + 55 * 250, "Ligne 55"}));
    EXPECT_EQ(printed[56], (Segment{2, 1000, 300, "Ligne 56"}));
    EXPECT_EQ(printed[57], (Segment{2, 1000, 550, "Ligne 57"}));

    // The new page begins with its two empty lines, as the first did.
    const qsizetype last = printer.calls.indexOf(QStringLiteral("Print Ligne 55"));
    // After the last line of a page, the job reads CurrentY, starts a new page, prints its two
    // empty lines and reads the page width again.
    EXPECT_EQ(printer.calls.mid(last + 1, 5),
              (QStringList{"CurrentY?", "NewPage", "Print ", "Print ", "PageWidth?"}));
    EXPECT_EQ(printer.count(QStringLiteral("NewPage")), 1);
    // Page breaks add nothing to the log: 58 lines for 58 segments.
    EXPECT_EQ(logged().size(), 58);
}

TEST(PrintJob, EveryPageBreakStartsTheNextPageAt300)
{
    WorkDir dir;
    QStringList source = {QStringLiteral("Titre")};
    for (int n = 1; n <= 120; ++n)
        source.append(QStringLiteral("Ligne %1").arg(n));
    RecordingPrinter printer;
    ASSERT_TRUE(printLines(source, printer).ok());

    const std::vector<Segment> printed = segments(printer);
    ASSERT_EQ(printed.size(), 121u);
    int perPage[4] = {};
    for (std::size_t i = 0; i < printed.size(); ++i) {
        // perPage is indexed by page number, so index 0 stays unused.
        ++perPage[printed[i].page];
        const int onPage = static_cast<int>(i % 56);
        EXPECT_EQ(printed[i].page, static_cast<int>(i / 56) + 1) << i;
        EXPECT_EQ(printed[i].y, 300 + onPage * 250) << i;
    }
    EXPECT_EQ(perPage[1], 56);
    EXPECT_EQ(perPage[2], 56);
    // 121 segments give 56, 56 and then 9.
    EXPECT_EQ(perPage[3], 9);
    EXPECT_EQ(printer.count(QStringLiteral("NewPage")), 2);
    EXPECT_EQ(logged().size(), 121);
}

TEST(PrintJob, TheNextLineIsWhereThePrinterSaysRoundedHalfToEven)
{
    WorkDir dir;
    RecordingPrinter printer;
    printer.lineHeight = 250.5;
    ASSERT_TRUE(printLines({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, printer).ok());
    // 300 + 250.5 = 550.5 rounds to the even 550, then 550 + 250.5 = 800.5 rounds to 800.
    const std::vector<Segment> printed = segments(printer);
    ASSERT_EQ(printed.size(), 3u);
    EXPECT_EQ(printed[1].y, 550);  // 550.5
    EXPECT_EQ(printed[2].y, 800);  // 550 + 250.5
}

TEST(PrintJob, ReadsWindows1252LinesEndingAtCrLfOrALoneCr)
{
    WorkDir dir;
    RecordingPrinter printer;
    // A lone CR ends a line like CRLF, while a lone LF stays inside the line and is printed and
    // logged as it is.
    ASSERT_TRUE(printSource("Titre\rR\xEAve\r\nDeux\nTrois", printer).ok());
    EXPECT_EQ(texts(segments(printer)), (QStringList{"Titre", "Rêve", "Deux\nTrois"}));
    // The five-letter title is centred at 4000, hence 40 spaces. The byte of Rêve is written back
    // unchanged.
    EXPECT_EQ(fileBytes(QStringLiteral("Texte2.txt")),
              QByteArray("\r\n\r\n") + QByteArray(40, ' ') + "Titre\r\n" + QByteArray(10, ' ') + "R\xEAve\r\n" +
                  QByteArray(10, ' ') + "Deux\nTrois\r\n");
}

TEST(PrintJob, WithoutAPrinterNothingIsPrintedOrLogged)
{
    WorkDir dir;
    RecordingPrinter printer;
    printer.present = false;
    // run fails before any printer call, and the log holds only the two empty lines that
    // startPrintLog wrote.
    EXPECT_FALSE(printLines({QStringLiteral("Titre"), QStringLiteral("Une ligne.")}, printer).ok());
    EXPECT_TRUE(printer.calls.isEmpty());
    EXPECT_EQ(fileBytes(QStringLiteral("Texte2.txt")), QByteArray("\r\n\r\n"));
}

TEST(PrintJob, APageWidthBeyond16BitsPrintsNoLine)
{
    const struct {
        double width;
        int segments;
    } cases[] = {{32767.4, 2}, {32767.5, 0}, {40000, 0}};
    for (const auto& c : cases) {
        WorkDir dir;
        RecordingPrinter printer;
        printer.width = c.width;
        ASSERT_TRUE(printLines({QStringLiteral("Titre"), QStringLiteral("Une ligne.")}, printer).ok());
        EXPECT_EQ(segments(printer).size(), std::size_t(c.segments)) << c.width;
        EXPECT_EQ(logged().size(), c.segments) << c.width;
        // Even when no line is printed, the document is still ended exactly once.
        EXPECT_EQ(printer.count(QStringLiteral("EndDoc")), 1);
    }
}

TEST(PrintJob, AFailureDropsTheRestOfItsLineOnly)
{
    WorkDir dir;
    RecordingPrinter printer;
    // Measuring fails once the third word begins a segment.
    printer.failWhen = [](const QString& call) { return call == QStringLiteral("TextWidth c"); };
    // The third word begins a new segment, so its measure fails. The first two words, widened, are
    // printed, the rest of the line is dropped, and "Suite." comes next at y 800.
    ASSERT_TRUE(printLines({QStringLiteral("T"), chunks({30, 30, 30, 30}), QStringLiteral("Suite.")}, printer).ok());
    EXPECT_EQ(segments(printer), (std::vector<Segment>{{1, 4200, 300, "T"},
                                                       {1, 1000, 550, chunks({30, 30}, QStringLiteral("  "))},
                                                       {1, 1000, 800, "Suite."}}));
    // The failed line is logged up to its cut, trailing space included.
    EXPECT_EQ(logged(), (QStringList{QString(42, u' ') + u'T', body(chunks({30, 30}) + u' '), body("Suite.")}));
}

TEST(PrintJob, ThePaperGetsEverySegmentWhateverTheLogDoes)
{
    WorkDir dir;
    writeBytes(QStringLiteral("texte.txt"), "Titre\r\nUne ligne.\r\n");
    // A directory in place of the log makes every append fail with EISDIR.
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("Texte2.txt")));
    RecordingPrinter printer;
    PrintJob job(printer);
    EXPECT_TRUE(job.run(*readPrintSource()).ok());
    EXPECT_EQ(texts(segments(printer)), (QStringList{"Titre", "Une ligne."}));
    // segments counts what reached the paper and logged counts the lines written to the log; the
    // two are tracked apart, so a failing log does not stop printing.
    EXPECT_EQ(job.segments, 2);
    EXPECT_EQ(job.logged, 0);
    ASSERT_TRUE(job.logFailure);
    EXPECT_EQ(job.logFailure->message, "Cannot append to Texte2.txt: " + QString::fromLocal8Bit(std::strerror(EISDIR)));
}

TEST(PrintJob, AFullDiskCutsTheLogAfterItsLastWholeLine)
{
    WorkDir dir;
    writeBytes(QStringLiteral("texte.txt"), "Titre\r\nUne ligne.\r\nDeux.\r\n");
    ASSERT_TRUE(startPrintLog().ok());
    const QByteArray title = QByteArray(40, ' ') + "Titre\r\n";
    RecordingPrinter printer;
    PrintJob job(printer);
    // Room for the title's line and half of the next.
    const Expected<void> ended = test::withFileSizeLimit(4 + title.size() + 8, [&] { return job.run(*readPrintSource()); });
    EXPECT_TRUE(ended.ok());

    EXPECT_EQ(texts(segments(printer)), (QStringList{"Titre", "Une ligne.", "Deux."}));
    // The partial write is not left behind: the log ends after the last whole line, and the
    // remaining lines are not tried.
    EXPECT_EQ(fileBytes(QStringLiteral("Texte2.txt")), "\r\n\r\n" + title);
    EXPECT_EQ(job.segments, 3);
    EXPECT_EQ(job.logged, 1);
    ASSERT_TRUE(job.logFailure);
    EXPECT_EQ(job.logFailure->message, "Cannot append to Texte2.txt: " + QString::fromLocal8Bit(std::strerror(EFBIG)));
}

}  // namespace
}  // namespace songe
