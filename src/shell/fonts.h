#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

namespace songe::look {

QFont font(const QString& family, double points, bool bold = false, bool italic = false);
inline QFont comic(double points, bool bold = false, bool italic = false)
{
    return font(QStringLiteral("Comic Sans MS"), points, bold, italic);
}
inline QFont arial(double points, bool bold = false, bool italic = false)
{
    return font(QStringLiteral("Arial"), points, bold, italic);
}

// Background and text colours of a control; an invalid colour keeps the default.
void setColours(QWidget* control, QColor background, QColor text = {});

// A window's own background, leaving its controls the toolkit's colours.
void setBackground(QWidget* window, QColor background);

// Where the designed fonts are missing, their metric or look-alike twins stand in.
void installFontSubstitutes();

}  // namespace songe::look
