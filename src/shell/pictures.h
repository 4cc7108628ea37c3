#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

// The program's own pictures, kept in its resources.
namespace songe::pictures {

// An SVG picture of the resources drawn at `size`, or a JPEG as it is.
QPixmap pixmap(const QString& name, QSize size = {});
// The window icon, drawn at 16 and 32 pixels.
QIcon windowIcon();

}  // namespace songe::pictures
