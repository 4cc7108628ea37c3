#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>

// Text rules shared by the whole program: comparison is ordinal, trimming removes spaces only,
// and fractional values become integers by rounding halves to the even neighbour.
namespace songe::text {

// Character code against character code, case-sensitive; a prefix is the smaller text.
inline int ordinalCompare(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseSensitive);
}

QString trimSpaces(const QString& text);
QString trimTrailingSpaces(const QString& text);

// Rounds to the nearest integer, halves to the even neighbour (2.5 → 2, 3.5 → 4).
std::int64_t roundHalfEven(double value);

}  // namespace songe::text
