// Rectangle copies between bitmaps: the keyed blit and the semi-transparent merge.
#include <algorithm>
#include <cstdint>

#include "bitmap_internal.h"
#include "current_palette.h"
#include "kqlib.h"
#include "pixel_rows.h"
#include "row_kernels.h"
#include "simd_level.h"

namespace {

// The drawn rectangle after clipping, with the part of it that has source
// pixels: rows [firstRow, endRow) and columns [firstCol, endCol) of it.
struct Area {
  // Origins after the target clip. srcX and srcY may still be negative; adding firstCol or
  // firstRow brings them to zero or above.
  int64_t dstX, dstY, srcX, srcY;
  int64_t firstCol, endCol, firstRow, endRow;
};

// Clips against the target first, moving the source origin along, and then narrows the ranges to
// the source. After KQ_OK every index inside the ranges is valid in both bitmaps, but the ranges
// may be empty.
uint32_t ClipArea(const _KQBMP* dst, const _KQBMP* src, int dstXArg, int dstYArg, int srcXArg, int srcYArg,
                  int widthArg, int heightArg, Area* area) {
  int64_t dstX = dstXArg, dstY = dstYArg, srcX = srcXArg, srcY = srcYArg, width = widthArg, height = heightArg;
  // Only when both sizes are zero do they mean the whole source; a single zero gives an empty
  // rectangle.
  if (width == 0 && height == 0) {
    width = src->dwWidth;
    height = src->dwHeight;
  }
  // A target X of -10 with width 50 and source X 0 becomes target 0, width 40, source 10.
  if (dstX < 0) {
    width += dstX;
    srcX -= dstX;
    dstX = 0;
  } else if (dstX > static_cast<int64_t>(dst->dwWidth)) {
    return KQ_INFO_OUTSIDE;
  }
  if (dstY < 0) {
    height += dstY;
    srcY -= dstY;
    dstY = 0;
  } else if (dstY > static_cast<int64_t>(dst->dwHeight)) {
    return KQ_INFO_OUTSIDE;
  }
  // A negative size is either passed in or left over when the rectangle ends before the target's
  // left or top edge.
  if (width < 0 || height < 0) return KQ_INFO_OUTSIDE;
  width = std::min<int64_t>(width, static_cast<int64_t>(dst->dwWidth) - dstX);
  height = std::min<int64_t>(height, static_cast<int64_t>(dst->dwHeight) - dstY);
  // Source pixels outside the source are skipped.
  area->dstX = dstX;
  area->dstY = dstY;
  area->srcX = srcX;
  area->srcY = srcY;
  // A source X of -5 makes the first five columns sourceless, so drawing starts at column 5 and
  // the target pixels before it stay untouched.
  area->firstCol = std::max<int64_t>(0, -srcX);
  area->endCol = std::min<int64_t>(width, static_cast<int64_t>(src->dwWidth) - srcX);
  area->firstRow = std::max<int64_t>(0, -srcY);
  area->endRow = std::min<int64_t>(height, static_cast<int64_t>(src->dwHeight) - srcY);
  return KQ_OK;
}

// Compares half-open byte ranges, so buffers that merely touch do not count as shared. Both
// records need pixel memory, which HasPixels has established for the callers.
bool SharesMemory(const _KQBMP* a, const _KQBMP* b) {
  const uint8_t* aEnd = a->pBits + a->dwSize;
  const uint8_t* bEnd = b->pBits + b->dwSize;
  return a->pBits < bEnd && b->pBits < aEnd;
}

// kCopy replaces the target pixel; kSemi combines some bits of the old pixel with the masked bits
// of the new one.
enum class Op { kCopy, kSemi };

// Pixel by pixel in row order, for a bitmap drawn onto itself, where the
// order of reads and writes shows.
void DrawPixelwise(Op op, _KQBMP* dst, _KQBMP* src, const Area& a, const uint16_t* table, uint16_t mask, int useKey,
                   uint16_t key) {
  // Copying a row A B C onto itself one column to the right gives A A A, because each read sees
  // the pixel just written. Rows always run downwards and columns rightwards.
  for (int64_t j = a.firstRow; j < a.endRow; ++j) {
    for (int64_t i = a.firstCol; i < a.endCol; ++i) {
      const uint64_t s = static_cast<uint64_t>(a.srcY + j) * src->dwWidth + static_cast<uint64_t>(a.srcX + i);
      const uint64_t d = static_cast<uint64_t>(a.dstY + j) * dst->dwWidth + static_cast<uint64_t>(a.dstX + i);
      if (dst->wBitCount == 8) {
        const uint8_t index = src->pBits[s];
        // An 8-bit target stores the index, yet the key is a colour, so the index is looked up for
        // the test. Without a key the table may be null and is not touched.
        if (useKey == 0 || table[index] != key) dst->pBits[d] = index;
        continue;
      }
      const uint16_t colour = src->wBitCount == 8 ? table[src->pBits[s]] : reinterpret_cast<uint16_t*>(src->pBits)[s];
      if (useKey != 0 && colour == key) continue;
      uint16_t* out = reinterpret_cast<uint16_t*>(dst->pBits) + d;
      *out = op == Op::kCopy ? colour : static_cast<uint16_t>((*out & 0x9492) | (colour & mask));
    }
  }
}

void DrawRows(Op op, _KQBMP* dst, _KQBMP* src, const Area& a, const uint16_t* table, uint16_t mask, int useKey,
              uint16_t key) {
  // Must come before the casts to size_t below, where a negative extent would turn into a huge
  // count.
  if (a.endCol <= a.firstCol || a.endRow <= a.firstRow) return;
  if (SharesMemory(dst, src)) {
    DrawPixelwise(op, dst, src, a, table, mask, useKey, key);
    return;
  }
  size_t n = static_cast<size_t>(a.endCol - a.firstCol);
  size_t rows = static_cast<size_t>(a.endRow - a.firstRow);
  // Whole rows of equally wide bitmaps lie back to back: one run of pixels.
  if (a.srcX + a.firstCol == 0 && a.dstX + a.firstCol == 0 && n == src->dwWidth && n == dst->dwWidth) {
    // A full 240 x 320 copy becomes one row of 76800 pixels. The conditions on both widths and
    // both start columns guarantee that no gap lies between the rows.
    n *= rows;
    rows = 1;
  }
  // These sums cannot be negative: firstCol and firstRow make up for a negative source origin.
  const uint64_t srcCol = static_cast<uint64_t>(a.srcX + a.firstCol);
  const uint64_t dstCol = static_cast<uint64_t>(a.dstX + a.firstCol);
  const uint64_t srcRow = static_cast<uint64_t>(a.srcY + a.firstRow);
  const uint64_t dstRow = static_cast<uint64_t>(a.dstY + a.firstRow);
  const kqlib::RowKernels& kernels = kqlib::ActiveKernels();
  if (op == Op::kCopy && dst->wBitCount == 16 && useKey != 0) {
    uint16_t* d = kqlib::Row16(dst, dstRow) + dstCol;
    if (src->wBitCount == 16) {
      kernels.copyKeyed16(kqlib::Rect16{d, dst->dwWidth, kqlib::Row16(src, srcRow) + srcCol, src->dwWidth, n, rows}, key);
      return;
    }
    const kqlib::Rect8To16 r{d, dst->dwWidth, kqlib::Row8(src, srcRow) + srcCol, src->dwWidth, n, rows};
    // The answer refers to the current palette, which is also where Blit took table from, so index
    // and colour tests agree.
    const int keyIndex = kqlib::CurrentKeyIndex(key);
    // One matching index lets the kernel compare source bytes directly. With no match nothing can
    // be transparent and the unkeyed kernel does. With several, each colour is compared: a palette
    // of 100 entries leaves 156 indices at 0x0000, so key 0x0000 lands there.
    if (keyIndex >= 0) {
      kernels.index8SkipIndex(r, table, static_cast<uint8_t>(keyIndex));
    } else if (keyIndex == kqlib::kNoIndexIsKey) {
      kernels.index8(r, table);
    } else {
      kernels.index8Keyed(r, table, key);
    }
    return;
  }
  if (op == Op::kCopy && dst->wBitCount == 16 && src->wBitCount == 8) {
    kernels.index8(kqlib::Rect8To16{kqlib::Row16(dst, dstRow) + dstCol, dst->dwWidth,
                                    kqlib::Row8(src, srcRow) + srcCol, src->dwWidth, n, rows},
                   table);
    return;
  }
  // What remains is 8-bit to 8-bit, the semi-transparent merges and the unkeyed 16-bit copy.
  for (size_t j = 0; j < rows; ++j) {
    if (dst->wBitCount == 8) {
      uint8_t* d = kqlib::Row8(dst, dstRow + j) + dstCol;
      const uint8_t* s = kqlib::Row8(src, srcRow + j) + srcCol;
      if (useKey == 0) {
        std::copy(s, s + n, d);
      } else {
        kqlib::rows::Copy8Keyed(d, s, n, table, key);
      }
      continue;
    }
    uint16_t* d = kqlib::Row16(dst, dstRow + j) + dstCol;
    // Both kCopy cases from 8 to 16 bits have returned above, so this is a merge.
    if (src->wBitCount == 8) {
      kqlib::rows::SemiIndex8(d, kqlib::Row8(src, srcRow + j) + srcCol, n, table, mask, useKey, key);
      continue;
    }
    const uint16_t* s = kqlib::Row16(src, srcRow + j) + srcCol;
    if (op == Op::kSemi) {
      if (useKey == 0) {
        kqlib::rows::Semi16(d, s, n, mask);
      } else {
        kqlib::rows::SemiKeyed16(d, s, n, mask, key);
      }
    } else {
      kqlib::rows::Copy16(d, s, n);
    }
  }
}

}  // namespace

