/*
 * Adapts Qt widgets to the name-based Control and Form interface that the fitting uses.
 * WidgetControl maps Top, Left, Height, Width and FontSize onto a widget's pixel geometry and
 * font, converting through twips, and its ControlKind decides which properties answer. LineAccess
 * exposes a LineControl's four end points, which are kept in twips; every change re-places and
 * repaints the line. WidgetForm owns one accessor per added control in the order added, which is
 * the order that recording and scaling both index by. It also resizes its window in pixels from
 * twips.
 */
#include "zoom/widgetcontrols.h"

#include "shell/twips.h"

#include <QPainter>

namespace songe::zoom {
namespace {

class WidgetControl : public Control {
public:
    WidgetControl(QWidget* widget, ControlKind kind) : widget_(widget), kind_(kind) {}

    int get(QStringView property, double& value) const override
    {
        // A destroyed widget and a Hidden control answer no property at all, which sends recording
        // and scaling into the line fallback.
        if (!widget_ || kind_ == ControlKind::Hidden)
            return kNotSupported;
        const QRect g = widget_->geometry();
        if (property == u"Top")
            value = twips::fromPixels(g.y());
        else if (property == u"Left")
            value = twips::fromPixels(g.x());
        else if (property == u"Height")
            value = twips::fromPixels(g.height());
        else if (property == u"Width")
            value = twips::fromPixels(g.width());
        else if (property == u"FontSize" && kind_ != ControlKind::Picture)
            value = widget_->font().pointSizeF();
        else
            return kNotSupported;
        return kOk;
    }

    int set(QStringView property, double value) override
    {
        double unused = 0;
        // Reading first makes set refuse exactly what get refuses, with the same code.
        if (const int code = get(property, unused); code != kOk)
            return code;
        const bool position = property == u"Top" || property == u"Left";
        // Positions may go negative, but sizes may not, and a font size must be above zero;
        // FontSize 0 gives kInvalidValue.
        if ((value < 0 && !position) || (property == u"FontSize" && value <= 0))
            return kInvalidValue;
        QRect g = widget_->geometry();
        const int pixels = twips::toPixels(value);
        // An AlignedTop bar accepts Top, Left and Width with kOk but keeps its place and width, so
        // only its height and font change.
        const bool aligned = kind_ == ControlKind::AlignedTop;
        if (property == u"Top") {
            if (!aligned)
                g.moveTop(pixels);
        } else if (property == u"Left") {
            if (!aligned)
                g.moveLeft(pixels);
        } else if (property == u"Height") {
            g.setHeight(pixels);
        } else if (property == u"Width") {
            if (!aligned)
                g.setWidth(pixels);
        } else {
            QFont font = widget_->font();
            font.setPointSizeF(value);
            widget_->setFont(font);
            // A font change returns here, leaving the geometry alone.
            return kOk;
        }
        widget_->setGeometry(g);
        return kOk;
    }

private:
    QPointer<QWidget> widget_;
    ControlKind kind_;
};

class LineAccess : public Control {
public:
    explicit LineAccess(LineControl* line) : line_(line) {}

    int get(QStringView property, double& value) const override
    {
        const double* end = endPoint(property);
        if (!end)
            return kNotSupported;
        value = *end;
        return kOk;
    }

    int set(QStringView property, double value) override
    {
        // endPoint points into the watched line rather than into this accessor, so writing through
        // it changes the line itself.
        double* end = const_cast<double*>(endPoint(property));
        if (!end)
            return kNotSupported;
        *end = value;
        // Passing the line's own fields back re-places the widget over the new ends and schedules
        // a repaint.
        line_->setEnds(line_->X1, line_->Y1, line_->X2, line_->Y2);
        return kOk;
    }

private:
    const double* endPoint(QStringView property) const
    {
        // Once the line is deleted, every property is unsupported.
        if (!line_)
            return nullptr;
        if (property == u"X1") return &line_->X1;
        if (property == u"Y1") return &line_->Y1;
        if (property == u"X2") return &line_->X2;
        if (property == u"Y2") return &line_->Y2;
        return nullptr;
    }

    QPointer<LineControl> line_;
};

}  // namespace

LineControl::LineControl(QWidget* parent) : QWidget(parent)
{
    // Clicks pass through to whatever lies beneath the line's box.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineControl::setEnds(double x1, double y1, double x2, double y2)
{
    X1 = x1;
    Y1 = y1;
    X2 = x2;
    Y2 = y2;
    placeOverEnds();
    update();
}

void LineControl::placeOverEnds()
{
    const int left = twips::toPixels(std::min(X1, X2));
    const int top = twips::toPixels(std::min(Y1, Y2));
    const int right = twips::toPixels(std::max(X1, X2));
    const int bottom = twips::toPixels(std::max(Y1, Y2));
    // The box spans both ends inclusively; the + 1 keeps a horizontal or vertical line one pixel
    // thick instead of empty.
    setGeometry(left, top, right - left + 1, bottom - top + 1);
}

void LineControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // The end points are in the parent's coordinates; subtracting the widget's position makes them
    // local to its box.
    const QPoint origin = pos();
    painter.drawLine(QPoint(twips::toPixels(X1), twips::toPixels(Y1)) - origin,
                     QPoint(twips::toPixels(X2), twips::toPixels(Y2)) - origin);
}

void placeTwips(QWidget* control, double left, double top, double width, double height)
{
    control->setGeometry(twips::toPixels(left), twips::toPixels(top), twips::toPixels(width),
                         twips::toPixels(height));
}

WidgetForm::WidgetForm(QWidget* window) : window_(window) {}
WidgetForm::~WidgetForm() = default;

void WidgetForm::add(QWidget* control, ControlKind kind)
{
    controls_.push_back(std::make_unique<WidgetControl>(control, kind));
}

void WidgetForm::addLine(LineControl* line)
{
    controls_.push_back(std::make_unique<LineAccess>(line));
}

int WidgetForm::controlCount() const
{
    return static_cast<int>(controls_.size());
}

Control& WidgetForm::control(int index)
{
    // at throws std::out_of_range for an index outside the added controls.
    return *controls_.at(static_cast<std::size_t>(index));
}

void WidgetForm::setHeight(double twips)
{
    // Only the height changes; the current width is kept.
    if (window_)
        window_->resize(window_->width(), twips::toPixels(twips));
}

void WidgetForm::setWidth(double twips)
{
    if (window_)
        window_->resize(twips::toPixels(twips), window_->height());
}

}  // namespace songe::zoom
