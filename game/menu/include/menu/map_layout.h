// The map's places: four fishing spots, four times of day, the start and back
// buttons, and the corner that quits the program from the new-outing map.
#pragma once

#include "platform/window.h"
#include "shell/tap_area.h"

namespace map_layout {

struct FishingSpot {
  platform::Point marker;
  int scene;  // the outing's pictures for this spot
  constexpr TapArea Area() const { return {marker.x, marker.x + 29, marker.y, marker.y + 27}; }
};

inline constexpr FishingSpot kSpots[4] = {
    {{41, 85}, 0},
    {{62, 128}, 3},
    {{205, 189}, 2},
    {{194, 108}, 1},
};

struct TimeSlot {
  TapArea area;
  platform::Rect pressedSource;  // the part of the pressed panel that shows this slot pressed
  platform::Point pressedAt;
};

// Tested in this order; the first area wins where two touch.
inline constexpr TimeSlot kSlots[4] = {
    {{162, 198, 240, 278}, {29, 0, 29 + 36, 0 + 38}, {162, 240}},
    {{162, 198, 279, 317}, {29, 38, 29 + 36, 38 + 39}, {162, 278}},
    {{198, 238, 277, 316}, {65, 37, 65 + 40, 37 + 39}, {198, 277}},
    {{198, 238, 240, 278}, {65, 0, 65 + 40, 0 + 38}, {198, 240}},
};

constexpr TapArea kStartButton{133, 162, 290, 317};
constexpr TapArea kBackButton{2, 44, 268, 281};
constexpr TapArea kQuitCorner{0, 30, 0, 30};

}  // namespace map_layout
