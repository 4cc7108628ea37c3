// Every window as it stands on a 1024 x 768 screen after its load: each control's box, font,
// colours and visibility, from the design values and the fitting's 123 %.
#include "dictionary/liresonge.h"
#include "shell/copyright.h"
#include "shell/twips.h"
#include "support/printto.h"
#include "support/testprogram.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <tuple>

namespace songe {
namespace {

using test::TestProgram;

constexpr double kZoom = 1.23;  // 11520 twips of screen height / 93.5, rounded, in percent
const QColor kGreen(0, 255, 0), kBlue(0, 0, 255);

// One control's expected state: its box in design twips, compared after the given zoom, and
// optionally its font, colours and visibility, found by its object name.
struct Design {
    const char* name;
    double left, top, width, height;  // design twips
    std::optional<double> points;     // the designed size; fitted windows scale it
    QColor background, text;          // invalid: the toolkit's own
    // Compared with the control's hidden flag, not isVisible, so a control counts as shown even
    // before its window is on screen.
    bool shown;
};

// Pixels are whole: the design box is placed to the nearest pixel, then its scaled value is
// placed to the nearest pixel again.
void expectBox(QWidget* control, const Design& e, double zoom)
{
    const QRect g = control->geometry();
    // Each of the two roundings may be off by half a pixel, and the first one is then scaled. That
    // gives 0.5 + 0.5 × 1.23 = 1.115 pixels for fitted windows and exactly 1 at zoom 1, plus 1e-9
    // so a value on the edge survives floating-point error.
    const double tolerance = 0.5 + 0.5 * zoom + 1e-9;
    // Whole pixels are compared with twips converted at twips::kPerPixel, so the tables can stay
    // in design twips.
    const auto near = [&](int pixels, double twips) { return std::abs(pixels - twips / twips::kPerPixel) <= tolerance; };
    EXPECT_TRUE(near(g.x(), e.left * zoom)) << e.name << " left " << g.x();
    EXPECT_TRUE(near(g.y(), e.top * zoom)) << e.name << " top " << g.y();
    EXPECT_TRUE(near(g.width(), e.width * zoom)) << e.name << " width " << g.width();
    EXPECT_TRUE(near(g.height(), e.height * zoom)) << e.name << " height " << g.height();
}

void expectLook(QWidget* control, const Design& e, double points)
{
    // Expected sizes come from multiplying by 1.23, so they are matched to within 0.005 and not
    // exactly.
    EXPECT_NEAR(control->font().pointSizeF(), points, 0.005) << e.name;
    const QPalette& p = control->palette();
    // Colours are read through the control's own background and foreground roles, so each kind of
    // control is checked on the roles it paints with.
    if (e.background.isValid()) {
        EXPECT_EQ(p.color(control->backgroundRole()), e.background) << e.name;
    }
    if (e.text.isValid()) {
        EXPECT_EQ(p.color(control->foregroundRole()), e.text) << e.name;
    }
    EXPECT_EQ(!control->isHidden(), e.shown) << e.name;
}

// A fitted window records font sizes as whole points, then scales them.
double fitted(double points)
{
    // For example 8.83 becomes 9 and then 11.07, and 14.27 becomes 14 × 1.23 = 17.22.
    return text::roundHalfEven(points) * kZoom;
}

struct LayoutTest : testing::Test {
    LayoutTest()
    {
        // The data files, including Langue.dat set to English, are all written before start is
        // called.
        t.writeData();
        test::writeBytes("Langue.dat", "English\r\n");
        start(t.program);
    }
    TestProgram t;
};

TEST_F(LayoutTest, TheSplashStandsAtItsDesignCentredAndCountsEveryTenthOfASecond)
{
    auto* splash = t.window<Copyright>("Copyright");
    ASSERT_NE(splash, nullptr);
    // The splash keeps its design size in whole pixels, unscaled; its centre may be up to 2 pixels
    // from the screen's, counted across both axes.
    EXPECT_EQ(splash->size(), QSize(twips::toPixels(8827), twips::toPixels(4589)));
    const QPoint centre = QGuiApplication::primaryScreen()->geometry().center();
    EXPECT_LE((splash->geometry().center() - centre).manhattanLength(), 2);
    EXPECT_EQ(splash->palette().color(QPalette::Window), kBlue);

    const QColor darkGreen(0, 192, 0), red(255, 0, 0);
    // Boxes are checked at zoom 1 and points are compared as designed because the splash is not
    // fitted; entries without points get only their box checked.
    const Design controls[] = {
        {"Frame1", -7, 0, 8835, 4275, {}, {}, {}, true},
        {"imgLogo", 135, 180, 3795, 3165, {}, {}, {}, true},
        {"LabelVersion", 3930, 1800, 4860, 270, 12.23, {}, darkGreen, true},
        {"LabelCopyright", 3930, 2400, 4860, 300, 12.23, {}, kBlue, true},
        {"LabelCopyright1", 3930, 2730, 4860, 300, 12.23, {}, kBlue, true},
        {"LabelMiseEnGarde", 117, 3432, 8619, 676, 8.83, {}, red, true},
        {"ProgressBar1", 0, 4238, 9256, 364, {}, {}, {}, true},
    };
    for (const Design& e : controls) {
        auto* control = splash->findChild<QWidget*>(QLatin1String(e.name));
        ASSERT_NE(control, nullptr) << e.name;
        expectBox(control, e, 1.0);
        if (e.points)
            expectLook(control, e, *e.points);
    }
    // The two labels sized to their text keep the centre line, 6360 twips into the frame.
    for (const auto& [name, top, points] : {std::tuple{"LabelNom", 360, 23.77}, std::tuple{"LabelContinu", 1080, 8.83}}) {
        auto* label = splash->findChild<QLabel*>(QLatin1String(name));
        EXPECT_LE(std::abs(label->geometry().center().x() - twips::toPixels(6360)), 1) << name;
        EXPECT_EQ(label->y(), twips::toPixels(top)) << name;
        EXPECT_NEAR(label->font().pointSizeF(), points, 0.005) << name;
        EXPECT_EQ(label->palette().color(label->foregroundRole()), kBlue) << name;
    }

    // A repeating 100 ms timer, already running when the test looks, drives the splash's count,
    // and kLastTick fixes the value where the count stops.
    auto* timer = splash->findChild<QTimer*>("Timer1");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 100);
    EXPECT_TRUE(timer->isActive());
    EXPECT_FALSE(timer->isSingleShot());
    EXPECT_EQ(Copyright::kLastTick, 99);
}

TEST_F(LayoutTest, TheBackgroundCoversTheFittedWindowWithItsPicture)
{
    QWidget* fond = t.window("Fond");
    ASSERT_NE(fond, nullptr);
    // The background keeps its design size in whole pixels, unscaled by the fitting.
    EXPECT_EQ(fond->size(), QSize(twips::toPixels(15360), twips::toPixels(11070)));
    EXPECT_EQ(fond->palette().color(QPalette::Window), QColor(Qt::white));
    auto* image = fond->findChild<QLabel*>("Image1");
    EXPECT_EQ(image->pos(), QPoint(0, 0));
    // The picture spans the frame geometry, which includes the window decoration, and scaled
    // contents stretch it to fill that area.
    EXPECT_EQ(image->size(), fond->frameGeometry().size());
    EXPECT_TRUE(image->hasScaledContents());
    EXPECT_TRUE(image->isVisible());
}

TEST_F(LayoutTest, TheDictionaryWindowIsFittedAndShowsOnlyItsTitleAndText)
{
    // Loading Menu also brings up the dictionary window, which the test then looks up by name.
    t.program.windows.load("Menu");
    auto* menu = t.window("Menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isMaximized());
    auto* w = t.window<LireSonge>("LireSonge");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->palette().color(QPalette::Window), kGreen);
    // The fitting's height percentage is the same 123 that kZoom gives as a factor.
    EXPECT_EQ(t.program.zoom.ZoomHauteur, 123);

    const QColor white(Qt::white);
    const Design controls[] = {
        {"Label1", 3570, 450, 4905, 375, 14.27, {128, 128, 255}, kGreen, true},
        {"Text1", 4343, 5370, 3195, 405, 9.51, {}, {}, false},
        {"Label2", 4538, 3105, 2805, 285, 12.23, kGreen, kBlue, false},
        {"List1", 4583, 1770, 2715, 5239, 8.83, {}, kBlue, false},
        {"Label3", 5063, 7268, 1755, 255, 11.55, kGreen, kBlue, false},
        {"Label4", 5145, 4161, 1590, 375, 9.51, white, {}, false},
        {"Label5", 5145, 5385, 1590, 375, 9.51, {}, {}, false},
        {"Text3", 5318, 5370, 1245, 405, 9.51, {}, {}, false},
        {"Label6", 4928, 3618, 2025, 315, 9.51, kGreen, kBlue, false},
    };
    // Every control in this table is both scaled in its box and given a fitted font, so each entry
    // must carry a point size.
    for (const Design& e : controls) {
        auto* control = w->findChild<QWidget*>(QLatin1String(e.name));
        ASSERT_NE(control, nullptr) << e.name;
        expectBox(control, e, kZoom);
        expectLook(control, e, fitted(*e.points));
    }
    // Label5 wears the colour of an inactive title bar; its neighbour, white.
    auto* label5 = w->findChild<QLabel*>("Label5");
    EXPECT_NE(label5->palette().color(label5->backgroundRole()), white);

    // Text2 spans the window's width, 50 twips in from each side; the toolbar runs along the top.
    auto* text2 = w->findChild<QWidget*>("Text2");
    // The zeros are never read, because only the look is checked here and Text2's box is checked
    // below.
    expectLook(text2, {"Text2", 0, 0, 0, 0, {}, kGreen, kBlue, true}, fitted(12.23));
    EXPECT_EQ(text2->x(), twips::toPixels(50));
    // The window's width is taken to twips, the two 50-twip margins are removed and the rest goes
    // back to pixels, so the margin stays unscaled while the width follows the window.
    EXPECT_EQ(text2->width(), twips::toPixels(twips::fromPixels(w->width()) - 100));
    EXPECT_LE(std::abs(text2->y() - twips::toPixels(990 * kZoom)), 1);
    EXPECT_LE(std::abs(text2->height() - twips::toPixels(7748 * kZoom)), 1);
    auto* toolbar = w->findChild<QToolBar*>("Toolbar1");
    EXPECT_EQ(toolbar->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(toolbar->width(), w->width());
    // The toolbar's height is its design 377 twips scaled, to within a pixel.
    EXPECT_LE(std::abs(toolbar->height() - twips::toPixels(377 * kZoom)), 1);
    EXPECT_TRUE(toolbar->isVisible());
}

TEST_F(LayoutTest, TheLanguageWindowIsFittedAndListsFrenchFirst)
{
    t.program.windows.load("Menu");
    // Button 12 is the language command, and pressing it opens the Language window.
    t.window<LireSonge>("LireSonge")->Toolbar1_ButtonClick(12);
    QWidget* language = t.window("Language");
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(language->palette().color(QPalette::Window), QColor(128, 128, 255));

    auto* combo = language->findChild<QComboBox*>("Combo1");
    auto* ok = language->findChild<QPushButton*>("Command1");
    const Design controls[] = {
        {"Combo1", 4583, 3773, 2715, 315, {}, {}, {}, true},
        {"Command1", 5296, 4583, 1245, 525, {}, {}, {}, true},
    };
    for (const Design& e : controls) {
        auto* control = language->findChild<QWidget*>(QLatin1String(e.name));
        expectBox(control, e, kZoom);
        // The toolkit's own font for the kind of control, scaled.
        expectLook(control, e, fitted(QApplication::font(control).pointSizeF()));
    }
    // French is listed first and selected, even though this fixture's Langue.dat chose English.
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("Français"));
    EXPECT_EQ(combo->itemText(1), QStringLiteral("English"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("Français"));
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
}

}  // namespace
}  // namespace songe
