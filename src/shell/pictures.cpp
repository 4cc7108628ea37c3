#include "shell/pictures.h"

#include <QPainter>
#include <QSvgRenderer>

namespace songe::pictures {

QPixmap pixmap(const QString& name, QSize size)
{
    const QString path = QStringLiteral(":/pictures/") + name;
    if (!name.endsWith(QLatin1String(".svg")))
        return QPixmap(path);
    QSvgRenderer renderer(path);
    if (size.isEmpty())
        size = renderer.defaultSize();
    QPixmap drawn(size);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    renderer.render(&painter);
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
