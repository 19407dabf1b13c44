// The display: a 240 x 320 RGB565 surface reached through pitches, as display memory is.
#include "platform/display.h"

#include <libdeflate.h>

#include <array>
#include <bit>
#include <cstdio>
#include <cstring>

#include "backend.h"
#include "display_state.h"
#include "platform/runtime_options.h"
#include "platform/window.h"
#include "trace.h"

namespace platform::display {
namespace {

constexpr int kPixels = kWidth * kHeight;

struct DisplayState {
  bool open = false;
  bool input = false;
  bool drawing = false;
  // Display memory. In the rotated layout it holds 320-pixel rows, one per
  // display column, read from the far end: both pitches are negative.
  std::array<uint16_t, kPixels> memory{};
  // The rotated layout's last frame turned upright; the upright layout shows its memory as it lies.
  std::array<uint16_t, kPixels> turned{};
};

DisplayState& Display() {
  static DisplayState state;
  return state;
}

bool Rotated() { return Options().rotatedDisplay; }

uint8_t* Base() {
  auto* memory = reinterpret_cast<uint8_t*>(Display().memory.data());
  if (!Rotated()) return memory;
  return memory + (static_cast<size_t>(kWidth - 1) * kHeight + (kHeight - 1)) * 2;
}

// The upright picture of display memory, as EndDraw shows it.
const uint16_t* Upright() {
  DisplayState& d = Display();
  if (!Rotated()) return d.memory.data();
  const Properties p = GetProperties();
  const uint8_t* base = Base();
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      std::memcpy(&d.turned[static_cast<size_t>(y) * kWidth + x],
                  base + static_cast<ptrdiff_t>(x) * p.xPitch + static_cast<ptrdiff_t>(y) * p.yPitch, 2);
    }
  }
  return d.turned.data();
}

}  // namespace

bool Open(Window* window, uint32_t flags) {
  if (Display().open || !window || !window->IsWindow()) return false;
  Display().open = true;
  detail::Trace("display open");
  return true;
}

bool Close() {
  if (!Display().open) return false;
  Display().open = false;
  Display().drawing = false;
  detail::Trace("display close");
  return true;
}

bool OpenInput() {
  Display().input = true;
  return true;
}

bool CloseInput() {
  const bool was = Display().input;
  Display().input = false;
  return was;
}

Properties GetProperties() {
  if (Rotated()) return Properties{kWidth, kHeight, -kHeight * 2, -2, 16, kFormatDirect | kFormat565};
  return Properties{kWidth, kHeight, 2, kWidth * 2, 16, kFormatDirect | kFormat565};
}

void* BeginDraw() {
  DisplayState& d = Display();
  if (!d.open || d.drawing) return nullptr;
  d.drawing = true;
  return Base();
}

bool EndDraw() {
  DisplayState& d = Display();
  if (!d.drawing) return false;
  d.drawing = false;
  const uint16_t* frame = Upright();
  // The checksum is for the trace alone: a present nobody records costs nothing but the backend's own.
  if (detail::TraceRecording()) {
    char line[32];
    std::snprintf(line, sizeof line, "present %08x", detail::ShownCrc());
    detail::Trace(line);
  }
  detail::ActiveBackend().Present(frame);
  return true;
}

int ScreenWidth() { return kWidth; }
int ScreenHeight() { return kHeight; }

}  // namespace platform::display

namespace platform {

bool ShellFullScreen(Window* window, uint32_t flags) { return window && window->IsWindow(); }

bool HideCommandBar(Window* frame) { return true; }

namespace detail {

void ResetDisplay() {
  auto& d = display::Display();
  d.open = d.input = d.drawing = false;
  d.memory.fill(0);
  d.turned.fill(0);
}

const uint16_t* ShownPixels() {
  auto& d = display::Display();
  return display::Rotated() ? d.turned.data() : d.memory.data();
}

uint32_t ShownCrc() {
  // The checksum is over little-endian bytes, which on such a host are the pixels as they lie.
  static_assert(std::endian::native == std::endian::little);
  return libdeflate_crc32(0, ShownPixels(), sizeof(uint16_t) * display::kPixels);
}

}  // namespace detail
}  // namespace platform
