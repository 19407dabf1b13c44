#pragma once

#include <cstdint>
#include <string>

namespace platform::detail {

// Writes RGB565 pixels (rows from the top) as an 8-bit RGB PNG.
bool WritePng565(const std::string& path, const uint16_t* pixels, int width, int height);

}  // namespace platform::detail
