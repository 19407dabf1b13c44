// Routing stylus events to windows. Private to the platform library.
#pragma once

#include "platform/window.h"

namespace platform::detail {

// Delivers a pen event at a display point to the topmost visible window under it.
enum class PenEvent { kDown, kMove, kUp };
void DeliverPen(PenEvent event, Point displayPoint);

}  // namespace platform::detail
