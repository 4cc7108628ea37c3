/*
 * Small helpers for the look of controls. They build fonts by family and point size, set palette
 * colours, and register process-wide substitutes for the designed font families.
 */
#include "shell/fonts.h"

#include <QPalette>

namespace songe::look {

QFont font(const QString& family, double points, bool bold, bool italic)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

void setColours(QWidget* control, QColor background, QColor text)
{
    QPalette palette = control->palette();
    // The background goes to the window, base and button roles, so plain widgets, edit fields and
    // buttons all take it. Auto-fill makes the widget paint it.
    if (background.isValid()) {
        for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
            palette.setColor(role, background);
        control->setAutoFillBackground(true);
    }
    // An invalid text colour leaves the three text roles as the palette already had them.
    if (text.isValid()) {
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(role, text);
    }
    control->setPalette(palette);
}

void setBackground(QWidget* window, QColor background)
{
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, background);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

void installFontSubstitutes()
{
    // Substitutes are tried in the order given whenever the designed family is not installed.
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"), {QStringLiteral("Comic Neue"), QStringLiteral("Comic Sans")});
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"), {QStringLiteral("Liberation Mono")});
}

}  // namespace songe::look
