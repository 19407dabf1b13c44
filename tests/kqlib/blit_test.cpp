/*
 * Checks the clipping, colour key, palette lookup, error codes and bit merging of Blit and
 * SemiBlit. Small hand-worked cases come first; after them, random, sprite-like and overlapping
 * bitmaps are drawn once by the library and once by the per-pixel rule in ref, and both result
 * code and pixels must agree. The reference draws into a copy taken before the library touches the
 * destination. The reference receives the palette as an argument while the library uses the
 * current one, so the palette object has to outlive both calls. Most comparisons are repeated for
 * each level that kqtest::Levels returns.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "fixtures.h"
#include "kqlib.h"
#include "reference.h"

namespace {

void Fill(_KQBMP* bmp, uint16_t colour) { CKQBitmapProc::FillBitmap(bmp, 0, 0, bmp->dwWidth, bmp->dwHeight, colour); }

// Column x of a 16-bit bitmap's row y.
uint16_t At(const _KQBMP& bmp, uint32_t x, uint32_t y) {
  // Rows are dwWidth pixels apart with no padding between them, so the index needs no separate
  // stride.
  return reinterpret_cast<const uint16_t*>(bmp.pBits)[y * bmp.dwWidth + x];
}

// Takes over size and pixels but not the colour key fields. The source must be a valid 8-bit or
// 16-bit bitmap, since the result of the creation is not checked before the memcpy.
void Copy(const _KQBMP& from, _KQBMP* to) {
  CKQBitmapProc::CreateBlankBitmap(to, from.dwWidth, from.dwHeight, from.wBitCount, 6);
  std::memcpy(to->pBits, from.pBits, from.dwSize);
}

TEST(Blit, ClippingCases) {
  _KQBMP src, dst;
  ASSERT_EQ(CKQBitmapProc::CreateBlankBitmap(&src, 10, 4, 16, 6), KQ_OK);
  // Each pixel holds 100 plus its column, the same in all four rows, so a drawn value tells which
  // source column it came from.
  for (uint32_t i = 0; i < 40; ++i) reinterpret_cast<uint16_t*>(src.pBits)[i] = static_cast<uint16_t>(100 + i % 10);
  ASSERT_EQ(CKQBitmapProc::CreateBlankBitmap(&dst, 20, 10, 16, 6), KQ_OK);

  struct Case {
    int dstX, dstY, width, height;
    uint32_t result;
    int drawnColumns;  // destination columns 0.. written with source column (first + i)
    int firstSourceColumn;
  };
  // The notice begins where the clipped size turns negative, not where it reaches 0. The
  // destination is 20 wide, so at x = 20 there are 0 columns left and the result is KQ_OK, while x
  // = 21 leaves -1. On the left, -11 + 10 = -1 gives the notice in the same way.
  const Case cases[] = {
      {0, 0, 0, 0, KQ_OK, 10, 0},             // both 0: the whole source
      {-5, 0, 10, 4, KQ_OK, 5, 5},            // left of the edge: columns 5..9 at 0..4
      {20, 0, 10, 4, KQ_OK, 0, 0},            // exactly at the right edge: clipped to nothing
      {21, 0, 10, 4, KQ_INFO_OUTSIDE, 0, 0},  // beyond it: the notice
      {0, 11, 10, 4, KQ_INFO_OUTSIDE, 0, 0},
      {-11, 0, 10, 4, KQ_INFO_OUTSIDE, 0, 0},  // negative width after clipping
      {0, 0, 5, 0, KQ_OK, 0, 0},               // only one size 0: nothing drawn
  };
  for (const Case& c : cases) {
    Fill(&dst, 0);
    EXPECT_EQ(CKQBitmapProc::Blit(&dst, c.dstX, c.dstY, &src, 0, 0, c.width, c.height, 0, 0), c.result) << c.dstX;
    for (int x = 0; x < 20; ++x) {
      const uint16_t expected = x < c.drawnColumns ? static_cast<uint16_t>(100 + c.firstSourceColumn + x) : 0;
      EXPECT_EQ(At(dst, static_cast<uint32_t>(x), 0), expected) << c.dstX << " " << x;
    }
  }
}

TEST(Blit, KeyAndErrors) {
  _KQBMP src, dst, eight, invalid;
  ASSERT_EQ(CKQBitmapProc::CreateBlankBitmap(&src, 2, 1, 16, 6), KQ_OK);
  reinterpret_cast<uint16_t*>(src.pBits)[0] = 0x001F;
  reinterpret_cast<uint16_t*>(src.pBits)[1] = 0x07E0;
  ASSERT_EQ(CKQBitmapProc::CreateBlankBitmap(&dst, 2, 1, 16, 6), KQ_OK);
  Fill(&dst, 0x1234);
  // The first source pixel equals the key and leaves 0x1234 in place; the second does not and is
  // drawn.
  EXPECT_EQ(CKQBitmapProc::Blit(&dst, 0, 0, &src, 0, 0, 0, 0, 1, 0x001F), KQ_OK);
  EXPECT_EQ(At(dst, 0, 0), 0x1234);
  EXPECT_EQ(At(dst, 1, 0), 0x07E0);

  ASSERT_EQ(CKQBitmapProc::CreateBlankBitmap(&eight, 2, 1, 8, 6), KQ_OK);
  CKQLib lib;
  // Blit is static and never sees lib, so the current palette is state shared by the whole
  // library. The old pointer is kept and put back at the end, or later tests would run without
  // their palette.
  _KQPALETTE* previous = lib.SetPalette(static_cast<_KQPALETTE*>(nullptr));
  EXPECT_EQ(CKQBitmapProc::Blit(&dst, 0, 0, &eight, 0, 0, 0, 0, 0, 0), KQERR_NO_PALETTE);
  // Even 8-bit onto 8-bit needs a palette once a key is used, because the key is a 16-bit colour
  // and the source holds indices.
  EXPECT_EQ(CKQBitmapProc::Blit(&eight, 0, 0, &eight, 0, 0, 0, 0, 1, 0), KQERR_NO_PALETTE);
  EXPECT_EQ(CKQBitmapProc::Blit(&eight, 0, 0, &dst, 0, 0, 0, 0, 0, 0), KQERR_MISMATCH);
  EXPECT_EQ(CKQBitmapProc::Blit(nullptr, 0, 0, &src, 0, 0, 0, 0, 0, 0), KQERR_NO_TARGET);
  EXPECT_EQ(CKQBitmapProc::Blit(&dst, 0, 0, &invalid, 0, 0, 0, 0, 0, 0), KQERR_FORMAT);
  EXPECT_EQ(CKQBitmapProc::Blit(&invalid, 0, 0, &src, 0, 0, 0, 0, 0, 0), KQERR_FORMAT);
  EXPECT_EQ(CKQBitmapProc::Blit(&dst, 0, 0, nullptr, 0, 0, 0, 0, 0, 0), KQERR_FORMAT);
  CKQBitmapProc proc;
  EXPECT_EQ(proc.SemiBlit(&dst, 0, 0, &eight, 0, 0, 0, 0, 0x632C, 0, 0), KQERR_NO_PALETTE);
  EXPECT_EQ(proc.SemiBlit(&eight, 0, 0, &dst, 0, 0, 0, 0, 0x632C, 0, 0), KQERR_MISMATCH);
  // None of the refused calls may have drawn anything before returning its error.
  EXPECT_EQ(At(dst, 0, 0), 0x1234);
  lib.SetPalette(previous);
}

TEST(SemiBlit, MergesTheBitsOfBothPixels) {
  CKQBitmapProc proc;
  struct Case {
    uint16_t source, destination, expected;
  };
  // White over black shows the source's share, 0xFFFF & 0x632C. Black over white shows the
  // destination's share, which is less than the plain complement: ~0x632C is 0x9CD3, and clearing
  // the bits of 0x0841 from it gives 0x9492.
  for (const Case& c : {Case{0xFFFF, 0x0000, 0x632C}, Case{0x0000, 0xFFFF, 0x9492}}) {
    _KQBMP src, dst;
    CKQBitmapProc::CreateBlankBitmap(&src, 1, 1, 16, 6);
    CKQBitmapProc::CreateBlankBitmap(&dst, 1, 1, 16, 6);
    Fill(&src, c.source);
    Fill(&dst, c.destination);
    EXPECT_EQ(proc.SemiBlit(&dst, 0, 0, &src, 0, 0, 0, 0, 0x632C, 0, 0), KQ_OK);
    EXPECT_EQ(At(dst, 0, 0), c.expected);
  }
  _KQBMP a, b;
  CKQBitmapProc::CreateBlankBitmap(&a, 2, 2, 8, 6);
  CKQBitmapProc::CreateBlankBitmap(&b, 2, 2, 8, 6);
  std::memset(a.pBits, 1, 4);
  std::memset(b.pBits, 2, 4);
  // Two 8-bit bitmaps are accepted but nothing is drawn. The full mask makes this visible: a merge
  // under 0xFFFF would bring in the bits of the source's 2, yet the destination keeps its 1.
  EXPECT_EQ(proc.SemiBlit(&a, 0, 0, &b, 0, 0, 0, 0, 0xFFFF, 0, 0), KQ_OK);
  EXPECT_EQ(a.pBits[0], 1);
}

// Source pixels outside the source (skipped) and palette indices at or
// beyond the count (0x0000) must never be read.
TEST(Blit, OutsideTheSourceAndThePalette) {
  _KQBMP src, dst;
  CKQBitmapProc::CreateBlankBitmap(&src, 4, 4, 8, 6);
  std::memset(src.pBits, 3, 16);
  CKQBitmapProc::CreateBlankBitmap(&dst, 8, 8, 16, 6);
  Fill(&dst, 0xAAAA);
  kqtest::CurrentPalette palette({0x1111, 0x2222});
  // Source columns 2 and 3 exist and land at x = 0 and 1. Source rows -2 and -1 do not, so the
  // four real rows land at y = 2 to 5. Index 3 lies past the two palette entries and is drawn as
  // 0x0000.
  EXPECT_EQ(CKQBitmapProc::Blit(&dst, 0, 0, &src, 2, -2, 8, 8, 0, 0), KQ_OK);
  for (uint32_t y = 0; y < 8; ++y)
    for (uint32_t x = 0; x < 8; ++x)
      EXPECT_EQ(At(dst, x, y), (x < 2 && y >= 2 && y < 6) ? 0x0000 : 0xAAAA) << x << "," << y;
}

struct Trial {
  _KQBMP dst, src;
  int dstX, dstY, srcX, srcY, width, height, useKey;
  uint16_t key, mask;
};

void MakeTrial(std::mt19937& rng, int pair, Trial* t) {
  auto pick = [&](int lo, int hi) { return lo + static_cast<int>(rng() % static_cast<uint32_t>(hi - lo + 1)); };
  const bool wide = rng() % 4 == 0;
  const uint32_t dw = static_cast<uint32_t>(pick(1, wide ? 260 : 40)), dh = static_cast<uint32_t>(pick(1, 30));
  const uint32_t sw = static_cast<uint32_t>(pick(1, wide ? 260 : 40)), sh = static_cast<uint32_t>(pick(1, 30));
  // Pair 0 is 16-bit onto 16-bit, 1 is 8 onto 8, 2 is 8 onto 16, and 3 is 16 onto 8, the mismatch
  // that must fail.
  const bool dst8 = pair == 1 || pair == 3, src8 = pair == 1 || pair == 2;
  if (dst8) {
    kqtest::Random8(&t->dst, dw, dh, rng);
  } else {
    kqtest::Random16(&t->dst, dw, dh, rng);
  }
  if (src8) {
    kqtest::Random8(&t->src, sw, sh, rng);
  } else {
    kqtest::Random16(&t->src, sw, sh, rng, pick(1, 6));
  }
  // The ranges overshoot the bitmaps on both sides, so trials meet partial clipping, complete
  // clipping and the outside notice.
  t->dstX = pick(-50, static_cast<int>(dw) + 3);
  t->dstY = pick(-35, static_cast<int>(dh) + 3);
  t->srcX = pick(-10, static_cast<int>(sw) + 5);
  t->srcY = pick(-10, static_cast<int>(sh) + 5);
  // A width of 0 forces the height to 0 as well, which asks for the whole source. A height of 0
  // beside another width can still come up, as can negative sizes.
  t->width = rng() % 8 == 0 ? 0 : pick(-3, wide ? 270 : 50);
  t->height = t->width == 0 ? 0 : pick(-3, 40);
  t->useKey = static_cast<int>(rng() % 2);
  t->mask = static_cast<uint16_t>(rng());
  t->key = static_cast<uint16_t>(rng());
}

std::vector<uint16_t> RandomPalette(std::mt19937& rng) {
  // Two thirds of the palettes may be shorter than 256 entries, so that random 8-bit pixels also
  // hit indices beyond the count.
  const int count = rng() % 3 == 0 ? 256 : 1 + static_cast<int>(rng() % 256);
  std::vector<uint16_t> entries(static_cast<size_t>(count));
  for (uint16_t& e : entries) e = static_cast<uint16_t>(rng() % 5);  // few colours, so keys hit
  return entries;
}

TEST(Blit, MatchesTheReferenceOnRandomInputs) {
  for (kqlib::SimdLevel level : kqtest::Levels()) {
    kqtest::SimdScope scope(level);
    SCOPED_TRACE(kqtest::Name(level));
    // Seeding inside the level loop gives every level the same trials, so a trial number means the
    // same input at each of them.
    std::mt19937 rng(20261218);
    CKQBitmapProc proc;
    for (int n = 0; n < 4000; ++n) {
      const int pair = static_cast<int>(rng() % 4);  // 16<-16, 8<-8, 16<-8, 8<-16
      const bool semi = rng() % 2 == 0;
      Trial t;
      MakeTrial(rng, pair, &t);
      kqtest::CurrentPalette palette(RandomPalette(rng));
      // A fully random key would hardly ever match. For 8-bit sources it is drawn from the 0 to 4
      // used by RandomPalette; for 16-bit sources it is, three times in four, the colour of an
      // actual source pixel.
      if (t.src.wBitCount == 8) {
        t.key = static_cast<uint16_t>(rng() % 5);
      } else if (rng() % 4 != 0) {
        t.key = reinterpret_cast<uint16_t*>(t.src.pBits)[rng() % (t.src.dwWidth * t.src.dwHeight)];
      }
      _KQBMP expected;
      Copy(t.dst, &expected);
      const uint32_t want = semi ? ref::SemiBlit(&expected, t.dstX, t.dstY, &t.src, t.srcX, t.srcY, t.width, t.height,
                                                 t.mask, t.useKey, t.key, palette.get())
                                 : ref::Blit(&expected, t.dstX, t.dstY, &t.src, t.srcX, t.srcY, t.width, t.height,
                                             t.useKey, t.key, palette.get());
      const uint32_t got = semi ? proc.SemiBlit(&t.dst, t.dstX, t.dstY, &t.src, t.srcX, t.srcY, t.width, t.height,
                                                t.mask, t.useKey, t.key)
                                : CKQBitmapProc::Blit(&t.dst, t.dstX, t.dstY, &t.src, t.srcX, t.srcY, t.width, t.height,
                                                      t.useKey, t.key);
      ASSERT_EQ(got, want) << "trial " << n;
      // The whole buffer is compared, not just the drawn rectangle, so stray writes elsewhere in
      // the bitmap and drawing on a failed call also show up.
      ASSERT_EQ(std::memcmp(t.dst.pBits, expected.pBits, t.dst.dwSize), 0) << "trial " << n << " pair " << pair;
    }
  }
}

constexpr uint16_t kSpriteKey = 0x001F;

// Alternating runs of key and of picture, each up to maxRun pixels long. An
// 8-bit sprite draws its key through keyIndex, its picture through indices
// whose colour is not the key.
void FillWithRuns(_KQBMP* sprite, const std::vector<uint16_t>& entries, uint8_t keyIndex, uint32_t maxRun,
                  std::mt19937& rng) {
  const uint32_t pixels = sprite->dwWidth * sprite->dwHeight;
  bool key = rng() % 2 == 0;
  // The inner loop advances i; the outer step only switches between key and picture. Runs ignore
  // row ends and may continue on the next row.
  for (uint32_t i = 0; i < pixels; key = !key) {
    const uint32_t run = 1 + rng() % maxRun;
    for (uint32_t j = 0; j < run && i < pixels; ++j, ++i) {
      if (sprite->wBitCount == 8) {
        // Indices are redrawn until their colour is not the key. This needs 256 entries, as any
        // byte may come up, and at least one that differs from the key, or the loop would not end.
        uint8_t opaque = static_cast<uint8_t>(rng());
        while (entries[opaque] == kSpriteKey) opaque = static_cast<uint8_t>(rng());
        sprite->pBits[i] = key ? keyIndex : opaque;
      } else {
        // The result lies between 0x0020 and 0xFFFF, just above the key 0x001F.
        reinterpret_cast<uint16_t*>(sprite->pBits)[i] = key ? kSpriteKey : static_cast<uint16_t>(rng() % 0xFFE0 + 0x20);
      }
    }
  }
}

// Sprites: runs of key and of picture, long enough for the fast paths that
// skip or copy whole groups, over any width, drawn through palettes in which
// the key colour belongs to no index, to one, or to several.
TEST(Blit, SpritesOfKeyRunsMatchTheReference) {
  constexpr uint16_t kKey = kSpriteKey;
  for (kqlib::SimdLevel level : kqtest::Levels()) {
    kqtest::SimdScope scope(level);
    SCOPED_TRACE(kqtest::Name(level));
    std::mt19937 rng(1218);
    for (int n = 0; n < 900; ++n) {
      const bool eight = n % 2 == 1;
      // Two trials in turn, one per bit depth, use the same number of key indices: trials 0 and 1
      // have none, 2 and 3 have one, 4 and 5 have two, then it starts over.
      const int keyIndices = n / 2 % 3;
      std::vector<uint16_t> entries(256);
      for (uint16_t& e : entries) e = static_cast<uint16_t>(rng() % 0xFFE0 + 0x20);  // never the key
      // The first key index comes from the lower half and the second from the upper half, so the
      // two can never coincide.
      if (keyIndices >= 1) entries[rng() % 128] = kKey;
      if (keyIndices == 2) entries[128 + rng() % 128] = kKey;
      kqtest::CurrentPalette palette(entries);
      // Ends at the lowest index that holds the key. Without one it stays 0, an ordinary colour,
      // so the key runs of an 8-bit sprite are then drawn like picture.
      uint8_t keyIndex = 0;
      while (keyIndices > 0 && entries[keyIndex] != kKey) ++keyIndex;

      const uint32_t w = 1 + rng() % 300, h = 1 + rng() % 10;
      _KQBMP src, dst, expected;
      CKQBitmapProc::CreateBlankBitmap(&src, w, h, eight ? 8 : 16, 6);
      FillWithRuns(&src, entries, keyIndex, rng() % 2 ? 8 : 100, rng);
      kqtest::Random16(&dst, w + rng() % 20, h + rng() % 4, rng);
      Copy(dst, &expected);
      const int dstX = static_cast<int>(rng() % 40) - 20, dstY = static_cast<int>(rng() % 6) - 3;
      const uint32_t want = ref::Blit(&expected, dstX, dstY, &src, 0, 0, 0, 0, 1, kKey, palette.get());
      ASSERT_EQ(CKQBitmapProc::Blit(&dst, dstX, dstY, &src, 0, 0, 0, 0, 1, kKey), want) << "trial " << n;
      ASSERT_EQ(std::memcmp(dst.pBits, expected.pBits, dst.dwSize), 0) << "trial " << n << ", " << w << " x " << h;
    }
  }
}

// Each unit splits a row into groups, vectors and a tail at its own widths,
// and long rows into a head up to a cache line: every width up to 300, at
// every place in a line, meets each split.
TEST(Blit, EveryRowWidthMatchesTheReference) {
  std::vector<uint16_t> entries(256, 0x07E0);
  entries[200] = kSpriteKey;
  kqtest::CurrentPalette palette(entries);
  for (kqlib::SimdLevel level : kqtest::Levels()) {
    kqtest::SimdScope scope(level);
    SCOPED_TRACE(kqtest::Name(level));
    std::mt19937 rng(300);
    for (const uint16_t bits : {16, 8}) {
      for (uint32_t w = 1; w <= 300; ++w) {
        _KQBMP src, dst, expected;
        CKQBitmapProc::CreateBlankBitmap(&src, w, 3, bits, 6);
        FillWithRuns(&src, entries, 200, 12, rng);
        kqtest::Random16(&dst, w + 40, 3, rng);
        Copy(dst, &expected);
        // The start moves through 0 to 31 pixels, which is 64 bytes of 16-bit pixels. The
        // destination is 40 pixels wider than the source, so no row is ever clipped.
        const int x = static_cast<int>(w % 32);
        const uint32_t want = ref::Blit(&expected, x, 0, &src, 0, 0, 0, 0, 1, kSpriteKey, palette.get());
        ASSERT_EQ(CKQBitmapProc::Blit(&dst, x, 0, &src, 0, 0, 0, 0, 1, kSpriteKey), want);
        ASSERT_EQ(std::memcmp(dst.pBits, expected.pBits, dst.dwSize), 0) << bits << "-bit, " << w << " wide";
      }
    }
  }
}

// A bitmap drawn onto itself shows the order of reads and writes: row by row, left to right.
TEST(Blit, OntoItselfInRowOrder) {
  std::mt19937 rng(7);
  CKQBitmapProc proc;
  for (int n = 0; n < 300; ++n) {
    _KQBMP bmp, expected;
    kqtest::Random16(&bmp, 30, 20, rng, 3);
    Copy(bmp, &expected);
    // With shifts of at most 4 and 2, the 22 x 16 rectangle stays inside 30 x 20: the furthest
    // edges are 8 + 22 = 30 and 4 + 16 = 20. Clipping therefore plays no part here.
    const int dx = static_cast<int>(rng() % 9) - 4, dy = static_cast<int>(rng() % 5) - 2;
    const int useKey = static_cast<int>(rng() % 2);
    const uint16_t key = reinterpret_cast<uint16_t*>(bmp.pBits)[0];
    if (n % 2 == 0) {
      // The reference also reads and writes a single bitmap, so both sides overlap alike. With dx
      // = 1, dy = 0 and no key, column 4 is written to 5 before 5 is read, and its colour spreads
      // along the row; a version that buffers the row or copies backwards would give a different
      // picture.
      ASSERT_EQ(CKQBitmapProc::Blit(&bmp, 4 + dx, 2 + dy, &bmp, 4, 2, 22, 16, useKey, key),
                ref::Blit(&expected, 4 + dx, 2 + dy, &expected, 4, 2, 22, 16, useKey, key, nullptr));
    } else {
      ASSERT_EQ(proc.SemiBlit(&bmp, 4 + dx, 2 + dy, &bmp, 4, 2, 22, 16, 0x632C, useKey, key),
                ref::SemiBlit(&expected, 4 + dx, 2 + dy, &expected, 4, 2, 22, 16, 0x632C, useKey, key, nullptr));
    }
    ASSERT_EQ(std::memcmp(bmp.pBits, expected.pBits, bmp.dwSize), 0) << n;
  }
}

}  // namespace
