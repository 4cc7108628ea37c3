/*
 * Trims spaces only, leaving tabs and other whitespace in place, and rounds halves to the even
 * neighbour.
 */
#include "shell/text.h"

#include <cmath>

namespace songe::text {

QString trimSpaces(const QString& text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text[first] == u' ')
        ++first;
    while (end > first && text[end - 1] == u' ')
        --end;
    // For text made only of spaces, first reaches end and the result is the empty text.
    return text.mid(first, end - first);
}

QString trimTrailingSpaces(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    return text.left(end);
}

std::int64_t roundHalfEven(double value)
{
    // For example, 600.5 twips over 15 is about 40.03, giving 40, while 40.5 gives 40 and 41.5
    // gives 42.
    return static_cast<std::int64_t>(std::nearbyint(value));  // default rounding mode: to even
}

}  // namespace songe::text
