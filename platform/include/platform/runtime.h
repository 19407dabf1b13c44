// Starting a backend and running the message loop.
#pragma once

#include <string>

#include "platform/runtime_options.h"

namespace platform {

// Starts a backend afresh: no windows, no timers, clock at 0 (headless),
// empty trace, default volume. Safe to call again to reset.
bool Start(const RuntimeOptions& options);
void Shutdown();

// Interactive backends: runs until the window is closed or the program exits;
// headless: returns at once, the script drives the program. Returns the exit status.
int RunMessageLoop();

// What shows the frames: "headless", "page", "gpu <SDL's renderer>" or
// "software <the scale kernel's vector unit>".
std::string PresentationName();

}  // namespace platform
