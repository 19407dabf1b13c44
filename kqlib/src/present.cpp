// Presenting a bitmap on the display and the two whole-display effects.
#include <algorithm>
#include <cstdint>

#include "bitmap_internal.h"
#include "current_palette.h"
#include "kqlib.h"
#include "pixel_rows.h"
#include "platform/display.h"
#include "platform/system.h"
#include "present_internal.h"
#include "simd_level.h"

namespace {

using kqlib::Look;
using kqlib::Surface;

// The display rectangle [x0, x1) x [y0, y1) that has bitmap pixels under it;
// display (x, y) shows bitmap (srcX + x, srcY + y).
struct Placement {
  // Present clips these so that srcX + x and srcY + y fall inside the bitmap throughout the
  // rectangle; the drawing functions index without further checks.
  int64_t srcX, srcY, x0, x1, y0, y1;
};

// Writes one run of a display row. With an x pitch of 2 the pixels are adjacent and a row kernel
// takes them all; any other pitch is stepped pixel by pixel with the same result.
void WritePixels(const Surface& s, int64_t x, int64_t y, const uint16_t* src, size_t n, const Look& look) {
  if (s.xPitch == 2) {
    uint16_t* d = s.At(x, y);
    // Brightness is tested first because its kernel also handles the key; the keyed copy alone
    // would lose the brightening.
    if (look.bright) {
      kqlib::rows::Brighten16(d, src, n, look.delta, look.keyed, look.key);
    } else if (look.keyed) {
      kqlib::rows::CopyKeyed16(d, src, n, look.key);
    } else {
      kqlib::rows::Copy16(d, src, n);
    }
    return;
  }
  for (size_t i = 0; i < n; ++i) {
    uint16_t v = src[i];
    // Compared before brightening, as in Brighten16, so the key always refers to the bitmap's own
    // colour.
    if (look.keyed && v == look.key) continue;
    if (look.bright) v = CKQBitmapProc::SetPixelValue(v, look.delta);
    *s.At(x + static_cast<int64_t>(i), y) = v;
  }
}

// Display memory whose columns are contiguous (y pitch +-2 bytes), as on a
// rotated display: whole tiles through the vector unit, the rest pixel by pixel.
void DrawColumns16(const Surface& s, const _KQBMP* bmp, const Placement& p, const Look& look) {
  // Rounds the row count down to a multiple of 8, as the tile kernel requires: rows 3 to 23 give
  // 19, leaving four rows for the loop below.
  const int64_t tileY1 = p.y0 + (p.y1 - p.y0) / 8 * 8;
  auto source = [&](int64_t x, int64_t y) { return kqlib::Row16(bmp, static_cast<uint64_t>(p.srcY + y)) + p.srcX + x; };
  int64_t tileX1 = p.x0;
  if (p.y0 < tileY1) {
    tileX1 = kqlib::ActiveKernels().drawColumnTiles(s, source(p.x0, p.y0), bmp->dwWidth, p.x0, p.x1, p.y0, tileY1,
                                                    look);
  }
  for (int64_t y = p.y0; y < p.y1; ++y) {
    // Tiled rows resume at the first column the kernel did not draw, leftover rows start at the
    // left edge. With no tiles at all, tileX1 is still x0 and this loop draws everything.
    const int64_t from = y < tileY1 ? tileX1 : p.x0;
    if (from < p.x1) WritePixels(s, from, y, source(from, y), static_cast<size_t>(p.x1 - from), look);
  }
}

void Draw16(const Surface& s, const _KQBMP* bmp, const Placement& p, const Look& look) {
  const size_t n = static_cast<size_t>(p.x1 - p.x0);
  if (s.yPitch == 2 || s.yPitch == -2) {
    DrawColumns16(s, bmp, p, look);
    return;
  }
  // Bitmap rows and display rows both contiguous and back to back: one run.
  if (s.xPitch == 2 && s.yPitch == static_cast<int64_t>(n) * 2 && bmp->dwWidth == n && p.srcX + p.x0 == 0) {
    const uint16_t* first = kqlib::Row16(bmp, static_cast<uint64_t>(p.srcY + p.y0));
    // One kernel call covers all rows, which is valid only because neither side has a gap between
    // rows. A negative y pitch, as on a flipped display, fails the test above and goes row by row.
    WritePixels(s, p.x0, p.y0, first, n * static_cast<size_t>(p.y1 - p.y0), look);
    return;
  }
  for (int64_t y = p.y0; y < p.y1; ++y)
    WritePixels(s, p.x0, y, kqlib::Row16(bmp, static_cast<uint64_t>(p.srcY + y)) + p.srcX + p.x0, n, look);
}

// Looks colours up into a small stack buffer and hands them to WritePixels, so key and brightness
// work on palette colours exactly as for 16-bit bitmaps.
void Draw8(const Surface& s, const _KQBMP* bmp, const Placement& p, const Look& look, const uint16_t* table) {
  constexpr int64_t kChunk = 256;
  uint16_t colours[kChunk];
  for (int64_t y = p.y0; y < p.y1; ++y) {
    const uint8_t* row = kqlib::Row8(bmp, static_cast<uint64_t>(p.srcY + y)) + p.srcX;
    for (int64_t x = p.x0; x < p.x1; x += kChunk) {
      const size_t n = static_cast<size_t>(std::min(kChunk, p.x1 - x));
      kqlib::rows::Index8(colours, row + x, n, table);
      WritePixels(s, x, y, colours, n, look);
    }
  }
}

}  // namespace

