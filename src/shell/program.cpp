#include "shell/program.h"

#include "shell/language.h"

namespace songe {

void Program::fail(const Failure& failure)
{
    // The message's own event loop must not run the splash's count or load anything.
    windows.stopTimers();
    if (desktop.showMessage)
        desktop.showMessage(failure.text(languageOf(Langue)));
    windows.end(kFailureStatus);
}

void Program::tell(const Failure& failure)
{
    if (desktop.showMessage)
        desktop.showMessage(failure.text(languageOf(Langue)));
}

}  // namespace songe
