// Songe, a dictionary of dream interpretation: see src/shell/program.h for how the pieces meet.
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
    const int status = app.exec();
    // Closing the last window may have quit the loop first: a fatal end still reports failure.
    return program.windows.exitStatus() != 0 ? program.windows.exitStatus() : status;
}
