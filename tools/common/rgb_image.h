// Plain 8-bit-per-channel pictures, as PNG and JPEG exchange them.
#pragma once

#include <cstdint>
#include <vector>

namespace assetio {

struct RgbaImage {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::vector<std::uint8_t> rgba;  // 4 bytes per pixel, rows top to bottom
};

struct RgbImage {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::vector<std::uint8_t> rgb;  // 3 bytes per pixel, rows top to bottom
};

}  // namespace assetio