// Clipping is judged before the depths, so a rectangle off the target returns KQ_INFO_OUTSIDE even
// for bitmaps that could not be combined.
uint32_t CKQBitmapProc::Blit(_KQBMP* dst, int dstX, int dstY, _KQBMP* src, int srcX, int srcY, int width, int height,
                             int useKey, uint16_t key) {
  if (dst == nullptr) return KQERR_NO_TARGET;
  if (src == nullptr || !kqlib::HasPixels(dst) || !kqlib::HasPixels(src)) return KQERR_FORMAT;
  Area area;
  const uint32_t clipped = ClipArea(dst, src, dstX, dstY, srcX, srcY, width, height, &area);
  if (clipped != KQ_OK) return clipped;

  const bool to16 = dst->wBitCount == 16, from16 = src->wBitCount == 16;
  const bool to8 = dst->wBitCount == 8, from8 = src->wBitCount == 8;
  // 16-bit pixels cannot be drawn into an 8-bit target. This also turns away the depths for which
  // HasPixels does not compare the memory size.
  if (!((to16 && from16) || (to8 && from8) || (to16 && from8))) return KQERR_MISMATCH;
  const uint16_t* table = nullptr;
  // A palette is needed to translate indices or to compare them with a key; a plain 8-bit to 8-bit
  // copy works without one.
  if (from8 && (to16 || useKey != 0)) {
    table = kqlib::CurrentPaletteTable();
    if (table == nullptr) return KQERR_NO_PALETTE;
  }
  DrawRows(Op::kCopy, dst, src, area, table, 0, useKey, key);
  return KQ_OK;
}

