// The pictures the benchmark draws: a background, the sprite shapes in both
// depths, and the palette they share; all from fixed seeds.
#pragma once

#include <cstdint>
#include <vector>

namespace bench {

constexpr int kWidth = 240;
constexpr int kHeight = 320;
constexpr uint16_t kKey = 0x001F;
constexpr uint8_t kKeyIndex = 0;

struct Sprite {
  int width = 0, height = 0;
  std::vector<uint16_t> pixels16;  // kKey where transparent
  std::vector<uint8_t> pixels8;    // kKeyIndex where transparent
};

enum class Shape {
  kEllipse,  // one large ellipse with an eye and slits cut out, as a fish is drawn
  kBlobs,    // a scatter of round blobs
};

Sprite MakeSprite(Shape shape, int width, int height, uint32_t seed);
std::vector<uint16_t> Background(uint32_t seed);
// 256 colours; only kKeyIndex has the key colour.
std::vector<uint16_t> Palette();

}  // namespace bench
