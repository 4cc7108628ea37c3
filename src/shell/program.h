#pragma once

// How the pieces meet: start-up loads the splash window `Copyright` (src/shell), which puts up
// the background `Fond` and, at the first start, hands over to the language window; then the
// main window `Menu` holds the dictionary window `LireSonge` (src/dictionary). That window reads
// the dictionary store, shows word lists, searches and interpretations, writes the text shown
// to Texte.txt and prints it through the print form `ImprimeR` (src/printing). Every window but
// the splash and the print form is fitted to the screen by `FormZoomed` (src/zoom). Windows
// live in the `WindowRegistry`; the values they share live in one `Program`, below.

#include "dictionary/dictionarystore.h"
#include "shell/expected.h"
#include "shell/folderlock.h"
#include "shell/windowregistry.h"
#include "zoom/formzoomed.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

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
    std::optional<FolderLock> folderLock;         // the working folder, held while the program runs

    // Reports a failure the program cannot go on from, in the interface's language (English
    // until a language is read), then ends it.
    void fail(const Failure& failure);
    static constexpr int kFailureStatus = 1;
    // Tells the user of a failure the program goes on from, in the interface's language.
    void tell(const Failure& failure);
};

}  // namespace songe
