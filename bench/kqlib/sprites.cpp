/*
 * Draws pictures from a std::mt19937 seeded by the caller; the C++ standard fixes its output, so a
 * seed gives the same picture everywhere. MakeSprite decides once per pixel whether it is opaque
 * and writes both depths from that, so they share an outline, though not their colours.
 */
#include "sprites.h"

#include <random>

namespace bench {

namespace {

bool InEllipse(double x, double y, double cx, double cy, double rx, double ry) {
  const double dx = (x - cx) / rx, dy = (y - cy) / ry;
  return dx * dx + dy * dy <= 1.0;
}

struct Blob {
  double x, y, r;
};

}  // namespace

Sprite MakeSprite(Shape shape, int width, int height, uint32_t seed) {
  std::mt19937 rng(seed);
  std::vector<Blob> blobs;
  // One blob per 1,600 pixels and one more, so even a tiny sprite has one: 240 x 320 gives 49,
  // with radii from 3 to 20.
  for (int i = 0; i < width * height / 1600 + 1; ++i)
    blobs.push_back({static_cast<double>(rng() % width), static_cast<double>(rng() % height), 3.0 + rng() % 18});
  Sprite s;
  s.width = width;
  s.height = height;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      bool opaque = false;
      if (shape == Shape::kEllipse) {
        const double w = width, h = height;
        opaque = InEllipse(x, y, w / 2, h / 2, w * 0.44, h * 0.44) &&
                 !InEllipse(x, y, w * 0.62, h * 0.28, w * 0.05 + 0.5, w * 0.05 + 0.5) &&
                 !(height >= 64 && y % 40 < 3 && x > width / 4 && x < width * 3 / 4);
      } else {
        for (const Blob& b : blobs) opaque = opaque || InEllipse(x, y, b.x, b.y, b.r, b.r);
      }
      uint16_t colour = static_cast<uint16_t>(rng());
      // An opaque pixel with the key's value would be drawn as transparent.
      if (colour == kKey) colour = 0;
      s.pixels16.push_back(opaque ? colour : kKey);
      // 1 + 0..254 stays clear of index 0, the key.
      s.pixels8.push_back(opaque ? static_cast<uint8_t>(1 + rng() % 255) : kKeyIndex);
    }
  }
  return s;
}

std::vector<uint16_t> Background(uint32_t seed) {
  std::mt19937 rng(seed);
  std::vector<uint16_t> pixels(kWidth * kHeight);
  for (uint16_t& p : pixels) p = static_cast<uint16_t>(rng());
  return pixels;
}

std::vector<uint16_t> Palette() {
  std::vector<uint16_t> palette(256);
  palette[kKeyIndex] = kKey;
  // The smallest of these is 0x081F, at i = 31, so none can equal the key 0x001F.
  for (int i = 1; i < 256; ++i) palette[i] = static_cast<uint16_t>(0x0800 * (i % 31 + 1) + i);
  return palette;
}

}  // namespace bench
