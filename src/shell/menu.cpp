/*
 * The main window: a QMainWindow whose central widget is an MDI area. Form_Load sizes it, fits it,
 * centres it and maximises it, then loads the dictionary window. showChild puts another window in
 * the area as a maximised subwindow that is deleted when closed.
 */
#include "shell/menu.h"

#include "shell/pictures.h"
#include "shell/placement.h"
#include "shell/program.h"
#include "shell/twips.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace songe {

Menu::Menu(Program& program) : program_(program), mdiArea_(new QMdiArea(this)), controls_(this)
{
    mdiArea_->setObjectName(QStringLiteral("MDIClient"));
    setCentralWidget(mdiArea_);
    setWindowTitle(QStringLiteral(" "));
    setWindowIcon(pictures::windowIcon());
}

void Menu::Form_Load()
{
    resize(width(), twips::toPixels(9000));
    resize(twips::toPixels(12000), height());
    program_.zoom.MemoriseControles(controls_);
    program_.zoom.AjusteFeuille(controls_, program_.desktop.screenSize());
    placement::centreOnScreen(this);
    setWindowState(Qt::WindowMaximized);
    program_.windows.load(QStringLiteral("LireSonge"));
}

QMdiSubWindow* Menu::showChild(QWidget* child)
{
    // The child gets a new subwindow frame, which takes the child's icon.
    QMdiSubWindow* frame = mdiArea_->addSubWindow(child);
    frame->setWindowIcon(child->windowIcon());
    frame->setAttribute(Qt::WA_DeleteOnClose);
    // When the container is not yet shown, showing a child first shows it maximised on the primary
    // screen.
    if (!isVisible())
        placement::showMaximisedOnScreen(this);
    frame->showMaximized();
    return frame;
}

}  // namespace songe
