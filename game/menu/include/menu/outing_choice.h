// What the map has chosen for the next outing; it stays between visits.
#pragma once

#include <cstdint>

#include "menu/map_layout.h"

struct OutingChoice {
  uint8_t m_spot = 1;      // 1 to 4, a place of map_layout::kSpots
  uint8_t m_timeSlot = 3;  // 1 to 4, a place of map_layout::kSlots

  constexpr int Scene() const { return m_spot >= 1 && m_spot <= 4 ? map_layout::kSpots[m_spot - 1].scene : 0; }
  constexpr int Hour() const { return 6 * m_timeSlot; }
};
