// The 16-bit colour of the display: red in bits 15-11, green 10-5, blue 4-0.
#pragma once

#include <cstdint>

namespace assetio {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Truncates like the library's 24-bit conversion, so what we write is what it would make.
std::uint16_t ToRgb565(Rgb colour);
// Replicates the high bits into the low ones, so that ToRgb565(FromRgb565(c)) == c.
Rgb FromRgb565(std::uint16_t colour);

}  // namespace assetio
