#pragma once

namespace songe {

struct Program;

// Teaches the program's window registry how to build each of its windows, by name.
void defineWindows(Program& program);

// Starts the program as the runtime does: the splash window is loaded first.
void start(Program& program);

}  // namespace songe
