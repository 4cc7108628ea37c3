#pragma once

#include <QColor>
#include <QLabel>
#include <QPainter>

namespace songe {

// A label whose single border is a dark line of its own: drawn in the text's colour it would
// vanish on a window of that colour.
class FramedLabel : public QLabel {
public:
    explicit FramedLabel(QWidget* parent = nullptr) : QLabel(parent) { setContentsMargins(1, 1, 1, 1); }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        QPainter painter(this);
        painter.setPen(QColor(Qt::black));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

}  // namespace songe
