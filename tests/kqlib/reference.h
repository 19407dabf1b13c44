// Straightforward pixel-by-pixel versions of the drawing operations, written
// from their rules, against which the fast paths are compared.
#pragma once

#include <cstdint>
#include <vector>

#include "kqlib.h"

namespace ref {

// Indices at or beyond the palette's count give 0x0000.
uint16_t PaletteColour(const _KQPALETTE* palette, uint8_t index);
uint16_t SetPixelValue(uint16_t pixel, int delta);

uint32_t Blit(_KQBMP* dst, int dstX, int dstY, const _KQBMP* src, int srcX, int srcY, int width, int height, int useKey,
              uint16_t key, const _KQPALETTE* palette);
uint32_t SemiBlit(_KQBMP* dst, int dstX, int dstY, const _KQBMP* src, int srcX, int srcY, int width, int height,
                  uint16_t mask, int useKey, uint16_t key, const _KQPALETTE* palette);
void FadeImage(_KQBMP* bmp, int16_t amount, int useKey, uint16_t key);
uint16_t GetPixAvg(const _KQBMP* bmp, int x, int y, int width, int height);
uint32_t MakeMosaic(_KQBMP* bmp, uint8_t level);
void DrawLine(_KQBMP* bmp, int x1, int y1, int x2, int y2, uint16_t colour);

// Presents onto an upright frame of width x height pixels.
struct Presentation {
  bool brightnessOn = false;
  int16_t brightness = 0;
  const _KQPALETTE* palette = nullptr;
};
uint32_t KQBlit(std::vector<uint16_t>* frame, int width, int height, const _KQBMP* bmp, int srcX, int srcY, int right,
                int bottom, uint32_t key, const Presentation& how);

}  // namespace ref
