// The window system's bookkeeping: every live window and the titles it refuses.
// Private to the platform library.
#pragma once

#include <string>
#include <vector>

#include "platform/geometry.h"

namespace platform {

class Window;

struct WindowRecord {
  Window* owner = nullptr;
  std::wstring title;
  int childId = 0;
  WindowRecord* parent = nullptr;
  Rect rect;
  bool visible = false;
  bool frame = false;

  // Cuts an object loose from a window the system dropped (window.cpp).
  static void Detach(Window* window);
};

namespace detail {

// Creation order; later ones lie on top.
const std::vector<WindowRecord*>& LiveWindows();
void AddWindow(WindowRecord* record);
void RemoveWindow(WindowRecord* record);
// Empties the list; the records are the caller's to delete.
void ForgetAllWindows();
// Drops every window's bookkeeping (not its timers); the owners may be gone or
// half built. Defined with the windows (window.cpp), whose objects it cuts loose.
void DestroyAllWindows();

// How the trace names a window: its title, else "#<child id>".
std::string WindowName(const WindowRecord* record);

// Creations under these titles fail until ClearRefusedTitles.
void RefuseTitle(const std::wstring& title);
bool IsTitleRefused(const std::wstring& title);
void ClearRefusedTitles();

}  // namespace detail
}  // namespace platform
