// The window system's bookkeeping: every live window and the titles it refuses.
// Private to the platform library.
#pragma once

#include <string>
#include <vector>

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

// Creation order; later ones lie on top.
const std::vector<WindowRecord*>& LiveWindows();
void AddWindow(WindowRecord* record);
void RemoveWindow(WindowRecord* record);
// Drops every window's bookkeeping (not its timers); the owners may be gone or half built.
void DestroyAllWindows();

// How the trace names a window: its title, else "#<child id>".
std::string WindowName(const WindowRecord* record);

// Creations under these titles fail until ClearRefusedTitles.
void RefuseTitle(const std::wstring& title);
bool IsTitleRefused(const std::wstring& title);
void ClearRefusedTitles();

}  // namespace detail
}  // namespace platform
