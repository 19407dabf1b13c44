#include "pen_input.h"

#include <algorithm>
#include <string>

#include "platform/display.h"

#include "trace.h"
#include "window_registry.h"

namespace platform::detail {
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

WindowRecord* WindowUnder(Point displayPoint) {
  const auto& windows = LiveWindows();
  // Later windows lie on top; a child is tested in its parent's coordinates.
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    WindowRecord* record = *it;
    if (!ShownAll(record)) continue;
    const Point origin = DisplayOrigin(record);
    const Point inParent{displayPoint.x - (origin.x - record->rect.left), displayPoint.y - (origin.y - record->rect.top)};
    if (Contains(record, inParent)) return record;
  }
  return nullptr;
}

// The window that took the last pen-down, until its pen-up. Only compared
// with the live windows, never followed before that: it may be gone.
struct Capture {
  const WindowRecord* record = nullptr;
  const Window* owner = nullptr;
};
Capture& TheCapture() {
  static Capture capture;
  return capture;
}

WindowRecord* CapturingWindow() {
  const Capture& capture = TheCapture();
  for (WindowRecord* record : LiveWindows()) {
    if (record == capture.record && record->owner == capture.owner) return record;
  }
  return nullptr;
}

}  // namespace

void ReleasePen() { TheCapture() = {}; }

void DeliverPen(PenEvent event, Point point) {
  static const char* const kNames[] = {"pen-down ", "pen-move ", "pen-up "};
  // A pen dragged past the screen's edge stays on it, as a stylus would.
  const Point displayPoint{std::clamp(point.x, 0, display::kWidth - 1), std::clamp(point.y, 0, display::kHeight - 1)};
  Trace(kNames[static_cast<int>(event)] + std::to_string(displayPoint.x) + " " + std::to_string(displayPoint.y));
  // Between a pen-down and its pen-up the window that took the down gets
  // every move and the up, wherever the pen is: it must see the pen lifted.
  WindowRecord* target = event == PenEvent::kDown ? nullptr : CapturingWindow();
  if (!target) target = WindowUnder(displayPoint);
  if (event == PenEvent::kDown) TheCapture() = {target, target ? target->owner : nullptr};
  if (event == PenEvent::kUp) ReleasePen();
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

}  // namespace platform::detail
