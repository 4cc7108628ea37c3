// Songe, a dictionary of dream interpretation.
//
// How the pieces meet: start-up loads the splash window `Copyright`, which puts up the
// background `Fond` and, at the first start, hands over to the language window; then the main
// window `Menu` holds the dictionary window `LireSonge`. That window reads the dictionary store
// (src/dictionary), shows word lists, searches and interpretations, and prints the text shown
// through the print form `ImprimeR` (src/printing). Every window but the splash is fitted to the
// screen by src/zoom. Program-wide values live in one `Program` (src/shell/program.h).
#include "printing/printer.h"
#include "printing/qtprinter.h"
#include "shell/fonts.h"
#include "shell/program.h"
#include "shell/startup.h"
#include "shell/twips.h"

#include <QApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Songe"));
    songe::look::installFontSubstitutes();

    songe::Program program;
    program.desktop.openDocument = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    program.desktop.showMessage = [](const QString& message) {
        QMessageBox::warning(nullptr, QStringLiteral("Songe"), message);
    };
    program.desktop.defaultPrinter = [] { return songe::makeDefaultPrinter(); };
    program.desktop.screenSize = [] {
        const QSize size = QGuiApplication::primaryScreen()->size();
        return songe::zoom::ScreenSize{double(songe::twips::fromPixels(size.height())),
                                       double(songe::twips::fromPixels(size.width()))};
    };
    QObject::connect(&program.windows, &songe::WindowRegistry::programEnded, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);

    songe::defineWindows(program);
    songe::start(program);
    return app.exec();
}
