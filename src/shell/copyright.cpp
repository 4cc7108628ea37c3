/*
 * Builds the splash window in twips and runs the start-up sequence. Form_Load loads the background
 * window and shows the splash above it, then either hands over to the language window when no
 * language file exists, or reads the language, sets the captions and starts a 100 ms timer. Each
 * tick moves the progress bar one step; once the bar has shown kLastTick, the menu window is
 * loaded and the splash and background are unloaded. Captions whose length depends on the language
 * are re-centred on a fixed centre line.
 */
#include "shell/copyright.h"

#include "shell/fonts.h"
#include "shell/language.h"
#include "shell/pictures.h"
#include "shell/placement.h"
#include "shell/program.h"
#include "shell/twips.h"
#include "version.h"
#include "zoom/widgetcontrols.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

namespace songe {
namespace {

const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 192, 0);
const QColor kRed(255, 0, 0);
constexpr double kCentreLine = 6360;  // twips from the frame's left edge

QLabel* label(QWidget* parent, const char* name, const QFont& font, const QColor& colour)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setFont(font);
    look::setColours(l, {}, colour);
    l->setAlignment(Qt::AlignCenter);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// A label that sizes itself to its text keeps its centre on the centre line.
void fitToText(QLabel* l)
{
    l->adjustSize();
    // The left edge goes half the label's width left of the centre line, so a longer caption grows
    // equally on both sides.
    l->move(twips::toPixels(kCentreLine) - l->width() / 2, l->y());
}

}  // namespace

Copyright::Copyright(Program& program) : program_(program)
{
    // A frameless splash window with an empty title.
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setWindowTitle(QString());
    setWindowIcon(pictures::windowIcon());
    look::setColours(this, kBlue, Qt::black);
    resize(twips::toPixels(8827), twips::toPixels(4589));
    createControls();
}

void Copyright::createControls()
{
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    // The frame keeps the toolkit's own colours inside the blue window.
    look::setColours(Frame1, QGuiApplication::palette().color(QPalette::Window),
                     QGuiApplication::palette().color(QPalette::WindowText));
    // The frame covers the blue window down to the progress bar, which sits below it.
    zoom::placeTwips(Frame1, -7, 0, 8835, 4275);

    imgLogo = new QLabel(Frame1);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setScaledContents(true);
    zoom::placeTwips(imgLogo, 135, 180, 3795, 3165);
    // The picture is requested at the label's placed size, so it must come after placeTwips.
    imgLogo->setPixmap(pictures::pixmap(QStringLiteral("logo.svg"), imgLogo->size()));

    LabelNom = label(Frame1, "LabelNom", look::arial(23.77, true, true), kBlue);
    // This width is only a starting value: fitToText resizes the label to its text once
    // setCaptions has set it.
    zoom::placeTwips(LabelNom, 6285, 360, 150, 540);
    LabelContinu = label(Frame1, "LabelContinu", look::arial(8.83, true, true), kBlue);
    zoom::placeTwips(LabelContinu, 6330, 1080, 60, 225);
    LabelVersion = label(Frame1, "LabelVersion", look::arial(12.23, true, true), kGreen);
    zoom::placeTwips(LabelVersion, 3930, 1800, 4860, 270);
    LabelCopyright = label(Frame1, "LabelCopyright", look::arial(12.23, true, true), kBlue);
    zoom::placeTwips(LabelCopyright, 3930, 2400, 4860, 300);
    LabelCopyright1 = label(Frame1, "LabelCopyright1", look::arial(12.23, true, true), kBlue);
    zoom::placeTwips(LabelCopyright1, 3930, 2730, 4860, 300);
    // Set once here, as it does not change with the language.
    LabelCopyright1->setText(QString::fromUtf8(version::kLegalCopyright));
    LabelMiseEnGarde = label(Frame1, "LabelMiseEnGarde", look::arial(8.83, true, true), kRed);
    zoom::placeTwips(LabelMiseEnGarde, 117, 3432, 8619, 676);
    LabelMiseEnGarde->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelMiseEnGarde->setWordWrap(true);
    LabelMiseEnGarde->setText(QStringLiteral(
        "Mise en garde : ce programme est protégé par le droit d'auteur. "
        "Warning: this program is protected by copyright law."));

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    // The bar takes the application palette rather than the blue window's colours.
    ProgressBar1->setPalette(QGuiApplication::palette());
    zoom::placeTwips(ProgressBar1, 0, 4238, 9256, 364);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // 100 ms a tick: from 1 to 99 the bar takes about 9.9 seconds.
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &Copyright::Timer1_Timer);
}

void Copyright::Form_Load()
{
    // The background is loaded before the splash is shown and raised, so the splash stays above
    // it.
    program_.windows.load(QStringLiteral("Fond"));
    placement::centreOnScreen(this);
    show();
    raise();

    // At the first start no language is known: the language window takes over and the splash is
    // unloaded without starting the timer.
    if (!languagefile::exists()) {
        program_.Appelant = 33;
        program_.windows.load(QStringLiteral("Language"));
        program_.windows.unload(QStringLiteral("Copyright"));
        return;
    }
    auto langue = languagefile::read();
    // An unreadable language file stops the sequence here; the timer is never started.
    if (!langue) {
        program_.fail(langue.failure());
        return;
    }
    program_.Langue = *langue;
    setCaptions();
    // The first tick shows 1 on the bar.
    Compteur = 1;
    Timer1->start();
}

void Copyright::setCaptions()
{
    const QString& langue = program_.Langue;
    const QString company = QString::fromUtf8(version::kCompanyName);
    LabelNom->setText(inLanguage(langue, QStringLiteral("SONGE"), QStringLiteral("DREAM")));
    LabelVersion->setText(
        QStringLiteral("Version %1.%2.%3").arg(version::kMajor).arg(version::kMinor).arg(version::kRevision));
    LabelCopyright->setText(inLanguage(langue, QStringLiteral("Entreprise Virtuelle "), QStringLiteral("Virtual enterprise "))
                            + company + QStringLiteral("  "));
    LabelContinu->setText(inLanguage(langue, QStringLiteral("Chargement Des paramètres, Patientez"),
                                     QStringLiteral("Loading Of parameters, Exercise patience")));
    // Only these two labels change length with the language; the others keep fixed widths and
    // centre their text.
    fitToText(LabelNom);
    fitToText(LabelContinu);
}

void Copyright::Timer1_Timer()
{
    ProgressBar1->setValue(Compteur);
    ++Compteur;
    // Compteur shows 1 to 99 and is then incremented; after the tick that shows 99 it reaches 100
    // and the menu takes over.
    if (Compteur == kLastTick + 1) {
        program_.windows.load(QStringLiteral("Menu"));
        program_.windows.unload(QStringLiteral("Copyright"));
        program_.windows.unload(QStringLiteral("Fond"));
    }
}

}  // namespace songe
