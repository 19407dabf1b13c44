/*
 * Converts RGBA pictures to and from PNG bytes in memory, turning libpng's error messages into
 * AssetError.
 */
#include "png_file.h"

#include <cstring>
#include <string>

#include <png.h>

namespace assetio {

Bytes EncodePng(const RgbaImage& image) {
  if (image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4)
    throw AssetError("picture size does not match its pixels");
  png_image info;
  // The simplified interface expects a zeroed structure with only the version and picture fields
  // filled in.
  std::memset(&info, 0, sizeof info);
  info.version = PNG_IMAGE_VERSION;
  info.width = image.width;
  info.height = image.height;
  info.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // With no buffer this call only works out the size needed; the second call writes into a buffer
  // of that size and sets size to the bytes really used.
  if (!png_image_write_to_memory(&info, nullptr, &size, 0, image.rgba.data(), 0, nullptr))
    throw AssetError(std::string("PNG encoding failed: ") + info.message);
  Bytes out(size);
  if (!png_image_write_to_memory(&info, out.data(), &size, 0, image.rgba.data(), 0, nullptr))
    throw AssetError(std::string("PNG encoding failed: ") + info.message);
  out.resize(size);
  return out;
}

RgbaImage DecodePng(const Bytes& bytes) {
  png_image info;
  std::memset(&info, 0, sizeof info);
  info.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&info, bytes.data(), bytes.size()))
    throw AssetError(std::string("not a usable PNG picture: ") + info.message);
  // Only the header has been read so far, so the size is checked before any pixel memory is
  // reserved: at most 4096 * 4096 * 4 bytes, or 64 MiB. Leaving early means releasing libpng's
  // read state by hand.
  if (info.width == 0 || info.height == 0 || info.width > kMaxPngSide || info.height > kMaxPngSide) {
    png_image_free(&info);
    throw AssetError("implausible PNG size " + std::to_string(info.width) + " x " + std::to_string(info.height));
  }
  // Has libpng convert whatever the file holds, such as palette or grey pixels, to four bytes per
  // pixel.
  info.format = PNG_FORMAT_RGBA;
  RgbaImage image;
  image.width = info.width;
  image.height = info.height;
  image.rgba.resize(PNG_IMAGE_SIZE(info));
  if (!png_image_finish_read(&info, nullptr, image.rgba.data(), 0, nullptr)) {
    const std::string message = info.message;
    png_image_free(&info);
    throw AssetError("not a usable PNG picture: " + message);
  }
  return image;
}

}  // namespace assetio
