// A place on a screen that a tap can hit. Every bound is included; an area
// open on a side reaches past the screen's edge there, as a tap from outside
// the screen does.
#pragma once

#include <algorithm>
#include <limits>

#include "platform/window.h"

struct TapArea {
  // The bounds of a side left open.
  static constexpr int kNoLow = std::numeric_limits<int>::min();
  static constexpr int kNoHigh = std::numeric_limits<int>::max();

  int left;
  int right;
  int top;
  int bottom;

  constexpr bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }

  // The middle of the part of the area on the 240 x 320 screen, for those who tap it.
  constexpr platform::Point Centre() const {
    const int l = std::max(left, 0);
    const int r = std::min(right, 239);
    const int t = std::max(top, 0);
    const int b = std::min(bottom, 319);
    return {l + (r - l) / 2, t + (b - t) / 2};
  }
};
