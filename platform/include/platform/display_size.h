// The handheld's display: 240 x 320 pixels, portrait.
#pragma once

namespace platform::display {

constexpr int kWidth = 240;
constexpr int kHeight = 320;

}  // namespace platform::display
