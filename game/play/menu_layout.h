// What the in-game menu and its keep-net panel share: the colour key of their
// small pictures and the step of their fades.
#pragma once

#include <cstdint>

namespace menu_layout {

constexpr uint16_t kKeyBlue = 0x001F;
constexpr int kFadeStep = -20;

}  // namespace menu_layout
