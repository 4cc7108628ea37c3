/*
 * Implements each printer call by building its text form and passing it to attempt, which refuses
 * when no printer is present or failWhen matches and otherwise records it; a refused call returns
 * a Failure naming the call and changes no state. The position in x_, y_ and page_ moves as on
 * paper: printLine records the line where it stands, then goes down one lineHeight to x 0, newPage
 * and endDoc reset the position, and endDoc also counts the document and returns to page 1.
 */
#include "support/recordingprinter.h"

namespace songe {
namespace {

Failure refused(const QString& call)
{
    return Failure{QStringLiteral("The printer refused: %1").arg(call)};
}

QString number(double value)
{
    return QString::number(value, 'g', 10);
}

}  // namespace

QStringList RecordingPrinter::printedTexts() const
{
    QStringList texts;
    for (const Line& line : lines)
        texts.append(line.text);
    return texts;
}

// Counts recorded calls by prefix, e.g. "Print " counts printed lines, while "CurrentY" counts
// both setting and querying.
int RecordingPrinter::count(const QString& callPrefix) const
{
    int n = 0;
    for (const QString& call : calls)
        n += call.startsWith(callPrefix) ? 1 : 0;
    return n;
}

bool RecordingPrinter::attempt(const QString& call)
{
    // failWhen is consulted only when set; a refused call is never appended, so calls lists
    // successes alone.
    if (!present || (failWhen && failWhen(call)))
        return false;
    calls.append(call);
    return true;
}

Expected<void> RecordingPrinter::setForeColor(int red, int green, int blue)
{
    const QString call = QStringLiteral("ForeColor %1 %2 %3").arg(red).arg(green).arg(blue);
    if (!attempt(call))
        return refused(call);
    return {};
}

Expected<void> RecordingPrinter::setBold(bool on)
{
    const QString call = QStringLiteral("Bold %1").arg(on ? 1 : 0);
    if (!attempt(call))
        return refused(call);
    return {};
}

Expected<void> RecordingPrinter::setItalic(bool on)
{
    const QString call = QStringLiteral("Italic %1").arg(on ? 1 : 0);
    if (!attempt(call))
        return refused(call);
    return {};
}

Expected<void> RecordingPrinter::setFontName(const QString& name)
{
    const QString call = QStringLiteral("FontName ") + name;
    if (!attempt(call))
        return refused(call);
    return {};
}

Expected<void> RecordingPrinter::setFontSize(double points)
{
    const QString call = QStringLiteral("FontSize ") + number(points);
    if (!attempt(call))
        return refused(call);
    return {};
}

Expected<void> RecordingPrinter::setCurrentX(double twips)
{
    const QString call = QStringLiteral("CurrentX ") + number(twips);
    if (!attempt(call))
        return refused(call);
    // The position changes only after the call succeeds.
    x_ = twips;
    return {};
}

Expected<void> RecordingPrinter::setCurrentY(double twips)
{
    const QString call = QStringLiteral("CurrentY ") + number(twips);
    if (!attempt(call))
        return refused(call);
    y_ = twips;
    return {};
}

Expected<double> RecordingPrinter::currentY()
{
    const QString call = QStringLiteral("CurrentY?");
    if (!attempt(call))
        return refused(call);
    return y_;
}

Expected<void> RecordingPrinter::printLine(const QString& text)
{
    const QString call = QStringLiteral("Print ") + text;
    if (!attempt(call))
        return refused(call);
    // The line keeps the position it was printed at before the move down.
    lines.push_back(Line{page_, x_, y_, text});
    x_ = 0;
    y_ += lineHeight;
    return {};
}

Expected<double> RecordingPrinter::textWidth(const QString& text)
{
    const QString call = QStringLiteral("TextWidth ") + text;
    if (!attempt(call))
        return refused(call);
    // The width counts UTF-16 units, so an astral character counts twice: "CHAT" at 132 gives 528.
    return charWidth * static_cast<double>(text.size());
}

Expected<void> RecordingPrinter::newPage()
{
    const QString call = QStringLiteral("NewPage");
    if (!attempt(call))
        return refused(call);
    ++page_;
    x_ = 0;
    y_ = 0;
    return {};
}

Expected<void> RecordingPrinter::endDoc()
{
    const QString call = QStringLiteral("EndDoc");
    if (!attempt(call))
        return refused(call);
    ++documents;
    page_ = 1;
    x_ = 0;
    y_ = 0;
    return {};
}

Expected<double> RecordingPrinter::pageWidth()
{
    const QString call = QStringLiteral("PageWidth?");
    if (!attempt(call))
        return refused(call);
    return width;
}

}  // namespace songe
