// The portable row kernels: plain loops for processors without a vector
// unit this library knows, and the reference the vector versions must match.
#include "kqlib.h"
#include "row_kernels.h"

namespace kqlib {

namespace portable {

void CopyKeyed16(uint16_t* dst, const uint16_t* src, size_t n, uint16_t key) {
  for (size_t i = 0; i < n; ++i)
    if (src[i] != key) dst[i] = src[i];
}

void Semi16(uint16_t* dst, const uint16_t* src, size_t n, uint16_t mask) {
  for (size_t i = 0; i < n; ++i) dst[i] = static_cast<uint16_t>((dst[i] & 0x9492) | (src[i] & mask));
}

void SemiKeyed16(uint16_t* dst, const uint16_t* src, size_t n, uint16_t mask, uint16_t key) {
  for (size_t i = 0; i < n; ++i)
    if (src[i] != key) dst[i] = static_cast<uint16_t>((dst[i] & 0x9492) | (src[i] & mask));
}

void Index8(uint16_t* dst, const uint8_t* src, size_t n, const uint16_t* table) {
  for (size_t i = 0; i < n; ++i) dst[i] = table[src[i]];
}

void Index8Keyed(uint16_t* dst, const uint8_t* src, size_t n, const uint16_t* table, uint16_t key) {
  for (size_t i = 0; i < n; ++i) {
    const uint16_t colour = table[src[i]];
    if (colour != key) dst[i] = colour;
  }
}

void Index8SkipIndex(uint16_t* dst, const uint8_t* src, size_t n, const uint16_t* table, uint8_t keyIndex) {
  for (size_t i = 0; i < n; ++i)
    if (src[i] != keyIndex) dst[i] = table[src[i]];
}

void CopyKeyed16Rect(const Rect16& r, uint16_t key) {
  for (size_t y = 0; y < r.rows; ++y) CopyKeyed16(r.dst + y * r.dstPitch, r.src + y * r.srcPitch, r.n, key);
}

void Index8Rect(const Rect8To16& r, const uint16_t* table) {
  for (size_t y = 0; y < r.rows; ++y) Index8(r.dst + y * r.dstPitch, r.src + y * r.srcPitch, r.n, table);
}

void Index8KeyedRect(const Rect8To16& r, const uint16_t* table, uint16_t key) {
  for (size_t y = 0; y < r.rows; ++y) Index8Keyed(r.dst + y * r.dstPitch, r.src + y * r.srcPitch, r.n, table, key);
}

void Index8SkipIndexRect(const Rect8To16& r, const uint16_t* table, uint8_t keyIndex) {
  for (size_t y = 0; y < r.rows; ++y)
    Index8SkipIndex(r.dst + y * r.dstPitch, r.src + y * r.srcPitch, r.n, table, keyIndex);
}

void Brighten16(uint16_t* dst, const uint16_t* src, size_t n, int16_t delta, bool keyed, uint16_t key) {
  for (size_t i = 0; i < n; ++i)
    if (!keyed || src[i] != key) dst[i] = CKQBitmapProc::SetPixelValue(src[i], delta);
}

void Bgr24To565(uint16_t* dst, const uint8_t* src, size_t n) {
  for (size_t i = 0; i < n; ++i)
    dst[i] = static_cast<uint16_t>(((src[3 * i + 2] & 0xF8) << 8) | ((src[3 * i + 1] & 0xFC) << 3) | (src[3 * i] >> 3));
}

void SumColumns(const uint16_t* first, size_t pitch, size_t rows, size_t n, uint16_t* red, uint16_t* green,
                uint16_t* blue) {
  for (size_t x = 0; x < n; ++x) {
    uint32_t r = 0, g = 0, b = 0;
    const uint16_t* p = first + x;
    for (size_t y = 0; y < rows; ++y, p += pitch) {
      r += (*p >> 8) & 0xFF;
      g += (*p >> 3) & 0xFF;
      b += (*p & 0x1F) * 8;
    }
    red[x] = static_cast<uint16_t>(r);
    green[x] = static_cast<uint16_t>(g);
    blue[x] = static_cast<uint16_t>(b);
  }
}

void MosaicPairs(uint16_t* top, uint16_t* bottom, size_t n) {
  for (size_t x = 0; x + 2 <= n; x += 2) {
    const uint16_t p[4] = {top[x], top[x + 1], bottom[x], bottom[x + 1]};
    uint32_t r = 0, g = 0, b = 0;
    for (uint16_t v : p) {
      r += (v >> 8) & 0xFF;
      g += (v >> 3) & 0xFF;
      b += (v & 0x1F) * 8;
    }
    const uint16_t colour = CKQBitmapProc::KQ24RGB16Short((r / 4) | (g / 4) << 8 | (b / 4) << 16, 6);
    top[x] = top[x + 1] = bottom[x] = bottom[x + 1] = colour;
  }
}

}  // namespace portable

RowKernels PortableKernels() {
  RowKernels k{};
  k.copyKeyed16 = portable::CopyKeyed16Rect;
  k.semi16 = portable::Semi16;
  k.semiKeyed16 = portable::SemiKeyed16;
  k.index8 = portable::Index8Rect;
  k.index8Keyed = portable::Index8KeyedRect;
  k.index8SkipIndex = portable::Index8SkipIndexRect;
  k.brighten16 = portable::Brighten16;
  k.bgr24To565 = portable::Bgr24To565;
  k.sumColumns = portable::SumColumns;
  k.mosaicPairs = portable::MosaicPairs;
  k.drawColumnTiles = [](const Surface&, const uint16_t*, size_t, int64_t x0, int64_t, int64_t, int64_t,
                         const Look&) { return x0; };
  return k;
}

}  // namespace kqlib
