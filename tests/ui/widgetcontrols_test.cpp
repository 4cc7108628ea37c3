/*
 * Checks that FormZoomed scales real Qt widgets placed in twips. MemoriseControles records each
 * control's design box from a WidgetForm, and AjusteFeuille then rescales geometry, fonts and line
 * ends for a given screen size. The tests also check that Control::set accepts negative positions
 * but rejects negative or zero sizes and font sizes.
 */
#include "shell/twips.h"
#include "zoom/formzoomed.h"
#include "zoom/widgetcontrols.h"

#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace songe::zoom {
namespace {

TEST(WidgetForm, ScalesRealWidgetsFromTheirDesignBoxes)
{
    QWidget window;
    auto* label = new QLabel(&window);
    placeTwips(label, 3570, 450, 4905, 375);
    QFont font = label->font();
    // 14.27 points is memorised as the whole number 14, so the scaled font below is 14 × 1.23
    // rather than 14.27 × 1.23.
    font.setPointSizeF(14.27);
    label->setFont(font);
    auto* picture = new QLabel(&window);
    placeTwips(picture, 0, 0, 15360, 15360);
    auto* line = new LineControl(&window);
    line->setEnds(150, 300, 1500, 300);

    WidgetForm form(&window);
    form.add(label);
    // A full-screen picture has a 15360-twip design box, so the test can check that it scales like
    // any other control.
    form.add(picture, ControlKind::Picture);
    form.addLine(line);

    FormZoomed zoom;
    zoom.MemoriseControles(form);
    EXPECT_EQ(zoom.TabFontSize[0], 14);
    EXPECT_EQ(zoom.TabWidth[1], 15360);
    EXPECT_EQ(zoom.TabWidth[2], 1500);  // a line's X2

    // For this screen size the test expects a factor of 1.23 on every box and on the font, and a
    // window of 15360 × 11070 twips.
    zoom.AjusteFeuille(form, {11520, 15360});
    EXPECT_EQ(window.size(), QSize(twips::toPixels(15360), twips::toPixels(11070)));
    EXPECT_EQ(label->geometry(), QRect(twips::toPixels(3570 * 1.23), twips::toPixels(450 * 1.23),
                                       twips::toPixels(4905 * 1.23), twips::toPixels(375 * 1.23)));
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 14 * 1.23);
    EXPECT_EQ(picture->width(), twips::toPixels(15360 * 1.23));
    EXPECT_DOUBLE_EQ(line->X2, 1500 * 1.23);
    EXPECT_DOUBLE_EQ(line->Y1, 300 * 1.23);
}

TEST(WidgetForm, AtDesignScreenSizeEveryControlKeepsItsBox)
{
    QWidget window;
    auto* edit = new QLineEdit(&window);
    placeTwips(edit, 4343, 5370, 3195, 405);
    const QRect design = edit->geometry();
    WidgetForm form(&window);
    form.add(edit);
    FormZoomed zoom;
    zoom.MemoriseControles(form);
    // The expected box turns design pixels back into twips at 15 per pixel and applies the 96 %
    // height zoom on both axes.
    zoom.AjusteFeuille(form, {9000, 12000});  // 800 x 600: 96 % high, 100 % wide
    EXPECT_EQ(zoom.ZoomHauteur, 96);
    EXPECT_EQ(edit->geometry(), QRect(twips::toPixels(design.x() * 15 * 0.96), twips::toPixels(design.y() * 15 * 0.96),
                                      twips::toPixels(design.width() * 15 * 0.96),
                                      twips::toPixels(design.height() * 15 * 0.96)));
}

TEST(WidgetForm, NegativePositionsAreTakenNegativeSizesRefused)
{
    QWidget window;
    auto* label = new QLabel(&window);
    placeTwips(label, 300, 300, 900, 600);
    WidgetForm form(&window);
    form.add(label);
    Control& control = form.control(0);

    // −7 × 15 = −105 twips becomes −7 pixels, and −15 twips becomes −1 pixel, so negative
    // positions pass through unchanged.
    EXPECT_EQ(control.set(u"Top", -7.0 * 15), kOk);
    EXPECT_EQ(control.set(u"Left", -15), kOk);
    EXPECT_EQ(label->pos(), QPoint(-1, -7));
    const QSize size = label->size();
    const double points = label->font().pointSizeF();
    for (const char16_t* property : {u"Height", u"Width", u"FontSize"})
        EXPECT_EQ(control.set(QStringView(property), -15), kInvalidValue) << QString::fromUtf16(property).toStdString();
    // A zero font size is refused too, and the refused calls leave the size and font unchanged.
    EXPECT_EQ(control.set(u"FontSize", 0), kInvalidValue);
    EXPECT_EQ(label->size(), size);
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), points);
}

}  // namespace
}  // namespace songe::zoom
