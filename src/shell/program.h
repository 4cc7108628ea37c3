#pragma once

#include "dictionary/dictionarystore.h"
#include "shell/windowregistry.h"
#include "zoom/formzoomed.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

namespace songe {

class Printer;

// What the program needs from the desktop, as seams that tests replace.
struct Desktop {
    // Opens a document with the desktop's default viewer, without waiting for it; false when
    // no viewer could be started.
    std::function<bool(const QUrl&)> openDocument;
    // Tells the user something went wrong; `fatal` messages end the program after it.
    std::function<void(const QString& message)> showMessage;
    // The system's default printer, in twips.
    std::function<std::unique_ptr<Printer>()> defaultPrinter;
    // The screen's full size in twips.
    std::function<zoom::ScreenSize()> screenSize;
};

// The program-wide values every window shares, and the windows themselves.
struct Program {
    WindowRegistry windows;
    Desktop desktop;

    QString Langue;                               // the interface language text
    int Appelant = 0;                             // who opened the language window: 33 or 44
    std::unique_ptr<DictionaryStore> BaseDico;    // the open dictionary
    zoom::FormZoomed zoom;                        // screen-fitting state

    // Reports a failure the program cannot go on from, then ends it.
    void fail(const QString& message);
};

}  // namespace songe
