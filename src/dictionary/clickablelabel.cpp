#include "dictionary/clickablelabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace songe {
namespace {

constexpr char kAnnounced[] = "songeAnnounced";

// A label seen by screen readers as a button (the list choices) or as a notification (the
// count and the not-found message); its text is its name unless a name was given.
class LabelAccessible : public QAccessibleWidget {
public:
    LabelAccessible(QLabel* label, QAccessible::Role role) : QAccessibleWidget(label, role) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (role() == QAccessible::Button)
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& action) override
    {
        if (action == pressAction() && role() == QAccessible::Button)
            static_cast<ClickableLabel*>(widget())->click();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* labelAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("songe::ClickableLabel"))
        return new LabelAccessible(static_cast<QLabel*>(object), QAccessible::Button);
    if (className == QLatin1String("QLabel") && object->property(kAnnounced).toBool())
        return new LabelAccessible(static_cast<QLabel*>(object), QAccessible::Notification);
    return nullptr;
}

void installFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(labelAccessible);
        return true;
    }();
    (void)installed;
}

// An interface made before the label was marked would keep the plain label's role.
void forgetInterface(QLabel* label, QAccessible::Role wanted)
{
    if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label); iface && iface->role() != wanted)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

}  // namespace

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent)
{
    installFactory();
    forgetInterface(this, QAccessible::Button);
    setFocusPolicy(Qt::StrongFocus);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void ClickableLabel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit clicked();
        break;
    default:
        QLabel::keyPressEvent(event);
    }
}

void ClickableLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // The style's own focus frame is faint on these colours: a dotted line in the text colour.
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    painter.drawRect(contentsRect().adjusted(2, 2, -3, -3));
}

namespace access {

void markAnnounced(QLabel* label)
{
    installFactory();
    label->setProperty(kAnnounced, true);
    forgetInterface(label, QAccessible::Notification);
}

}  // namespace access
}  // namespace songe
