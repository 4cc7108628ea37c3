#include "shell/windowregistry.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    songe::WindowRegistry windows;
    QObject::connect(&windows, &songe::WindowRegistry::programEnded, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    windows.define(QStringLiteral("LireSonge"), [] { return new QWidget; });
    windows.load(QStringLiteral("LireSonge"))->show();
    return app.exec();
}
