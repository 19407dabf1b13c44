// The portable kernel table, for processors without a vector unit this
// library knows: the row loops of portable_rows.h, a rectangle at a time.
#include "portable_rows.h"
#include "row_kernels.h"

namespace kqlib {

namespace portable {

// Runs the row loop once per row, with dst and src stepping by their own pitch. Pitches count
// elements, not bytes: with dstPitch 100, row 2 starts at dst + 200. Zero rows touch nothing.
void CopyKeyed16Rect(const Rect16& r, uint16_t key) {
  for (size_t y = 0; y < r.rows; ++y) CopyKeyed16(r.dst + y * r.dstPitch, r.src + y * r.srcPitch, r.n, key);
}

// The source pitch counts one-byte indices here, the destination pitch 16-bit pixels.
void Index8Rect(const Rect8To16& r, const uint16_t* table) {
  for (size_t y = 0; y < r.rows; ++y) Index8(r.dst + y * r.dstPitch, r.src + y * r.srcPitch, r.n, table);
}

void Index8KeyedRect(const Rect8To16& r, const uint16_t* table, uint16_t key) {
  for (size_t y = 0; y < r.rows; ++y) Index8Keyed(r.dst + y * r.dstPitch, r.src + y * r.srcPitch, r.n, table, key);
}

// The key is matched against the index, not the looked-up colour, so another index with the same
// colour is still drawn.
void Index8SkipIndexRect(const Rect8To16& r, const uint16_t* table, uint8_t keyIndex) {
  for (size_t y = 0; y < r.rows; ++y)
    Index8SkipIndex(r.dst + y * r.dstPitch, r.src + y * r.srcPitch, r.n, table, keyIndex);
}

}  // namespace portable

// Sse2Kernels starts from this table and replaces entries, so one it does not replace keeps the
// loop set here.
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
  k.mosaic8 = portable::Mosaic8;
  // The result is the first column not drawn; returning x0 reports none. For columns 0 to 20 the
  // SSE2 tiles return 16.
  k.drawColumnTiles = [](const Surface&, const uint16_t*, size_t, int64_t x0, int64_t, int64_t, int64_t,
                         const Look&) { return x0; };
  return k;
}

}  // namespace kqlib
