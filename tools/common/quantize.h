// Maps colours onto a given palette for 8-bit images. Keyed blits compare the
// palette colour, so a key colour may only ever be reached by a pixel that is
// exactly that colour; every other pixel goes to the nearest non-key entry.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "palette_file.h"
#include "rgb565.h"

namespace assetio {

class PaletteQuantizer {
 public:
  PaletteQuantizer(const Palette& palette, const std::vector<std::uint16_t>& keyColours);

  std::uint8_t IndexOf(std::uint16_t colour) const;
  // The first entry holding this key colour, if the palette has one.
  std::optional<std::uint8_t> KeyIndex(std::uint16_t key) const;

 private:
  std::uint8_t Nearest(std::uint16_t colour) const;

  std::vector<std::uint16_t> entries_;
  std::vector<bool> isKeyEntry_;
  std::vector<std::uint16_t> keys_;
  mutable std::vector<std::int16_t> cache_;  // -1 until looked up; 65536 colours
};

// Squared distance weighted roughly by how much each channel shows to the eye.
int ColourDistance(Rgb a, Rgb b);

}  // namespace assetio
