// The options panel's places, relative to the panel's top-left corner, and
// where the panel stands when it is shown.
#pragma once

#include "shell/tap_area.h"

namespace options_layout {

constexpr int kPanelX = 45;
constexpr int kPanelY = 50;

constexpr TapArea kBrightnessCheck{22, 42, 34, 55};
constexpr TapArea kDayNightCheck{22, 42, 185, 206};
constexpr TapArea kBrightnessMinus{24, 42, 58, 77};
constexpr TapArea kBrightnessPlus{169, 187, 58, 77};
constexpr TapArea kVolumeMinus{24, 42, 104, 123};
constexpr TapArea kVolumePlus{169, 187, 104, 123};
constexpr TapArea kOkButton{80, 129, 207, 231};
constexpr TapArea kSpeedBoxes[4] = {{29, 55, 154, 178}, {70, 96, 154, 178}, {113, 139, 154, 178}, {155, 181, 154, 178}};

// A place of the shown panel in screen coordinates.
constexpr TapArea OnScreen(TapArea area) {
  return {area.left + kPanelX, area.right + kPanelX, area.top + kPanelY, area.bottom + kPanelY};
}

}  // namespace options_layout
