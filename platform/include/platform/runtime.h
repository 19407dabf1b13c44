// Choosing a backend and running the message loop.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Chosen once, at Start. kDesktop is the build's interactive backend.
enum class BackendKind { kDesktop, kHeadless };

struct RuntimeOptions {
  BackendKind backend = BackendKind::kHeadless;
  std::wstring programDir;  // empty: the directory of the running program
  std::string tracePath;    // headless: where the trace goes (empty: none)
  bool keepTraceInMemory = true;  // for headless::TraceLines
  // Desktop
  int scale = 0;  // 0: the largest integer scale that fits, at most 4
  bool fullScreen = false;
  // Headless: present the display through a rotated layout with negative
  // pitches, as some handhelds lay out their display memory.
  bool rotatedDisplay = false;
};

// Starts a backend afresh: no windows, no timers, clock at 0 (headless),
// empty trace, default volume. Safe to call again to reset.
bool Start(const RuntimeOptions& options);
void Shutdown();
const RuntimeOptions& Options();

// Interactive backends: runs until the window is closed or the program exits;
// headless: returns at once, the script drives the program. Returns the exit status.
int RunMessageLoop();

}  // namespace platform
