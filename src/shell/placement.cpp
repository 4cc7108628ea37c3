/*
 * Places top-level windows by the primary screen's geometry. Without a primary screen the position
 * is left as it is.
 */
#include "shell/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace songe::placement {

void centreOnScreen(QWidget* window)
{
    if (QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->geometry().center() - window->rect().center());
}

void showMaximisedOnScreen(QWidget* window)
{
    if (QScreen* screen = QGuiApplication::primaryScreen())
        window->setGeometry(screen->availableGeometry());
    window->showMaximized();
}

}  // namespace songe::placement
