// A cairo drawing surface and the ways a drawing becomes one of the pack's
// pictures: opaque 16-bit, keyed 16-bit with hard edges, 8-bit through a
// palette, or 24-bit for JPEG.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

#include "quantize.h"
#include "rgb_image.h"
#include "tw_image.h"

namespace assetgen {

class Canvas {
 public:
  Canvas(int width, int height);  // starts fully transparent
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Straight (not premultiplied) colour and alpha of one pixel.
  struct Pixel {
    std::uint8_t r, g, b, a;
  };
  Pixel At(int x, int y) const;
  void Set(int x, int y, Pixel pixel);

  // Copies a rectangle of another canvas to (x, y) here, replacing what was there.
  void Paste(const Canvas& source, int sx, int sy, int w, int h, int x, int y);

 private:
  int width_, height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// Opaque 16-bit picture; ordered dithering keeps gradients from banding, and is
// left out where exact colours matter more.
enum class Dithering { kOn, kOff };
assetio::TwImage ToOpaque16(const Canvas& canvas, Dithering dithering = Dithering::kOn);
// Keyed 16-bit sprite: alpha below one half becomes the key, everything else is
// opaque and never equal to the key.
assetio::TwImage ToKeyed16(const Canvas& canvas, std::uint16_t key);
// Keyed 8-bit sprite: transparency goes to the key's entry, colours to the nearest other entry.
assetio::TwImage ToIndexed(const Canvas& canvas, const assetio::PaletteQuantizer& quantizer, std::uint16_t key);
assetio::RgbImage ToRgb(const Canvas& canvas);

// The 565 colour a visible pixel becomes, nudged off the key so it stays visible.
std::uint16_t VisibleColour(Canvas::Pixel pixel, std::uint16_t key);

}  // namespace assetgen
