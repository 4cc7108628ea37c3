#pragma once

#include <QLabel>

class QKeyEvent;
class QMouseEvent;
class QPaintEvent;

namespace songe {

// A label that answers a click, as the dictionary window's two list choices do. From the
// keyboard it takes the focus by Tab and answers Space and Enter; screen readers see a button.
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget* parent = nullptr);

    void click() { emit clicked(); }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

namespace access {

// A label whose text changes tell the user something (a count, a message): screen readers
// are told it is a notification, and read it when the label says its text changed.
void markAnnounced(QLabel* label);

}  // namespace access
}  // namespace songe
