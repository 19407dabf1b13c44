// In-place effects on one bitmap: fill, line, brightness fade, mosaic.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "bitmap_internal.h"
#include "kqlib.h"
#include "pixel_rows.h"

namespace {

// Tests both bounds in signed 64 bits, so a negative or too large position is dropped, not
// wrapped. DrawLine clips only the axis it walks and leaves the other one to this test.
inline void Plot(_KQBMP* bmp, int64_t column, int64_t row, uint16_t colour) {
  if (column >= 0 && column < static_cast<int64_t>(bmp->dwWidth) && row >= 0 &&
      row < static_cast<int64_t>(bmp->dwHeight))
    kqlib::Row16(bmp, static_cast<uint64_t>(row))[column] = colour;
}

// `count` must not be zero; GetPixAvg ensures it by refusing empty sizes. The three averages are
// packed with red in the low byte, as KQ24RGB16Short is given them throughout.
inline uint16_t AverageColour(uint64_t red, uint64_t green, uint64_t blue, uint64_t count) {
  const uint32_t r = static_cast<uint32_t>(red / count) & 0xFF;
  const uint32_t g = static_cast<uint32_t>(green / count) & 0xFF;
  const uint32_t b = static_cast<uint32_t>(blue / count) & 0xFF;
  return CKQBitmapProc::KQ24RGB16Short(r | g << 8 | b << 16, 6);
}

// Mosaic of a bitmap that the cells tile exactly. Cells of 2 x 2 go row pair
// by row pair and cells of 8 x 8 band by band, each in one kernel; other
// sizes are summed column-wise over a band of `cell` rows first (16 bits
// suffice: at most 80 x 255), then across each cell, and the band's filled
// row is built once and copied to all of its rows.
void MosaicTiled(_KQBMP* bmp, uint32_t cell) {
  if (cell == 2) {
    for (uint32_t y = 0; y < bmp->dwHeight; y += 2)
      kqlib::rows::MosaicPairs(kqlib::Row16(bmp, y), kqlib::Row16(bmp, y + 1), bmp->dwWidth);
    return;
  }
  if (cell == 8) {
    for (uint32_t y = 0; y < bmp->dwHeight; y += 8)
      kqlib::rows::Mosaic8(kqlib::Row16(bmp, y), bmp->dwWidth, bmp->dwWidth);
    return;
  }
  constexpr uint32_t kChunk = 256;
  // The largest multiple of `cell` within kChunk, so no cell straddles two chunks: 80 gives 240,
  // 16 gives 256. As the width is a multiple of `cell` too, `n` below is always whole cells.
  const uint32_t chunk = cell * (kChunk / cell);
  const uint32_t area = cell * cell;
  // Cells of 4 and 16 have areas 16 and 256 and shift by 4 and 8; 20, 40 and 80 must divide, and
  // `shift` goes unused.
  const bool powerOfTwo = (area & (area - 1)) == 0;
  int shift = 0;
  while ((1u << shift) < area) ++shift;
  uint16_t sumR[kChunk], sumG[kChunk], sumB[kChunk], row[kChunk];
  for (uint32_t y0 = 0; y0 < bmp->dwHeight; y0 += cell) {
    for (uint32_t c0 = 0; c0 < bmp->dwWidth; c0 += chunk) {
      const uint32_t n = std::min(chunk, bmp->dwWidth - c0);
      kqlib::rows::SumColumns(kqlib::Row16(bmp, y0) + c0, bmp->dwWidth, cell, n, sumR, sumG, sumB);
      for (uint32_t x = 0; x < n; x += cell) {
        uint32_t red = 0, green = 0, blue = 0;
        for (uint32_t i = 0; i < cell; ++i) {
          red += sumR[x + i];
          green += sumG[x + i];
          blue += sumB[x + i];
        }
        if (powerOfTwo) {
          red >>= shift;
          green >>= shift;
          blue >>= shift;
        } else {
          red /= area;
          green /= area;
          blue /= area;
        }
        const uint16_t colour = CKQBitmapProc::KQ24RGB16Short(red | green << 8 | blue << 16, 6);
        for (uint32_t i = 0; i < cell; ++i) row[x + i] = colour;
      }
      // Written only after the whole band of this chunk has been summed, since source and result
      // share the same memory.
      for (uint32_t r = 0; r < cell; ++r) std::memcpy(kqlib::Row16(bmp, y0 + r) + c0, row, n * 2);
    }
  }
}

}  // namespace

