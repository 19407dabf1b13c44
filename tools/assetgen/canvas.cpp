/*
 * Owns a cairo surface with its drawing context, and turns finished drawings into pictures. Pixels
 * are drawn through cairo or one at a time through At and Set, which convert between cairo's
 * premultiplied storage and straight colour. The converters read the canvas with At, row by row
 * from the top. Both keyed forms pass visible pixels through VisibleColour, while the opaque and
 * 24-bit forms drop alpha, so a fully transparent pixel counts as black there.
 */
#include "canvas.h"

#include <algorithm>

namespace assetgen {

namespace {
// Each value from 0 to 15 stands once, so every 4 x 4 block of pixels gets evenly spread
// thresholds.
constexpr int kBayer4[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// Adds an offset that depends on the pixel's position. With step 8 a table value of 10 gives 10 *
// 8 / 16 = 5; with step 0 the value passes unchanged. The cap at 255 keeps bright values from
// wrapping round to dark.
std::uint8_t Dither(std::uint8_t value, int x, int y, int step) {
  const int threshold = (kBayer4[y & 3][x & 3] * step) / 16;
  return static_cast<std::uint8_t>(std::min(255, value + threshold));
}
}  // namespace

// The context is made from the surface, so surface_ must stay declared before cr_: members are
// initialised in declaration order.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

Canvas::Pixel Canvas::At(int x, int y) const {
  cairo_surface_flush(surface_);
  const unsigned char* row = cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
  std::uint32_t argb = 0;
  std::copy_n(row + 4 * x, 4, reinterpret_cast<unsigned char*>(&argb));
  const unsigned a = argb >> 24;
  // Zero alpha leaves no colour to recover, and the division below needs a nonzero alpha.
  if (a == 0) return {0, 0, 0, 0};
  // Rounds to nearest. Set stores 200 at alpha 128 as 100, which comes back as (25500 + 64) / 128
  // = 199, so translucent colours may shift slightly on a round trip.
  auto unpremultiply = [a](unsigned c) { return static_cast<std::uint8_t>(std::min(255u, (c * 255 + a / 2) / a)); };
  return {unpremultiply((argb >> 16) & 0xFF), unpremultiply((argb >> 8) & 0xFF), unpremultiply(argb & 0xFF),
          static_cast<std::uint8_t>(a)};
}

void Canvas::Set(int x, int y, Pixel pixel) {
  cairo_surface_flush(surface_);
  unsigned char* row = cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
  auto premultiply = [&pixel](unsigned c) { return (c * pixel.a + 127) / 255; };
  const std::uint32_t argb = (static_cast<std::uint32_t>(pixel.a) << 24) | (premultiply(pixel.r) << 16) |
                             (premultiply(pixel.g) << 8) | premultiply(pixel.b);
  std::copy_n(reinterpret_cast<const unsigned char*>(&argb), 4, row + 4 * x);
  // Cairo has to be told about pixels written directly to its memory, or it may go on using stale
  // data.
  cairo_surface_mark_dirty(surface_);
}

void Canvas::Paste(const Canvas& source, int sx, int sy, int w, int h, int x, int y) {
  cairo_save(cr_);
  cairo_rectangle(cr_, x, y, w, h);
  cairo_clip(cr_);
  cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
  // Shifts the source so that its pixel (sx, sy) lands on (x, y): sx 10 and x 4 give a shift of
  // -6.
  cairo_set_source_surface(cr_, source.surface(), x - sx, y - sy);
  cairo_paint(cr_);
  cairo_restore(cr_);
}

std::uint16_t VisibleColour(Canvas::Pixel pixel, std::uint16_t key) {
  std::uint16_t colour = assetio::ToRgb565({pixel.r, pixel.g, pixel.b});
  if (colour == key) colour ^= 0x0020;  // one step of green: invisible to the eye, visible to the blit
  return colour;
}

assetio::TwImage ToOpaque16(const Canvas& canvas, Dithering dithering) {
  const int step = dithering == Dithering::kOn ? 1 : 0;
  assetio::TwImage image{static_cast<std::uint32_t>(canvas.width()), static_cast<std::uint32_t>(canvas.height()), 16, {}};
  image.pixels.reserve(image.width * image.height);
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) {
      const Canvas::Pixel p = canvas.At(x, y);
      // Red and blue keep 5 bits, so their levels lie about 8 apart; green keeps 6 bits, with
      // levels about 4 apart. The dither steps match that.
      image.pixels.push_back(
          assetio::ToRgb565({Dither(p.r, x, y, 8 * step), Dither(p.g, x, y, 4 * step), Dither(p.b, x, y, 8 * step)}));
    }
  return image;
}

assetio::TwImage ToKeyed16(const Canvas& canvas, std::uint16_t key) {
  assetio::TwImage image{static_cast<std::uint32_t>(canvas.width()), static_cast<std::uint32_t>(canvas.height()), 16, {}};
  image.pixels.reserve(image.width * image.height);
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) {
      const Canvas::Pixel p = canvas.At(x, y);
      image.pixels.push_back(p.a < 128 ? key : VisibleColour(p, key));
    }
  return image;
}

assetio::TwImage ToIndexed(const Canvas& canvas, const assetio::PaletteQuantizer& quantizer, std::uint16_t key) {
  const std::uint8_t keyIndex = quantizer.KeyIndex(key).value();
  assetio::TwImage image{static_cast<std::uint32_t>(canvas.width()), static_cast<std::uint32_t>(canvas.height()), 8, {}};
  image.pixels.reserve(image.width * image.height);
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) {
      const Canvas::Pixel p = canvas.At(x, y);
      image.pixels.push_back(p.a < 128 ? keyIndex : quantizer.IndexOf(VisibleColour(p, key)));
    }
  return image;
}

assetio::RgbImage ToRgb(const Canvas& canvas) {
  assetio::RgbImage image{static_cast<std::uint32_t>(canvas.width()), static_cast<std::uint32_t>(canvas.height()), {}};
  image.rgb.reserve(static_cast<std::size_t>(image.width) * image.height * 3);
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) {
      const Canvas::Pixel p = canvas.At(x, y);
      image.rgb.insert(image.rgb.end(), {p.r, p.g, p.b});
    }
  return image;
}

}  // namespace assetgen
