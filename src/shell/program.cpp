#include "shell/program.h"

namespace songe {

void Program::fail(const QString& message)
{
    if (desktop.showMessage)
        desktop.showMessage(message);
    windows.end();
}

}  // namespace songe
