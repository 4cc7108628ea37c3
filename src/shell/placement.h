#pragma once

class QWidget;

// Where top-level windows stand on the primary screen.
namespace songe::placement {

void centreOnScreen(QWidget* window);

// Maximised as the window system allows; without a window manager the maximised state alone
// would leave the window at its fitted size, so it also takes the available screen area.
void showMaximisedOnScreen(QWidget* window);

}  // namespace songe::placement
