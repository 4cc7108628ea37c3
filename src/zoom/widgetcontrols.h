#pragma once

#include "zoom/formzoomed.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

namespace songe::zoom {

// How a control answers the property access.
enum class ControlKind {
    Text,        // position, size and font
    Picture,     // position and size, no font
    AlignedTop,  // a bar along the top edge: only its height and font follow the fitting
    Hidden,      // no geometry at run time (timers, image lists)
};

// A straight line between two end points, in twips of its parent.
class LineControl : public QWidget {
    Q_OBJECT
public:
    explicit LineControl(QWidget* parent = nullptr);
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    void setEnds(double x1, double y1, double x2, double y2);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void placeOverEnds();
};

// Places a control at its design box, given in twips.
void placeTwips(QWidget* control, double left, double top, double width, double height);

// The controls of one window in their collection order, reached by property name.
class WidgetForm : public Form {
public:
    explicit WidgetForm(QWidget* window);
    ~WidgetForm() override;

    void add(QWidget* control, ControlKind kind = ControlKind::Text);
    void addLine(LineControl* line);

    int controlCount() const override;
    Control& control(int index) override;
    void setHeight(double twips) override;
    void setWidth(double twips) override;

private:
    QPointer<QWidget> window_;
    std::vector<std::unique_ptr<Control>> controls_;
};

}  // namespace songe::zoom
