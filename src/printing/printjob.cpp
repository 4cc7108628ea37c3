/*
 * Prints text lines through a Printer and appends each printed segment to a log file. run sets up
 * the font, then gives each entry a left position, centring the first, and hands it to CoupeLigne.
 * CoupeLigne cuts a line wider than the usable width at spaces. PrnText logs, places, pads and
 * prints each segment, moves Y down and starts a new page when one is full. Positions and widths
 * are held as 16-bit twips; a value out of range ends that line, which is counted as cut.
 */
#include "printing/printjob.h"

#include "shell/text.h"
#include "shell/textfile.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <optional>

namespace songe {
namespace {

constexpr std::int16_t kTopOfPage = 300;
constexpr std::int16_t kLeftOffset = 500;
constexpr std::int16_t kIndent = 500;
// Subtracted from the page width together with the left position to give the usable width.
constexpr std::int16_t kReserve = 1500;
// A line of n characters is printed without measuring when n × 1024 twips fits: 10 characters need
// 10240 usable twips.
constexpr std::int64_t kQuickWidthPerChar = 1024;
constexpr qsizetype kTargetLength = 75;
constexpr qsizetype kShortestWidened = 60;
// NbLignes starts at 2 for the two blank lines at the top, so a page holds 56 segments before the
// break.
constexpr std::int32_t kLastLineOfPage = 57;

// A 16-bit integer, as the values of the job are: anything outside its range is an overflow.
std::optional<std::int16_t> toInt16(std::int64_t value)
{
    if (value < INT16_MIN || value > INT16_MAX)
        return std::nullopt;
    return static_cast<std::int16_t>(value);
}

std::optional<std::int16_t> roundToInt16(double value)
{
    // Non-finite or huge values are rejected before rounding, so the conversion to an integer
    // cannot overflow.
    if (!std::isfinite(value) || std::fabs(value) > 1e9)
        return std::nullopt;
    return toInt16(text::roundHalfEven(value));
}

// Doubles the first `spare` spaces from the left.
QString widened(const QString& text, qsizetype spare)
{
    // With spare 1, "a b c" becomes "a  b c".
    QString out;
    out.reserve(text.size() + spare);
    for (const QChar c : text) {
        out.append(c);
        if (c == u' ' && spare > 0) {
            out.append(c);
            --spare;
        }
    }
    return out;
}

QString sourceFileName()
{
    const QString written = QString::fromLatin1(kPrintSourceFile);
    const QFileInfo info(written);
    // An existing name, even a dangling link, is used as written. Otherwise the first
    // case-insensitive match in the current directory, in name order, is used, and failing that
    // the name as written, so the read reports it missing.
    if (info.exists() || info.isSymLink())
        return written;
    const QStringList names = QDir::current().entryList(QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& name : names) {
        if (name.compare(written, Qt::CaseInsensitive) == 0)
            return name;
    }
    return written;
}

}  // namespace

Expected<void> startPrintLog()
{
    // The log is replaced by two empty lines.
    return textfile::replace(QString::fromLatin1(kPrintLogFile), "\r\n\r\n");
}

Expected<QStringList> readPrintSource()
{
    Expected<QByteArray> bytes = textfile::readAll(sourceFileName(), textfile::Links::Refuse);
    if (!bytes)
        return bytes.failure();
    return textfile::splitLines(*bytes);
}

Expected<void> PrintJob::run(const QStringList& entries)
{
    // NbLignes starts at 2 for the two blank lines printed below, and the counters start from
    // zero, so a job can be run again.
    NbLignes = 2;
    logFailure.reset();
    segments = logged = linesCut = 0;
    // Each failing step is skipped.
    (void)printer_.setForeColor(0, 0, 128);
    (void)printer_.setBold(true);
    (void)printer_.setFontName(QStringLiteral("Courier New"));
    (void)printer_.setFontSize(11);
    (void)printer_.setItalic(true);
    (void)printer_.printLine(QString());
    (void)printer_.printLine(QString());
    // Whatever the printer's position after the blank lines, the first segment goes at 300 twips.
    PosY = kTopOfPage;

    const std::int32_t last = static_cast<std::int32_t>(entries.size()) - 1;
    for (NumLigne = 0; NumLigne <= last; ++NumLigne) {
        const QString& entry = entries[NumLigne];
        // A trimmed length of 35 gives (75 - 35) / 2 × 100 = 2000 twips. At 65 or more characters
        // the offset is at most 500, so kLeftOffset is used.
        if (NumLigne == 0) {
            // Centred on 75 characters of 100 twips, 50 twips per missing character.
            const auto length = static_cast<double>(text::trimSpaces(entry).size());
            const double offset = (kTargetLength - length) / 2 * 100;
            PosX = offset > kLeftOffset ? static_cast<std::int16_t>(text::roundHalfEven(offset)) : kLeftOffset;
        } else {
            PosX = kLeftOffset;
        }
        const Expected<double> width = printer_.pageWidth();
        // The page width is read again for each entry.
        const std::optional<std::int16_t> width16 = width ? roundToInt16(*width) : std::nullopt;
        // A failing line is counted as cut and the loop goes on to the next entry.
        if (!width16 || !CoupeLigne(entry, PosY, PosX, *width16))
            ++linesCut;
    }
    // Only endDoc's failure is returned; the failures of single lines show in linesCut.
    return printer_.endDoc();
}

// The usable width is the page width less X and 1500: a page of 11000 twips at X 500 leaves 9000.
// Each segment is printed at X + 500. It returns false as soon as any measure, conversion or print
// fails, leaving the segments already printed on the page.
bool PrintJob::CoupeLigne(QString Txt, std::int16_t& Y, const std::int16_t& X, std::int16_t LargeurUtile)
{
    const QString S = text::trimTrailingSpaces(Txt);
    const std::optional<std::int16_t> reserved = toInt16(std::int64_t{X} + kReserve);
    if (!reserved)
        return false;
    const std::optional<std::int16_t> usable = toInt16(std::int64_t{LargeurUtile} - *reserved);
    if (!usable)
        return false;
    LargeurUtile = *usable;
    const auto print = [&](const QString& segment) {
        const std::optional<std::int16_t> printX = toInt16(std::int64_t{X} + kIndent);
        return printX && PrnText(segment, Y, *printX);
    };

    if (static_cast<std::int64_t>(S.size()) * kQuickWidthPerChar <= LargeurUtile)
        return print(S);

    QString P;
    const qsizetype end = S.size();
    // The prefix grows one character at a time and is measured each time. When it is too wide, the
    // characters chopped back to the last space are given back by decrementing i. For "ab cd" with
    // "ab c" too wide, "ab " goes out and the next segment starts again at "c".
    for (qsizetype i = 1; i <= end; ++i) {
        P.append(S[i - 1]);
        const Expected<double> measured = printer_.textWidth(P);
        if (!measured)
            return false;
        const std::optional<std::int16_t> W = roundToInt16(*measured);
        if (!W)
            return false;
        if (*W > LargeurUtile) {
            // Back to the last space, which stays at the end of the segment; a segment without
            // one goes out whole, overflowing character included.
            while (!P.endsWith(u' ') && P.contains(u' ')) {
                P.chop(1);
                --i;
            }
            if (!print(P))
                return false;
            P.clear();
        }
    }
    // The last segment, shorter than the usable width.
    if (!P.isEmpty())
        return print(P);
    return true;
}

// Logs the segment indented by X/100 spaces (X 1000 gives 10), then prints it at (X, Y). Y takes
// the printer's position after the line, or the top of the page after a page break.
bool PrintJob::PrnText(const QString& Ligne, std::int16_t& Y, const std::int16_t& X)
{
    const std::int64_t k = text::roundHalfEven(X / 100.0);
    // A negative X fails before anything is logged or counted.
    if (k < 0)
        return false;
    ++segments;
    // After the first failed append, no more lines are logged, so logged stays below segments,
    // which incomplete reports.
    if (!logFailure) {
        Expected<void> appended = textfile::appendLine(QString::fromLatin1(kPrintLogFile), QString(k, u' ') + Ligne);
        if (appended)
            ++logged;
        else
            logFailure = appended.failure();
    }
    if (!printer_.setCurrentX(X) || !printer_.setCurrentY(Y))
        return false;

    const QString T = text::trimSpaces(Ligne);
    QString printed = Ligne;
    // A trimmed segment of 60 to 74 characters that does not end with '.' has its first 75 -
    // length spaces doubled: 70 characters get 5. The log keeps the segment unwidened.
    if (!T.endsWith(u'.') && T.size() >= kShortestWidened) {
        const qsizetype spare = kTargetLength - T.size();
        if (spare > 0)
            printed = widened(T, spare);
    }
    if (!printer_.printLine(printed))
        return false;

    const Expected<double> next = printer_.currentY();
    if (!next)
        return false;
    const std::optional<std::int16_t> next16 = roundToInt16(*next);
    if (!next16)
        return false;
    Y = *next16;

    ++NbLignes;
    // NbLignes reaches 58 on the 56th segment of a page, which starts the new page.
    if (NbLignes > kLastLineOfPage) {
        if (!printer_.newPage())
            return false;
        NbLignes = 2;
        if (!printer_.printLine(QString()) || !printer_.printLine(QString()))
            return false;
        // After the break, the next segment goes back to the top of the page.
        Y = kTopOfPage;
    }
    return true;
}

}  // namespace songe
