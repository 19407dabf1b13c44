// The tap areas of the in-game menu, its bait and float panels and the keep net.
#pragma once

#include "shell/tap_area.h"

namespace in_game_menu_layout {

// On every panel of the menu.
constexpr TapArea kClose{201, TapArea::kNoHigh, TapArea::kNoLow, 19};
constexpr TapArea kQuit{201, TapArea::kNoHigh, 260, 277};

// The menu's entries; the bait and float entries also close their panels again.
constexpr TapArea kBait{164, 233, 38, 58};
constexpr TapArea kFloat{164, 233, 83, 103};
constexpr TapArea kKeepNet{164, 233, 127, 147};
constexpr TapArea kOptions{164, 233, 173, 193};
constexpr TapArea kSave{164, 233, 219, 239};

// The bait panel's four rows, cheapest first.
constexpr TapArea kBaitRows[] = {{186, 216, 63, 89}, {186, 216, 91, 116}, {186, 216, 118, 151}, {186, 216, 153, 182}};
// The float panel's two floats.
constexpr TapArea kFloats[] = {{184, 194, 116, 159}, {204, 214, 116, 159}};

// The keep net's buttons.
constexpr TapArea kKeepNetPrevious{46, 86, 284, 310};
constexpr TapArea kKeepNetClose{99, 133, 284, 310};
constexpr TapArea kKeepNetNext{149, 188, 284, 310};

}  // namespace in_game_menu_layout
