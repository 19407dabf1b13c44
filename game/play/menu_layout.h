// What the in-game menu and its keep-net panel share: the colour key of their
// small pictures, the step of their fades, and hit areas with inclusive bounds.
#pragma once

#include <cstdint>

namespace menu_layout {

constexpr uint16_t kKeyBlue = 0x001F;
constexpr int kFadeStep = -20;

constexpr bool Within(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace menu_layout
