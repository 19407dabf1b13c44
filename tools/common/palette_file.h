// The ".shp" palette: magic "TW", a count byte (0 means 256), then RGB565 entries.
#pragma once

#include <cstdint>
#include <vector>

#include "binary_io.h"

namespace assetio {

struct Palette {
  std::vector<std::uint16_t> entries;
};

constexpr std::size_t kPaletteEntries = 256;

// Always writes all 256 entries, so that no index of an 8-bit image can fall outside.
Bytes EncodePalette(const Palette& palette);
Palette DecodePalette(const Bytes& bytes);

}  // namespace assetio
