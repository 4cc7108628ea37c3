#pragma once

namespace songe {

struct Program;

// Teaches the program's window registry how to build each of its windows, by name.
void defineWindows(Program& program);

// Starts the program as the runtime does: the splash window is loaded first. A second program
// in a working folder already held tells the user so and ends, touching nothing.
void start(Program& program);

}  // namespace songe
