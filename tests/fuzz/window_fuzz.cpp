// Any text typed or pasted into the word box or the letter box, then Enter, leaves the
// dictionary window in a sound state, with Texte.txt matching what it shows.
#include "dictionary/liresonge.h"
#include "printing/printer.h"
#include "scratchfolder.h"
#include "shell/program.h"
#include "shell/startup.h"
#include "support/dictionarywindow.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace songe;

[[noreturn]] void fail(const QString& what)
{
    std::fprintf(stderr, "window fuzz: %s\n", qPrintable(what));
    std::abort();
}

// A program with its dictionary window loaded in one language, for the whole run, in a folder
// of its own.
struct Session {
    QTemporaryDir folder;
    Program program;

    explicit Session(const QString& langue)
    {
        const fuzz::InScratchFolder inFolder(folder.path());
        if (!inFolder.ok())
            fail(QStringLiteral("no scratch folder"));
        program.desktop.showMessage = [](const QString& m) { fail(QStringLiteral("message shown: ") + m); };
        program.desktop.openDocument = [](const QUrl&) { return true; };
        program.desktop.defaultPrinter = [] { return makeAbsentPrinter(); };
        program.desktop.screenSize = [] { return zoom::ScreenSize{15360, 11520}; };
        defineWindows(program);
        if (const QString failed = test::writeDictionaryFiles(langue); !failed.isEmpty())
            fail(failed);
        program.windows.load(QStringLiteral("LireSonge"));
    }

    LireSonge* window() const
    {
        auto* w = program.windows.window<LireSonge>(QStringLiteral("LireSonge"));
        if (!w)
            fail(QStringLiteral("the dictionary window is gone"));
        return w;
    }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: at exit Qt's own globals are gone before a static application would go.
    new QApplication(*argc, *argv);
    return 0;
}

// The first byte chooses the box, typing or pasting, and the language; the rest is UTF-8 text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1 || size > 400)
        return 0;
    // They live as long as the application.
    static Session* sessions[] = {new Session(QStringLiteral("Français")), new Session(QStringLiteral("English"))};
    const Session& session = *sessions[data[0] >> 2 & 1];
    const fuzz::InScratchFolder inFolder(session.folder.path());
    if (!inFolder.ok())
        fail(QStringLiteral("no scratch folder"));

    const bool letterBox = data[0] & 1;
    const bool pasted = data[0] & 2;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    LireSonge* w = session.window();
    QLineEdit* box = w->findChild<QLineEdit*>(letterBox ? QStringLiteral("Text3") : QStringLiteral("Text1"));
    if (letterBox) {
        w->Toolbar1_ButtonClick(4);
        test::click(w->findChild<QWidget*>(QStringLiteral("Label5")));
    } else {
        w->Toolbar1_ButtonClick(2);
    }
    if (pasted)
        box->insert(text);
    else
        test::typeKeys(box, text);
    test::pressEnter(box);
    // Posted events are handled within the input, so that memory left over means a leak.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    if (const QString fault = test::stateFault(*w, session.program.Langue); !fault.isEmpty())
        fail(fault);
    if (const QString fault = test::texteFault(*w); !fault.isEmpty())
        fail(fault);
    return 0;
}
