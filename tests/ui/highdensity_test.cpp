// Run at QT_SCALE_FACTOR 1, 1.5 and 2 on a screen of 1024 × 768 logical pixels (see
// tests/CMakeLists.txt): the windows keep the layout they have at 1024 × 768, and what is
// drawn is drawn at the screen's density.
#include "dictionary/liresonge.h"
#include "shell/languagewindow.h"
#include "shell/pictures.h"
#include "shell/twips.h"
#include "support/testprogram.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSvgRenderer>
#include <QToolBar>

#include <gtest/gtest.h>

namespace songe {
namespace {

using test::TestProgram;

// The real screen's size in twips, as the program measures it.
zoom::ScreenSize realScreen()
{
    const QSize size = QGuiApplication::primaryScreen()->size();
    return {double(twips::fromPixels(size.height())), double(twips::fromPixels(size.width()))};
}

// A design box in twips as the fitting at 1024 × 768 (123 %) lays it out, in logical pixels:
// placed on whole pixels, recorded back in twips, then scaled.
QRect fitted(double left, double top, double width, double height)
{
    const auto fit = [](double v) { return twips::toPixels(twips::fromPixels(twips::toPixels(v)) * 1.23); };
    return {fit(left), fit(top), fit(width), fit(height)};
}

QImage svg(const char* name, int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(QStringLiteral(":/pictures/") + QLatin1String(name)).render(&painter);
    return image;
}

class HighDensity : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1024, 768))
            << "run on a screen of 1024 x 768 logical pixels (the offscreen configfile of tests/CMakeLists.txt)";
        ratio_ = qApp->devicePixelRatio();
        t_.program.desktop.screenSize = realScreen;
        t_.writeData();
    }
    qreal ratio_ = 1;
    TestProgram t_;
};

TEST_F(HighDensity, DictionaryWindowKeepsItsLayoutAndDrawsItsPicturesFromTheirSources)
{
    test::writeBytes("Langue.dat", "English\r\n");
    t_.program.windows.load("Menu");
    auto* w = t_.window<LireSonge>("LireSonge");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(t_.program.zoom.ZoomHauteur, 123);
    const struct {
        const char* name;
        QRect box;
    } boxes[] = {
        {"Label1", fitted(3570, 450, 4905, 375)}, {"Text1", fitted(4343, 5370, 3195, 405)},
        {"List1", fitted(4583, 1770, 2715, 5239)}, {"Label4", fitted(5145, 4161, 1590, 375)},
        {"Text3", fitted(5318, 5370, 1245, 405)},
    };
    for (const auto& b : boxes)
        EXPECT_EQ(w->findChild<QWidget*>(QLatin1String(b.name))->geometry(), b.box) << b.name;
    EXPECT_EQ(w->window()->size(), QSize(1024, 768));
    EXPECT_DOUBLE_EQ(w->findChild<QLabel*>("Label1")->font().pointSizeF(), 14 * 1.23);

    // The window is painted at the screen's density: a grab holds ratio × as many pixels.
    const QPixmap grab = w->grab();
    EXPECT_EQ(grab.devicePixelRatio(), ratio_);
    EXPECT_EQ(grab.size(), w->size() * ratio_);

    // Toolbar pictures: drawn from the SVG at the device pixels they cover.
    const int side = qRound(16 * ratio_);
    const QPixmap icon = w->button(2)->icon().pixmap(QSize(16, 16), ratio_);
    EXPECT_EQ(icon.size(), QSize(side, side));
    EXPECT_EQ(icon.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), svg("toolbar-search.svg", side));
}

TEST_F(HighDensity, TextIsDrawnAtTheDeviceResolution)
{
    if (ratio_ < 1.5)
        GTEST_SKIP() << "at scale 1 device and logical pixels are the same";
    test::writeBytes("Langue.dat", "English\r\n");
    t_.program.windows.load("Menu");
    auto* label = t_.window<LireSonge>("LireSonge")->findChild<QLabel*>("Label1");
    // An enlarged bitmap would be the 1x drawing with each pixel repeated.
    QImage low(label->size(), QImage::Format_ARGB32_Premultiplied);
    label->render(&low);
    const QImage enlarged = low.scaled(label->size() * ratio_, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QImage sharp = label->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(sharp.size(), enlarged.size());
    EXPECT_NE(sharp, enlarged);
}

TEST_F(HighDensity, LanguageWindowAndSplashKeepTheirLayout)
{
    t_.program.zoom.ZoomHauteur = 123;  // as the background window leaves it at 1024 × 768
    auto* language = qobject_cast<LanguageWindow*>(t_.program.windows.load("Language"));
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(language->findChild<QComboBox*>("Combo1")->geometry(), fitted(4583, 3773, 2715, 315));
    EXPECT_EQ(language->findChild<QPushButton*>("Command1")->geometry(), fitted(5296, 4583, 1245, 525));

    test::writeBytes("Langue.dat", "English\r\n");
    QWidget* splash = t_.program.windows.load("Copyright");
    ASSERT_NE(splash, nullptr);
    auto* logo = splash->findChild<QLabel*>("imgLogo");
    EXPECT_EQ(logo->geometry(), QRect(twips::toPixels(135), twips::toPixels(180), twips::toPixels(3795), twips::toPixels(3165)));
    const QPixmap picture = logo->pixmap();
    EXPECT_EQ(picture.devicePixelRatio(), ratio_);
    EXPECT_EQ(picture.size(), logo->size() * ratio_);
}

}  // namespace
}  // namespace songe
