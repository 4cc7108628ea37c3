#pragma once

#include "printing/printer.h"
#include "shell/program.h"
#include "shell/startup.h"
#include "support/fixture.h"
#include "support/workdir.h"

#include <QCoreApplication>
#include <QStringList>
#include <QUrl>

namespace songe::test {

// The whole program in a scratch working folder, its desktop replaced by recorders: a
// 1024 × 768 screen, no printer, documents and messages noted instead of shown.
struct TestProgram {
    WorkDir dir;
    Program program;
    QStringList messages;
    QList<QUrl> documents;
    bool viewerStarts = true;

    TestProgram()
    {
        program.desktop.showMessage = [this](const QString& m) { messages << m; };
        program.desktop.openDocument = [this](const QUrl& u) {
            documents << u;
            return viewerStarts;
        };
        program.desktop.defaultPrinter = [] { return makeAbsentPrinter(); };
        program.desktop.screenSize = [] { return zoom::ScreenSize{11520, 15360}; };
        defineWindows(program);
    }
    ~TestProgram()
    {
        program.windows.end();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Both dictionaries with a few words, and both read-me texts.
    void writeData()
    {
        makeDictionary("Songe.mdb", {{"C", "CHAT", "Un chat."}, {"C", "CHATEAU", "Un château."}});
        makeDictionary("Songeeng.mdb", {{"C", "CAT", "A cat."}, {"D", "DOG", "A dog."}});
        writeBytes("Songe.txt", "LISEZ-MOI\r\nLe dictionnaire des songes.\r\n");
        writeBytes("Songeeng.txt", "READ ME\r\nThe dictionary of dreams.\r\n");
        writeBytes("Songe.html", "<p>Aide</p>");
        writeBytes("Songeeng.html", "<p>Help</p>");
    }

    template <class W = QWidget>
    W* window(const char* name) const { return program.windows.window<W>(QString::fromLatin1(name)); }
};

}  // namespace songe::test
