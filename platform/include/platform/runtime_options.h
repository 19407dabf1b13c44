// What the program chooses at Start, and what the services read of it.
#pragma once

#include <string>

namespace platform {

// Chosen once, at Start. kInteractive is the build's interactive backend (a window, a page).
enum class BackendKind { kInteractive, kHeadless };

// Who scales the desktop's frame to the window: the graphics processor through
// SDL's renderer, or the program itself. Automatic takes the program's own
// scaling wherever the renderer would do it in software anyway.
enum class Renderer { kAuto, kGpu, kSoftware };

// How the desktop's frame fills its window: by whole pixels, or the largest
// 3:4 box, sharply. By default sharp full screen and whole in a window.
enum class Fill { kDefault, kWholePixels, kSharp };

struct RuntimeOptions {
  BackendKind backend = BackendKind::kHeadless;
  // Where the game's files are named. Empty: the running program's own
  // directory when it holds the pack (a portable copy, the build tree), else
  // <its directory>/../share/tidewick/, whose writes go to the per-user folder
  // ($XDG_DATA_HOME/tidewick, or ~/.local/share/tidewick).
  std::wstring programDir;
  // Where the files written to the program directory go instead, for a build
  // or backend that keeps them elsewhere; reads look there first. Empty: as
  // above.
  std::wstring userDir;
  // A file every asset pack holds, by which a directory is known to hold one.
  // Empty: the running program's directory is taken as it is.
  std::wstring packMarker;
  std::string tracePath;    // headless: where the trace goes (empty: none)
  bool keepTraceInMemory = true;  // for headless::TraceLines
  // Desktop
  int scale = 0;  // 0: the largest integer scale that fits, at most 4
  bool fullScreen = false;
  Renderer renderer = Renderer::kAuto;
  Fill fill = Fill::kDefault;
  // Let the clock run on while the window is minimised or without the focus.
  bool keepRunning = false;
  // Headless: present the display through a rotated layout with negative
  // pitches, as some handhelds lay out their display memory.
  bool rotatedDisplay = false;
};

// The options of the last Start.
const RuntimeOptions& Options();

}  // namespace platform
