/*
 * Builds the background window: a white window holding one sky picture stretched to fit,
 * registered with the screen-fitting state. Form_Load sizes it, fits it to the screen and shows
 * it, and only then stretches the picture to the frame's outer size.
 */
#include "shell/fond.h"

#include "shell/fonts.h"
#include "shell/pictures.h"
#include "shell/program.h"
#include "shell/twips.h"

#include <QLabel>

namespace songe {

Fond::Fond(Program& program) : program_(program), Image1(new QLabel(this)), controls_(this)
{
    setWindowTitle(QStringLiteral(" "));
    setWindowIcon(pictures::windowIcon());
    look::setBackground(this, Qt::white);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(pictures::pixmap(QStringLiteral("sky.jpg")));
    Image1->setScaledContents(true);
    zoom::placeTwips(Image1, 0, 0, 15360, 15360);
    controls_.add(Image1, zoom::ControlKind::Picture);
}

void Fond::Form_Load()
{
    // Height is set before width, each call keeping the other measure. For example, 9000 twips
    // gives 600 pixels and 12000 gives 800.
    resize(width(), twips::toPixels(9000));
    resize(twips::toPixels(12000), height());
    program_.zoom.MemoriseControles(controls_);
    program_.zoom.AjusteFeuille(controls_, program_.desktop.screenSize());
    // The window is shown first, so the frame size read next is its on-screen frame.
    show();
    // The window's outer measures: the picture passes under the border.
    const QSize outer = frameGeometry().size();
    Image1->resize(Image1->width(), outer.height());
    Image1->resize(outer.width(), Image1->height());
}

}  // namespace songe
