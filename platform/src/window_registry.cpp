/*
 * Holds the list of live windows, in the order they were added, and the titles whose creation is
 * refused. The list does not own its records, so code that deletes one must also take it out of
 * here.
 */
#include "window_registry.h"

#include <algorithm>

#include "platform/file.h"

namespace platform::detail {
namespace {

struct Registry {
  std::vector<WindowRecord*> windows;
  std::vector<std::wstring> refusedTitles;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

// This is the list itself, not a copy: adding or removing a window while iterating over it
// invalidates the iterators.
const std::vector<WindowRecord*>& LiveWindows() { return TheRegistry().windows; }

void ForgetAllWindows() { TheRegistry().windows.clear(); }

void AddWindow(WindowRecord* record) { TheRegistry().windows.push_back(record); }

void RemoveWindow(WindowRecord* record) {
  auto& windows = TheRegistry().windows;
  windows.erase(std::remove(windows.begin(), windows.end(), record), windows.end());
}

std::string WindowName(const WindowRecord* record) {
  if (!record) return "-";
  if (!record->title.empty()) return ToUtf8(record->title);
  // An untitled window with child id 12 is named "#12".
  return "#" + std::to_string(record->childId);
}

void RefuseTitle(const std::wstring& title) { TheRegistry().refusedTitles.push_back(title); }

bool IsTitleRefused(const std::wstring& title) {
  const auto& refused = TheRegistry().refusedTitles;
  // The whole title must match exactly, including case.
  return std::find(refused.begin(), refused.end(), title) != refused.end();
}

void ClearRefusedTitles() { TheRegistry().refusedTitles.clear(); }

}  // namespace platform::detail
