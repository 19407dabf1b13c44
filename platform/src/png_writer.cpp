#include "png_writer.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace platform::detail {

// The simplified writer reports failures by its result: a failed write cannot
// jump over this function's objects.
bool WritePng565(const std::string& path, const uint16_t* pixels, int width, int height) {
  if (width <= 0 || height <= 0) return false;
  std::vector<png_byte> rgb(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
  for (size_t i = 0; i < rgb.size() / 3; ++i) {
    const uint16_t p = pixels[i];
    const unsigned r = (p >> 11) & 0x1F, g = (p >> 5) & 0x3F, b = p & 0x1F;
    rgb[i * 3] = static_cast<png_byte>((r << 3) | (r >> 2));
    rgb[i * 3 + 1] = static_cast<png_byte>((g << 2) | (g >> 4));
    rgb[i * 3 + 2] = static_cast<png_byte>((b << 3) | (b >> 2));
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  const bool written = png_image_write_to_stdio(&image, file, 0, rgb.data(), 0, nullptr) != 0;
  png_image_free(&image);
  // The data may sit in the stream's buffer until here; a full disk shows now.
  const bool flushed = std::fflush(file) == 0 && !std::ferror(file);
  return std::fclose(file) == 0 && written && flushed;
}

}  // namespace platform::detail
