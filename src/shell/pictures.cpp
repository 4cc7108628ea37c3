/*
 * Loads pictures under the ":/pictures/" resource prefix. Files that are not SVG are returned as
 * they are. SVG files are rendered into a transparent pixmap at the requested size and the
 * screen's pixel ratio. The window icon is built from one SVG at two sizes.
 */
#include "shell/pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace songe::pictures {

QPixmap pixmap(const QString& name, QSize size)
{
    const QString path = QStringLiteral(":/pictures/") + name;
    if (!name.endsWith(QLatin1String(".svg")))
        return QPixmap(path);
    QSvgRenderer renderer(path);
    // With no size, or an empty one, the SVG's own default size is used.
    if (size.isEmpty())
        size = renderer.defaultSize();
    // Drawn at the screen's density from the vector source, never an enlarged bitmap.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    // For example, 16×16 at ratio 2 gives a 32×32 pixmap that still lays out as 16×16.
    QPixmap drawn(size * ratio);
    drawn.setDevicePixelRatio(ratio);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return drawn;
}

QIcon windowIcon()
{
    QIcon icon;
    for (int side : {16, 32})
        icon.addPixmap(pixmap(QStringLiteral("snowflake.svg"), QSize(side, side)));
    return icon;
}

}  // namespace songe::pictures