namespace kqlib {

// `table` must agree with the bitmap's depth, as nothing here checks it. A negative source offset
// moves the picture right or down: srcX -10 with a 100 wide bitmap on a 240 wide display covers
// columns 10 to 109.
void Present(const Surface& surface, const _KQBMP* bmp, int srcX, int srcY, const Look& look, const uint16_t* table) {
  Placement p;
  p.srcX = srcX;
  p.srcY = srcY;
  p.x0 = std::max<int64_t>(0, -p.srcX);
  p.x1 = std::min<int64_t>(surface.width, static_cast<int64_t>(bmp->dwWidth) - p.srcX);
  p.y0 = std::max<int64_t>(0, -p.srcY);
  p.y1 = std::min<int64_t>(surface.height, static_cast<int64_t>(bmp->dwHeight) - p.srcY);
  if (p.x0 >= p.x1 || p.y0 >= p.y1) return;
  if (table == nullptr) {
    Draw16(surface, bmp, p, look);
  } else {
    Draw8(surface, bmp, p, look, table);
  }
}

}  // namespace kqlib

uint32_t CKQLib::KQBlit(_KQBMP* bitmap, int srcX, int srcY, int right, int bottom, uint32_t key) {
  if (bitmap == nullptr) return KQERR_NO_BITMAP;
  if (m_bInitialized == 0) return KQERR_NOT_INIT;
  if (!kqlib::HasPixels(bitmap)) return KQERR_FORMAT;
  int64_t r = right, b = bottom;
  // A zero in either one replaces both by the bitmap's size plus the offset.
  if (right == 0 || bottom == 0) {
    r = static_cast<int64_t>(bitmap->dwWidth) + srcX;
    b = static_cast<int64_t>(bitmap->dwHeight) + srcY;
  }
  const int64_t width = m_displayProps.width, height = m_displayProps.height;
  // The limits only decide whether to draw; the area itself comes from the clipping in Present. On
  // a 240 wide display, a 240 wide bitmap with srcX 1 and `right` 0 gives 241 and is refused.
  if (r > width || b > height) return KQERR_FORMAT;
  if (bitmap->wBitCount != 16 && bitmap->wBitCount != 8) return KQ_OK;

  // The key arrives as a 24-bit colour and is reduced to 16 bits to be comparable with pixels.
  // kNoColourKey is tested on the full value, before that reduction.
  Look look{key != kNoColourKey, CKQBitmapProc::KQ24RGB16Short(key, 6), m_bBrightnessOn != 0, m_nBrightness};
  const uint16_t* table = nullptr;
  if (bitmap->wBitCount == 8) {
    table = kqlib::CurrentPaletteTable();
    // Must return before BeginDraw, since leaving after it would skip the matching EndDraw.
    if (table == nullptr) return KQERR_NO_PALETTE;
  }
  auto* base = static_cast<uint8_t*>(platform::display::BeginDraw());
  if (base == nullptr) return KQ_OK;
  const Surface surface{base, m_displayProps.xPitch, m_displayProps.yPitch, width, height};
  kqlib::Present(surface, bitmap, srcX, srcY, look, table);
  platform::display::EndDraw();
  return KQ_OK;
}

uint32_t CKQLib::KQClearScreen(int16_t colour) {
  if (m_bInitialized == 0) return KQERR_NOT_INIT;
  if (m_displayProps.bitsPerPixel != 16) {
    platform::MessageBoxW(L"Not supported currently.");
    return KQ_OK;
  }
  auto* base = static_cast<uint8_t*>(platform::display::BeginDraw());
  if (base == nullptr) return KQ_OK;
  // Goes through At for each pixel, so it works for any pitch, including rotated or flipped
  // displays.
  const Surface s{base, m_displayProps.xPitch, m_displayProps.yPitch, m_displayProps.width, m_displayProps.height};
  for (int64_t y = 0; y < static_cast<int64_t>(m_displayProps.height); ++y)
    for (int64_t x = 0; x < static_cast<int64_t>(m_displayProps.width); ++x)
      *s.At(x, y) = static_cast<uint16_t>(colour);
  platform::display::EndDraw();
  return KQ_OK;
}

// The fade walks a fixed 240 x 320, cut to the display if it were smaller.
uint32_t CKQLib::KQFade(int steps, int delayArg, uint8_t mode) {
  if (steps <= 0) return KQ_OK;
  int64_t delay = delayArg;
  // Each step draws and then waits. When BeginDraw yields no memory the step still waits, so the
  // timing stays the same.
  for (int step = 0; step < steps; ++step) {
    auto* base = static_cast<uint8_t*>(platform::display::BeginDraw());
    if (base != nullptr) {
      const Surface s{base, m_displayProps.xPitch, m_displayProps.yPitch, m_displayProps.width, m_displayProps.height};
      const int64_t rows = std::min<int64_t>(320, m_displayProps.height);
      const int64_t columns = std::min<int64_t>(240, m_displayProps.width);
      // Other modes change no pixels and only spend the time.
      if (mode == 2) {
        for (int64_t y = 0; y < rows; ++y) {
          for (int64_t x = 0; x < columns; ++x) {
            // Each step takes 0x0820 off the value, 0xFFFF becoming 0xF7DF. Anything smaller goes
            // straight to 0, as the subtraction would otherwise wrap to a bright colour.
            uint16_t* pixel = s.At(x, y);
            *pixel = *pixel < 0x0820 ? 0 : static_cast<uint16_t>(*pixel - 0x0820);
          }
        }
      }
      platform::display::EndDraw();
    }
    // The wait shrinks by 20 a step: 50 gives 50, 30, 10 and then 0. Without the clamp a negative
    // delay would turn into a huge unsigned one.
    platform::Sleep(delay < 0 ? 0 : static_cast<uint32_t>(delay));
    delay -= 20;
  }
  return KQ_OK;
}
