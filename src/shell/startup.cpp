/*
 * Registers a factory for each named window, then starts the program. It takes the working-folder
 * lock and loads the splash window. When the lock cannot be taken, it reports the failure in the
 * stored language when one can be read, and ends.
 */
#include "shell/startup.h"

#include "dictionary/liresonge.h"
#include "printing/imprimer.h"
#include "shell/copyright.h"
#include "shell/folderlock.h"
#include "shell/fond.h"
#include "shell/language.h"
#include "shell/languagewindow.h"
#include "shell/menu.h"
#include "shell/program.h"

#include <QDir>

namespace songe {

void defineWindows(Program& program)
{
    WindowRegistry& w = program.windows;
    // Each factory captures the Program by reference, so the Program must outlive every load
    // through the registry.
    w.define(QStringLiteral("Copyright"), [&program] { return new Copyright(program); });
    w.define(QStringLiteral("Fond"), [&program] { return new Fond(program); });
    w.define(QStringLiteral("Menu"), [&program] { return new Menu(program); });
    w.define(QStringLiteral("Language"), [&program] { return new LanguageWindow(program); });
    w.define(QStringLiteral("LireSonge"), [&program] { return new LireSonge(program); });
    // The print form gets the printer seam and the language text as they stand at the moment it is
    // built.
    w.define(QStringLiteral("ImprimeR"),
             [&program] { return new ImprimeR(program.desktop.defaultPrinter, program.Langue); });
}

void start(Program& program)
{
    auto lock = FolderLock::take(QDir::currentPath());
    if (!lock) {
        // Reading the language file only chooses the message's words; nothing is written.
        if (languagefile::exists()) {
            if (auto langue = languagefile::read())
                program.Langue = *langue;
        }
        // fail stops the timers, shows the message and ends the registry with status 1. The splash
        // is never loaded.
        program.fail(lock.failure());
        return;
    }
    // The lock is kept in Program so the folder stays held while the program runs.
    program.folderLock = std::move(*lock);
    program.windows.load(QStringLiteral("Copyright"));
}

}  // namespace songe