// Runs the same checks and clipping as Blit, then merges. Each drawn pixel becomes the old one's
// bits under 0x9492 combined with the source colour's bits under mask; source pixels equal to key
// are skipped when useKey is set.
uint32_t CKQBitmapProc::SemiBlit(_KQBMP* dst, int dstX, int dstY, _KQBMP* src, int srcX, int srcY, int width,
                                 int height, uint16_t mask, int useKey, uint16_t key) {
  if (dst == nullptr) return KQERR_NO_TARGET;
  if (src == nullptr || !kqlib::HasPixels(dst) || !kqlib::HasPixels(src)) return KQERR_FORMAT;
  Area area;
  const uint32_t clipped = ClipArea(dst, src, dstX, dstY, srcX, srcY, width, height, &area);
  if (clipped != KQ_OK) return clipped;

  // Indices cannot be merged bit by bit as colours can, so this pair succeeds without drawing.
  if (dst->wBitCount == 8 && src->wBitCount == 8) return KQ_OK;
  if (dst->wBitCount != 16 || (src->wBitCount != 16 && src->wBitCount != 8)) return KQERR_MISMATCH;
  const uint16_t* table = nullptr;
  if (src->wBitCount == 8) {
    table = kqlib::CurrentPaletteTable();
    if (table == nullptr) return KQERR_NO_PALETTE;
  }
  DrawRows(Op::kSemi, dst, src, area, table, mask, useKey, key);
  return KQ_OK;
}
