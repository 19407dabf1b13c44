// Timers, pen delivery and window bookkeeping shared by both backends.
#include <algorithm>
#include <limits>

#include "platform/file.h"
#include "runtime_state.h"
#include "trace.h"

namespace platform::detail {

Runtime& State() {
  static Runtime runtime;
  return runtime;
}

std::string WindowName(const WindowRecord* record) {
  if (!record) return "-";
  if (!record->title.empty()) return ToUtf8(record->title);
  return "#" + std::to_string(record->childId);
}

uint64_t NextTimerDue() {
  uint64_t due = std::numeric_limits<uint64_t>::max();
  for (const Timer& timer : State().timers) due = std::min(due, timer.due);
  return due;
}

void FireDueTimers(uint64_t until) {
  for (;;) {
    auto& timers = State().timers;
    auto next = timers.end();
    for (auto it = timers.begin(); it != timers.end(); ++it) {
      if (it->due > until) continue;
      if (next == timers.end() || it->due < next->due || (it->due == next->due && it->order < next->order)) next = it;
    }
    if (next == timers.end()) return;
    if (State().options.backend == BackendKind::kHeadless) State().virtualNow = std::max(State().virtualNow, next->due);
    const uint64_t now = Now();
    // The next expiry is the first multiple of the period after now, so any
    // expiries that fell due meanwhile merge into this one.
    next->due = next->origin + ((now - next->origin) / next->period + 1) * next->period;
    Window* owner = next->window->owner;
    const uint32_t id = next->id;
    ++State().timerExpiries;
    if (owner) owner->OnTimer(id);
  }
}

namespace {

bool Contains(const WindowRecord* record, Point p) {
  return record->rect.Width() > 0 && record->rect.Height() > 0 && record->rect.Contains(p);
}

// The origin of a window's client area in display coordinates.
Point DisplayOrigin(const WindowRecord* record) {
  Point origin{record->rect.left, record->rect.top};
  for (const WindowRecord* parent = record->parent; parent; parent = parent->parent) {
    origin.x += parent->rect.left;
    origin.y += parent->rect.top;
  }
  return origin;
}

bool ShownAll(const WindowRecord* record) {
  for (; record; record = record->parent) {
    if (!record->visible) return false;
  }
  return true;
}

}  // namespace

void DeliverPen(PenEvent event, Point displayPoint) {
  static const char* const kNames[] = {"pen-down ", "pen-move ", "pen-up "};
  Trace(kNames[static_cast<int>(event)] + std::to_string(displayPoint.x) + " " + std::to_string(displayPoint.y));
  const auto& windows = State().windows;
  WindowRecord* target = nullptr;
  // Later windows lie on top; a child is tested in its parent's coordinates.
  for (auto it = windows.rbegin(); it != windows.rend() && !target; ++it) {
    WindowRecord* record = *it;
    if (!ShownAll(record)) continue;
    const Point origin = DisplayOrigin(record);
    const Point inParent{displayPoint.x - (origin.x - record->rect.left), displayPoint.y - (origin.y - record->rect.top)};
    if (Contains(record, inParent)) target = record;
  }
  if (!target || !target->owner) return;
  const Point origin = DisplayOrigin(target);
  const Point client{displayPoint.x - origin.x, displayPoint.y - origin.y};
  Window* owner = target->owner;
  switch (event) {
    case PenEvent::kDown: owner->OnLButtonDown(kPenButtonDown, client); break;
    case PenEvent::kMove: owner->OnMouseMove(kPenButtonDown, client); break;
    case PenEvent::kUp: owner->OnLButtonUp(0, client); break;
  }
}

void DestroyAllWindows() {
  // Owners may be gone or half built; only the bookkeeping is dropped.
  for (WindowRecord* record : State().windows) {
    if (record->owner) WindowRecord::Detach(record->owner);
    delete record;
  }
  State().windows.clear();
  State().timers.clear();
}

}  // namespace platform::detail
