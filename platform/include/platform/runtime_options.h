// What the program chooses at Start, and what the services read of it.
#pragma once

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
  // Let the clock run on while the window is minimised or without the focus.
  bool keepRunning = false;
  // Headless: present the display through a rotated layout with negative
  // pitches, as some handhelds lay out their display memory.
  bool rotatedDisplay = false;
};

// The options of the last Start.
const RuntimeOptions& Options();

}  // namespace platform
