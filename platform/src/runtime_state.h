// State shared by the backends. Private to the platform library.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "platform/window.h"

namespace platform {

struct WindowRecord {
  Window* owner = nullptr;
  std::wstring title;
  int childId = 0;
  WindowRecord* parent = nullptr;
  Rect rect;
  bool visible = false;
  bool frame = false;

  // Cuts an object loose from a window the system dropped.
  static void Detach(Window* window) { window->record_ = nullptr; }
};

namespace detail {

struct Timer {
  WindowRecord* window = nullptr;
  uint32_t id = 0;
  uint32_t period = 0;
  uint64_t origin = 0;  // expiries fall at origin + k * period
  uint64_t due = 0;
  uint64_t order = 0;   // ties fire in the order the timers were set
};

struct Runtime {
  RuntimeOptions options;
  bool started = false;
  std::vector<WindowRecord*> windows;  // creation order; later ones lie on top
  std::vector<Timer> timers;
  uint64_t timerOrder = 0;
  uint64_t virtualNow = 0;
  uint32_t randomState = 1;
  uint32_t volume = 0xFFFFFFFF;
  uint64_t timerExpiries = 0;
  std::vector<std::wstring> refusedTitles;
};

Runtime& State();

// Milliseconds since Start: virtual in headless, real on the desktop.
uint64_t Now();
// Moves the virtual clock (headless) or blocks while keeping the window alive (desktop).
void AdvanceClock(uint32_t ms);

// Fires, one at a time, every timer whose expiry is due at or before `until`,
// earliest first. Expiries missed while a handler blocked merge into one.
void FireDueTimers(uint64_t until);
// The earliest expiry of any timer, or UINT64_MAX.
uint64_t NextTimerDue();

// Delivers a pen event at a display point to the topmost visible window under it.
enum class PenEvent { kDown, kMove, kUp };
void DeliverPen(PenEvent event, Point displayPoint);

void DestroyAllWindows();
std::string WindowName(const WindowRecord* record);

// Display
void ResetDisplay();
const uint16_t* ShownPixels();

// Audio
void ResetAudio();

// Desktop backend
bool DesktopStart(const RuntimeOptions& options);
void DesktopShutdown();
void DesktopPresent(const uint16_t* pixels);
void DesktopPumpWhileSleeping(uint32_t ms);
int DesktopRun();
uint64_t DesktopNow();
bool DesktopMessageBox(const std::string& text);

}  // namespace detail
}  // namespace platform
