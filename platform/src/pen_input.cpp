#include "pen_input.h"

#include <string>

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

}  // namespace

void DeliverPen(PenEvent event, Point displayPoint) {
  static const char* const kNames[] = {"pen-down ", "pen-move ", "pen-up "};
  Trace(kNames[static_cast<int>(event)] + std::to_string(displayPoint.x) + " " + std::to_string(displayPoint.y));
  const auto& windows = LiveWindows();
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

}  // namespace platform::detail