// Clips the rectangle to the bitmap and fills it row by row. Bitmaps of other depths are left
// untouched and still report KQ_OK.
uint32_t CKQBitmapProc::FillBitmap(_KQBMP* bmp, uint32_t x, uint32_t y, uint32_t width, uint32_t height,
                                   uint16_t colour) {
  if (bmp == nullptr || !kqlib::HasPixels(bmp)) return KQERR_FORMAT;
  if (bmp->wBitCount != 16) return KQ_OK;
  // Added in 64 bits, so a huge width or height reaches the bitmap's edge instead of wrapping to a
  // small number.
  const uint64_t right = std::min<uint64_t>(static_cast<uint64_t>(x) + width, bmp->dwWidth);
  const uint64_t bottom = std::min<uint64_t>(static_cast<uint64_t>(y) + height, bmp->dwHeight);
  // Needed because `right - x` is unsigned: a start beyond the edge would become an enormous
  // count. Rows need no such test, as the loop simply does not run.
  if (x >= right) return KQ_OK;
  for (uint64_t row = y; row < bottom; ++row) kqlib::rows::Fill16(kqlib::Row16(bmp, row) + x, right - x, colour);
  return KQ_OK;
}

// Steps one pixel at a time along the longer axis and derives the other coordinate from the slope.
// The end with the larger coordinate on that axis is not drawn: (0,0) to (4,2) plots (0,0), (1,0),
// (2,1) and (3,1).
uint32_t CKQBitmapProc::DrawLine(_KQBMP* bmp, int x1, int y1, int x2, int y2, uint16_t colour) {
  if (bmp == nullptr || !kqlib::Is16(bmp)) return KQ_OK;
  const int64_t dx = static_cast<int64_t>(x2) - x1;
  const int64_t dy = static_cast<int64_t>(y2) - y1;
  // The integer quotient is 0 exactly when |dy| < |dx|, so this branch walks columns. Vertical and
  // 45 degree lines walk rows.
  if (dx != 0 && dy / dx == 0) {
    int64_t xs = x1 < x2 ? x1 : x2;
    const int64_t ys = x1 < x2 ? y1 : y2;
    int64_t xe = x1 < x2 ? x2 : x1;
    if (xs < 0) xs = 0;
    if (xe > static_cast<int64_t>(bmp->dwWidth)) xe = bmp->dwWidth;
    for (int64_t t = 0; t < xe - xs; ++t) {
      const float r = static_cast<float>(dy) * static_cast<float>(t) / static_cast<float>(dx);
      Plot(bmp, xs + t, ys + static_cast<int64_t>(std::trunc(r)), colour);
    }
  } else {
    int64_t ys = y1 < y2 ? y1 : y2;
    const int64_t xs = y1 < y2 ? x1 : x2;
    int64_t ye = y1 < y2 ? y2 : y1;
    if (ys < 0) ys = 0;
    if (ye > static_cast<int64_t>(bmp->dwHeight)) ye = bmp->dwHeight;
    // With `dy` 0 both ends lie on one row and the loop does not run, so the division is never by
    // zero; a line whose ends coincide draws nothing.
    for (int64_t t = 0; t < ye - ys; ++t) {
      const float c = static_cast<float>(dx) * static_cast<float>(t) / static_cast<float>(dy);
      Plot(bmp, xs + static_cast<int64_t>(std::trunc(c)), ys + t, colour);
    }
  }
  return KQ_OK;
}

