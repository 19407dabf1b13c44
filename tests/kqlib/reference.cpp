/*
 * Draws bitmap operations one pixel at a time on 16-bit and 8-bit pixels, keeping no state between
 * calls. Blit and SemiBlit pass their rectangle through ClipRect, which bounds the destination,
 * and then test source coordinates with Inside as they loop. FadeImage and KQBlit shift brightness
 * through SetPixelValue, and MakeMosaic takes its cell colours from GetPixAvg. Functions that can
 * refuse do so with a nonzero code before the first pixel is written.
 */
#include "reference.h"

namespace ref {
namespace {

// Rows are packed without padding, and the index counts pixels, not bytes. The coordinates are not
// tested here, so callers bound them first with Inside or ClipRect.
uint16_t Get16(const _KQBMP* bmp, int64_t x, int64_t y) {
  return reinterpret_cast<const uint16_t*>(bmp->pBits)[y * bmp->dwWidth + x];
}
void Set16(_KQBMP* bmp, int64_t x, int64_t y, uint16_t v) {
  reinterpret_cast<uint16_t*>(bmp->pBits)[y * bmp->dwWidth + x] = v;
}
bool Inside(const _KQBMP* bmp, int64_t x, int64_t y) {
  return x >= 0 && y >= 0 && x < static_cast<int64_t>(bmp->dwWidth) && y < static_cast<int64_t>(bmp->dwHeight);
}

struct Clip {
  int64_t dstX, dstY, srcX, srcY, width, height;
};

uint32_t ClipRect(const _KQBMP* dst, const _KQBMP* src, int dstX, int dstY, int srcX, int srcY, int width, int height,
                  Clip* c) {
  c->dstX = dstX;
  c->dstY = dstY;
  c->srcX = srcX;
  c->srcY = srcY;
  c->width = width;
  c->height = height;
  // A size of 0 by 0 stands for the whole source, while a single zero leaves an empty rectangle.
  if (c->width == 0 && c->height == 0) {
    c->width = src->dwWidth;
    c->height = src->dwHeight;
  }
  // The cut-off part moves the source start along: dstX -3, width 10 and srcX 0 become 0, 7 and 3.
  // dstX is cleared last because both sums use it.
  if (c->dstX < 0) {
    c->width += c->dstX;
    c->srcX -= c->dstX;
    c->dstX = 0;
  } else if (c->dstX > dst->dwWidth) {
    return 0x01000002;
  }
  if (c->dstY < 0) {
    c->height += c->dstY;
    c->srcY -= c->dstY;
    c->dstY = 0;
  } else if (c->dstY > dst->dwHeight) {
    return 0x01000002;
  }
  // Tested before the far edges are cut: dstX -10 with width 4 gives -6 and is refused, while dstX
  // -4 gives 0 and succeeds without drawing.
  if (c->width < 0 || c->height < 0) return 0x01000002;
  if (c->dstX + c->width > dst->dwWidth) c->width = dst->dwWidth - c->dstX;
  if (c->dstY + c->height > dst->dwHeight) c->height = dst->dwHeight - c->dstY;
  return 0;
}

}  // namespace

uint16_t PaletteColour(const _KQPALETTE* palette, uint8_t index) {
  return index < palette->nCount ? palette->pEntries[index] : 0;
}

// Works on 5 bits per channel scaled to 0..248, so the lowest green bit is dropped on the way in:
// with delta 0, 0xFFFF becomes 0xFFDF. Packing keeps 6 green bits, so delta 4 turns 0x0000 into
// 0x0020.
uint16_t SetPixelValue(uint16_t pixel, int delta) {
  int channel[3] = {(pixel >> 8) & 0xF8, ((pixel >> 6) & 0x1F) << 3, (pixel & 0x1F) << 3};
  for (int& c : channel) {
    c += delta;
    if (delta > 0 && c > 255) c = 255;
    if (delta <= 0 && c < 0) c = 0;
  }
  return static_cast<uint16_t>(((channel[0] & 0xF8) << 8) | ((channel[1] & 0xFC) << 3) | (channel[2] >> 3));
}

uint32_t Blit(_KQBMP* dst, int dstX, int dstY, const _KQBMP* src, int srcX, int srcY, int width, int height, int useKey,
              uint16_t key, const _KQPALETTE* palette) {
  if (dst == nullptr) return 0x1000000b;
  if (!dst->bValid || !src->bValid) return 0x1000000f;
  Clip c;
  if (const uint32_t r = ClipRect(dst, src, dstX, dstY, srcX, srcY, width, height, &c)) return r;
  const int d = dst->wBitCount, s = src->wBitCount;
  if (!((d == 16 && s == 16) || (d == 8 && s == 8) || (d == 16 && s == 8))) return 0x10000015;
  // A plain 8-bit copy moves indices and needs no palette; turning them into colours or comparing
  // them with the key does.
  if (s == 8 && (d == 16 || useKey) && palette == nullptr) return 0x10000014;
  for (int64_t j = 0; j < c.height; ++j) {
    for (int64_t i = 0; i < c.width; ++i) {
      const int64_t sx = c.srcX + i, sy = c.srcY + j;
      if (!Inside(src, sx, sy)) continue;
      if (d == 8) {
        const uint8_t index = src->pBits[sy * src->dwWidth + sx];
        if (useKey && PaletteColour(palette, index) == key) continue;
        dst->pBits[(c.dstY + j) * dst->dwWidth + c.dstX + i] = index;
        continue;
      }
      const uint16_t v = s == 8 ? PaletteColour(palette, src->pBits[sy * src->dwWidth + sx]) : Get16(src, sx, sy);
      if (useKey && v == key) continue;
      Set16(dst, c.dstX + i, c.dstY + j, v);
    }
  }
  return 0;
}

uint32_t SemiBlit(_KQBMP* dst, int dstX, int dstY, const _KQBMP* src, int srcX, int srcY, int width, int height,
                  uint16_t mask, int useKey, uint16_t key, const _KQPALETTE* palette) {
  if (dst == nullptr) return 0x1000000b;
  if (!dst->bValid || !src->bValid) return 0x1000000f;
  Clip c;
  if (const uint32_t r = ClipRect(dst, src, dstX, dstY, srcX, srcY, width, height, &c)) return r;
  const int d = dst->wBitCount, s = src->wBitCount;
  if (d == 8 && s == 8) return 0;
  if (!(d == 16 && (s == 16 || s == 8))) return 0x10000015;
  if (s == 8 && palette == nullptr) return 0x10000014;
  for (int64_t j = 0; j < c.height; ++j) {
    for (int64_t i = 0; i < c.width; ++i) {
      const int64_t sx = c.srcX + i, sy = c.srcY + j;
      if (!Inside(src, sx, sy)) continue;
      const uint16_t v = s == 8 ? PaletteColour(palette, src->pBits[sy * src->dwWidth + sx]) : Get16(src, sx, sy);
      if (useKey && v == key) continue;
      const uint16_t old = Get16(dst, c.dstX + i, c.dstY + j);
      // The old pixel keeps the bits in 0x9492, and the mask picks those taken from the source:
      // old 0xFFFF, source 0xF800 and mask 0x6B6D give 0xFC92.
      Set16(dst, c.dstX + i, c.dstY + j, static_cast<uint16_t>((old & 0x9492) | (v & mask)));
    }
  }
  return 0;
}

void FadeImage(_KQBMP* bmp, int16_t amount, int useKey, uint16_t key) {
  auto* p = reinterpret_cast<uint16_t*>(bmp->pBits);
  for (uint32_t i = 0; i < bmp->dwSize / 2; ++i)
    if (!(useKey && p[i] == key)) p[i] = SetPixelValue(p[i], amount);
}

uint16_t GetPixAvg(const _KQBMP* bmp, int x, int y, int width, int height) {
  uint64_t r = 0, g = 0, b = 0;
  for (int64_t i = 0; i < width; ++i) {
    for (int64_t j = 0; j < height; ++j) {
      if (!Inside(bmp, x + i, y + j)) continue;
      const uint16_t p = Get16(bmp, x + i, y + j);
      r += (p >> 8) & 0xFF;
      g += (p >> 3) & 0xFF;
      b += (p & 0x1F) * 8;
    }
  }
  // Divides by the full cell, so pixels outside the bitmap weigh in as black, and width and height
  // must not be 0. A white 2x2 cell half outside gives 510 / 4 = 127 in red, stored as 0x78.
  const uint64_t n = static_cast<uint64_t>(width) * height;
  r = (r / n) & 0xFF;
  g = (g / n) & 0xFF;
  b = (b / n) & 0xFF;
  return static_cast<uint16_t>(((r & 0xF8) << 8) | ((g & 0xFC) << 3) | (b >> 3));
}

uint32_t MakeMosaic(_KQBMP* bmp, uint8_t level) {
  if (!bmp->bValid) return 0x1000000f;
  if (level >= 7) return 0x10000000;
  static const int kCell[7] = {2, 4, 8, 16, 20, 40, 80};
  const int b = kCell[level];
  const uint64_t cells = static_cast<uint64_t>(bmp->dwWidth) * bmp->dwHeight / (b * b);
  int64_t x = 0, y = 0;
  for (uint64_t n = 0; n < cells; ++n) {
    const uint16_t c = GetPixAvg(bmp, static_cast<int>(x), static_cast<int>(y), b, b);
    for (int i = 0; i < b; ++i)
      for (int j = 0; j < b; ++j)
        if (Inside(bmp, x + i, y + j)) Set16(bmp, x + i, y + j, c);
    // The signed cast matters when the bitmap is narrower than a cell: the limit goes negative and
    // the next cell starts a new row.
    if (x >= static_cast<int64_t>(bmp->dwWidth) - b) {
      x = 0;
      y += b;
    } else {
      x += b;
    }
  }
  return 0;
}

void DrawLine(_KQBMP* bmp, int x1, int y1, int x2, int y2, uint16_t colour) {
  const int dx = x2 - x1, dy = y2 - y1;
  // Integer division gives 0 when the line is wider than it is tall, and then x is stepped; a
  // 45-degree line steps y. A single point lands in the other branch, whose loop runs zero times,
  // so there is no division by a zero dy.
  if (dx != 0 && dy / dx == 0) {
    int xs = x1 < x2 ? x1 : x2, ys = x1 < x2 ? y1 : y2, xe = x1 < x2 ? x2 : x1;
    if (xs < 0) xs = 0;
    if (xe > static_cast<int>(bmp->dwWidth)) xe = static_cast<int>(bmp->dwWidth);
    for (int t = 0; t < xe - xs; ++t) {
      const float r = static_cast<float>(dy) * static_cast<float>(t) / static_cast<float>(dx);
      if (Inside(bmp, xs + t, ys + static_cast<int>(r))) Set16(bmp, xs + t, ys + static_cast<int>(r), colour);
    }
  } else {
    int ys = y1 < y2 ? y1 : y2, xs = y1 < y2 ? x1 : x2, ye = y1 < y2 ? y2 : y1;
    if (ys < 0) ys = 0;
    if (ye > static_cast<int>(bmp->dwHeight)) ye = static_cast<int>(bmp->dwHeight);
    for (int t = 0; t < ye - ys; ++t) {
      const float c = static_cast<float>(dx) * static_cast<float>(t) / static_cast<float>(dy);
      if (Inside(bmp, xs + static_cast<int>(c), ys + t)) Set16(bmp, xs + static_cast<int>(c), ys + t, colour);
    }
  }
}

uint32_t KQBlit(std::vector<uint16_t>* frame, int width, int height, const _KQBMP* bmp, int srcX, int srcY, int right,
                int bottom, uint32_t key, const Presentation& how) {
  if (!bmp->bValid) return 0x1000000f;
  int64_t r = right, b = bottom;
  // A zero in either value replaces both. A srcX of -20 shifts the picture 20 columns right and
  // lowers the limit by 20.
  if (right == 0 || bottom == 0) {
    r = static_cast<int64_t>(bmp->dwWidth) + srcX;
    b = static_cast<int64_t>(bmp->dwHeight) + srcY;
  }
  if (r > width || b > height) return 0x1000000f;
  const bool keyed = key != 0x10000000;
  // The key holds red in its lowest byte: 0x0000FF becomes 0xF800.
  const uint16_t key16 =
      static_cast<uint16_t>(((key & 0xFF) >> 3) << 11 | (((key >> 8) & 0xFF) >> 2) << 5 | ((key >> 16) & 0xFF) >> 3);
  if (bmp->wBitCount == 8 && how.palette == nullptr) return 0x10000014;
  if (bmp->wBitCount != 8 && bmp->wBitCount != 16) return 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int64_t bx = static_cast<int64_t>(srcX) + x, by = static_cast<int64_t>(srcY) + y;
      if (!Inside(bmp, bx, by)) continue;
      uint16_t v =
          bmp->wBitCount == 16 ? Get16(bmp, bx, by) : PaletteColour(how.palette, bmp->pBits[by * bmp->dwWidth + bx]);
      // Compared before the brightness shift, since a shifted pixel might no longer match the key.
      if (keyed && v == key16) continue;
      if (how.brightnessOn) v = SetPixelValue(v, how.brightness);
      (*frame)[static_cast<size_t>(y) * width + x] = v;
    }
  }
  return 0;
}

}  // namespace ref
