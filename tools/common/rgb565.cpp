/*
 * Packs 8-bit channels into RGB565 and expands them again.
 */
#include "rgb565.h"

namespace assetio {

std::uint16_t ToRgb565(Rgb colour) {
  return static_cast<std::uint16_t>(((colour.r >> 3) << 11) | ((colour.g >> 2) << 5) | (colour.b >> 3));
}

Rgb FromRgb565(std::uint16_t colour) {
  const unsigned r = (colour >> 11) & 0x1F, g = (colour >> 5) & 0x3F, b = colour & 0x1F;
  // Full red, 31, becomes 248 | 7 = 255; shifting alone would stop at 248 and dim white.
  return {static_cast<std::uint8_t>((r << 3) | (r >> 2)), static_cast<std::uint8_t>((g << 2) | (g >> 4)),
          static_cast<std::uint8_t>((b << 3) | (b >> 2))};
}

}  // namespace assetio
