// Routing stylus events to windows. Private to the platform library.
#pragma once

#include "platform/window.h"

namespace platform::detail {

// Delivers a pen event at a display point, clamped to the screen: a pen-down
// to the topmost visible window under it, the moves and the up that follow
// to that same window while it lives.
enum class PenEvent { kDown, kMove, kUp };
void DeliverPen(PenEvent event, Point displayPoint);
// Forgets the window holding the pen, as a new start must.
void ReleasePen();

}  // namespace platform::detail
