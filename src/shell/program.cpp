#include "shell/program.h"

#include "shell/language.h"

namespace songe {

void Program::fail(const Failure& failure)
{
    if (desktop.showMessage)
        desktop.showMessage(failure.text(languageOf(Langue)));
    windows.end();
}

}  // namespace songe