// Treats the pixels as one run of dwSize / 2, not row by row, so dwSize must match the buffer.
// Source and destination are the same, which the kernel allows.
uint32_t CKQBitmapProc::FadeImage(_KQBMP* bmp, int16_t amount, int useKey, uint16_t key) {
  if (bmp == nullptr || bmp->wBitCount != 16) return KQERR_NOT_16BIT;
  if (!kqlib::HasPixels(bmp)) return KQERR_FORMAT;
  auto* pixels = reinterpret_cast<uint16_t*>(bmp->pBits);
  kqlib::rows::Brighten16(pixels, pixels, bmp->dwSize / 2, amount, useKey != 0, key);
  return KQ_OK;
}

// Sums only the part inside the bitmap but divides by the full requested area, so whatever lies
// outside weighs in as black.
uint16_t CKQBitmapProc::GetPixAvg(_KQBMP* bmp, int x, int y, int width, int height) {
  if (bmp == nullptr || !kqlib::Is16(bmp) || width <= 0 || height <= 0) return 0;
  const int64_t left = std::max<int64_t>(x, 0);
  const int64_t top = std::max<int64_t>(y, 0);
  const int64_t right = std::min<int64_t>(static_cast<int64_t>(x) + width, bmp->dwWidth);
  const int64_t bottom = std::min<int64_t>(static_cast<int64_t>(y) + height, bmp->dwHeight);
  uint64_t red = 0, green = 0, blue = 0;
  for (int64_t row = top; row < bottom; ++row) {
    const uint16_t* p = kqlib::Row16(bmp, static_cast<uint64_t>(row));
    for (int64_t column = left; column < right; ++column) {
      // These are bit windows, not pure channels: the red one also holds the top three green bits.
      // SumColumns and MosaicPairs use the same windows, and must, for every path to give the same
      // colour.
      red += (p[column] >> 8) & 0xFF;
      green += (p[column] >> 3) & 0xFF;
      blue += (p[column] & 0x1F) * 8;
    }
  }
  return AverageColour(red, green, blue, static_cast<uint64_t>(width) * static_cast<uint64_t>(height));
}

uint32_t CKQBitmapProc::MakeMosaic(_KQBMP* bmp, uint8_t level) {
  if (bmp == nullptr || !kqlib::HasPixels(bmp)) return KQERR_FORMAT;
  if (level >= 7) return KQERR_FAILED;
  if (bmp->wBitCount != 16) return KQ_OK;
  // Levels 0 to 3 give cells of 2, 4, 8 and 16, levels 4 to 6 give 20, 40 and 80. The 16-bit
  // column sums in MosaicTiled depend on 80 being the largest.
  const uint32_t cell = level < 4 ? 2u << level : 10u * (2u << (level - 4));
  const int64_t width = bmp->dwWidth;
  if (bmp->dwWidth % cell == 0 && bmp->dwHeight % cell == 0) {
    MosaicTiled(bmp, cell);
    return KQ_OK;
  }
  // Cells that do not tile the bitmap: the same walk, each cell cut to the bitmap.
  const uint64_t cells = (static_cast<uint64_t>(bmp->dwWidth) * bmp->dwHeight) / (cell * cell);
  int64_t x = 0, y = 0;
  for (uint64_t i = 0; i < cells; ++i) {
    const int c = static_cast<int>(cell);
    const uint16_t colour = GetPixAvg(bmp, static_cast<int>(x), static_cast<int>(y), c, c);
    FillBitmap(bmp, static_cast<uint32_t>(x), static_cast<uint32_t>(y), cell, cell, colour);
    // The cell that reaches the right edge ends the row: at width 5 and cell 2, x runs 0, 2, 4 and
    // then wraps, since 4 >= 3.
    if (x >= width - c) {
      x = 0;
      y += c;
    } else {
      x += c;
    }
  }
  return KQ_OK;
}
