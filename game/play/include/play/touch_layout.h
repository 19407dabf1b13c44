// Where the pen does something other than cast during play.
#pragma once

#include "shell/tap_area.h"

namespace touch_layout {

constexpr TapArea kMenuTab{170, TapArea::kNoHigh, TapArea::kNoLow, 19};  // opens the in-game menu
constexpr TapArea kCaughtOk{207, 239, 288, 320};                      // a new cast after a catch
constexpr TapArea kLostOk{202, 239, 289, 320};                        // a new cast after a lost fish

}  // namespace touch_layout
