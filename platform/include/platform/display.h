// Direct display access, button input and the shell's full-screen request.
#pragma once

#include <cstdint>

#include "platform/display_size.h"

namespace platform {
class Window;
}

namespace platform::display {

// Pixel (x, y) lies at base + x * xPitch + y * yPitch bytes; pitches may be negative.
struct Properties {
  uint32_t width = 0;
  uint32_t height = 0;
  int32_t xPitch = 0;
  int32_t yPitch = 0;
  int32_t bitsPerPixel = 0;
  uint32_t format = 0;
};

constexpr uint32_t kOpenFullScreen = 0x00001;
constexpr uint32_t kFormatDirect = 0x00020;
constexpr uint32_t kFormat565 = 0x00080;

// Opens direct access for a window; false when it is already open or the window is not live.
bool Open(Window* window, uint32_t flags);
bool Close();
// Claims the hardware buttons; they then report to the program (which ignores them).
bool OpenInput();
bool CloseInput();
Properties GetProperties();
// The address of pixel (0, 0) for one frame, or null when the display is not open
// or a frame is already being drawn. EndDraw presents the frame.
void* BeginDraw();
bool EndDraw();

// System metrics: the screen size in pixels.
int ScreenWidth();
int ScreenHeight();

}  // namespace platform::display

namespace platform {

constexpr uint32_t kFullScreenHideTaskBar = 0x02;
constexpr uint32_t kFullScreenHideInputPanel = 0x08;
constexpr uint32_t kFullScreenHideStartIcon = 0x20;

// The shell's full-screen request for a window; false for a null or dead window.
bool ShellFullScreen(Window* window, uint32_t flags);
// Hides a frame's command bar (our frames have none: always succeeds).
bool HideCommandBar(Window* frame);

}  // namespace platform
