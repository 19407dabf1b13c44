// The four palettes. Only the outing's carries 8-bit pictures (the digit, clock
// and fish strips); the front end's pictures are all 16-bit, so its palettes
// only have to hold their key colour exactly once.
#pragma once

#include <vector>

#include "pack.h"
#include "palette_file.h"

namespace assetgen {

constexpr std::uint16_t kKeyBlue = 0x001F;       // sprites, icons, fish, front-end overlays
constexpr std::uint16_t kKeyNearWhite = 0xFFDF;  // digits, clock faces, gauge frame
constexpr std::uint16_t kKeyRed = 0xF800;        // in-game menu panel
constexpr std::uint16_t kKeyWhite = 0xFFFF;      // title logo

// Key entries first, then colours fitted to the strips by median cut.
assetio::Palette OutingPalette(const std::vector<Strip>& strips);
// A general colour cube with the blue key at entry 0.
assetio::Palette FrontEndPalette();

}  // namespace assetgen
