// The raw "TW" image: magic, u32 width, u32 height, u16 bits per pixel (8 or 16),
// then the pixels top to bottom without padding.
#pragma once

#include <cstdint>
#include <vector>

#include "binary_io.h"

namespace assetio {

// One value per pixel: an RGB565 colour for 16-bit images, a palette index for 8-bit ones.
struct TwImage {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint16_t bitsPerPixel = 16;
  std::vector<std::uint16_t> pixels;

  std::uint16_t At(std::uint32_t x, std::uint32_t y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

constexpr std::size_t kTwHeaderSize = 12;
// Far beyond any picture of a 240 x 320 game; keeps a hostile header from asking for gigabytes.
constexpr std::uint32_t kMaxImageSide = 8192;

Bytes EncodeTwImage(const TwImage& image);
TwImage DecodeTwImage(const Bytes& bytes);

}  // namespace assetio
