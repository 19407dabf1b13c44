/*
 * Tests the in-place bitmap operations: filling, line drawing, fading, averaging and mosaics.
 * Small hand-worked cases fix the rules for clipping, end points, rounding and refused records.
 * Randomised and exhaustive cases then run the operation on one bitmap and the slow reference on
 * an identical copy, and compare the bytes. Fades and mosaics repeat this at each vector level the
 * processor has, with the generator seeded anew so that the levels get the same input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <set>

#include "fixtures.h"
#include "kqlib.h"
#include "reference.h"

namespace {

// Reads the bits as 16-bit pixels in rows with no padding and does no bounds check, so callers
// must pass a 16-bit bitmap and a point inside it.
uint16_t At(const _KQBMP& bmp, uint32_t x, uint32_t y) {
  return reinterpret_cast<const uint16_t*>(bmp.pBits)[y * bmp.dwWidth + x];
}

// Writes each pixel itself, so the tests do not depend on what a newly created bitmap contains.
void Blank16(_KQBMP* bmp, uint32_t width, uint32_t height, uint16_t colour) {
  CKQBitmapProc::CreateBlankBitmap(bmp, width, height, 16, 6);
  for (uint32_t i = 0; i < width * height; ++i) reinterpret_cast<uint16_t*>(bmp->pBits)[i] = colour;
}

// Gives the copy its own pixel buffer, so the reference can change it without touching the bitmap
// under test. The size and depth are the same, so dwSize bytes fit.
void Copy(const _KQBMP& from, _KQBMP* to) {
  CKQBitmapProc::CreateBlankBitmap(to, from.dwWidth, from.dwHeight, from.wBitCount, 6);
  std::memcpy(to->pBits, from.pBits, from.dwSize);
}

TEST(FillBitmap, FillsClipsAndRefuses) {
  _KQBMP bmp, invalid, eight;
  Blank16(&bmp, 5, 4, 0);
  EXPECT_EQ(CKQBitmapProc::FillBitmap(&bmp, 1, 1, 2, 2, 0xF800), KQ_OK);
  EXPECT_EQ(At(bmp, 1, 1), 0xF800);
  EXPECT_EQ(At(bmp, 2, 2), 0xF800);
  EXPECT_EQ(At(bmp, 3, 2), 0);
  EXPECT_EQ(At(bmp, 0, 0), 0);
  // Clipped to the bitmap.
  EXPECT_EQ(CKQBitmapProc::FillBitmap(&bmp, 3, 2, 100, 100, 0x001F), KQ_OK);
  EXPECT_EQ(At(bmp, 4, 3), 0x001F);
  // Start and size are both the largest 32-bit value, so their 32-bit sum wraps to 0xFFFFFFFE. The
  // rectangle lies wholly outside, which is not an error.
  EXPECT_EQ(CKQBitmapProc::FillBitmap(&bmp, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 1), KQ_OK);
  EXPECT_EQ(CKQBitmapProc::FillBitmap(&invalid, 0, 0, 1, 1, 1), KQERR_FORMAT);
  // An 8-bit bitmap is left alone.
  CKQBitmapProc::CreateBlankBitmap(&eight, 2, 2, 8, 6);
  std::memset(eight.pBits, 7, 4);
  EXPECT_EQ(CKQBitmapProc::FillBitmap(&eight, 0, 0, 2, 2, 0xFFFF), KQ_OK);
  EXPECT_EQ(eight.pBits[3], 7);
}

// Collects the points that differ from the 0 background, so a line must be drawn in a non-zero
// colour to be seen. A set ignores the order in which the pixels were drawn.
std::set<std::pair<int, int>> Drawn(const _KQBMP& bmp) {
  std::set<std::pair<int, int>> points;
  for (uint32_t y = 0; y < bmp.dwHeight; ++y)
    for (uint32_t x = 0; x < bmp.dwWidth; ++x)
      if (At(bmp, x, y) != 0) points.insert({static_cast<int>(x), static_cast<int>(y)});
  return points;
}

TEST(DrawLine, EndPointIsNotDrawn) {
  using Points = std::set<std::pair<int, int>>;
  struct Case {
    int x1, y1, x2, y2;
    Points expected;
  };
  // In the sloped case the row is the column times 2 / 4, rounded down: columns 0 to 3 give rows
  // 0, 0, 1, 1, and column 4 is the end point left out.
  const Case cases[] = {
      {0, 0, 3, 0, {{0, 0}, {1, 0}, {2, 0}}},
      {0, 0, 0, 3, {{0, 0}, {0, 1}, {0, 2}}},
      {2, 2, 2, 2, {}},
      {3, 0, 0, 0, {{0, 0}, {1, 0}, {2, 0}}},  // starts from the smaller x
      {0, 3, 0, 0, {{0, 0}, {0, 1}, {0, 2}}},
      {0, 0, 4, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
      // Clamped start: offsets count from column 0, so the line is shifted up.
      {-2, 0, 2, 2, {{0, 0}, {1, 0}}},
      {1, 1, 9, 1, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}},  // end clamped to the width
  };
  for (const Case& c : cases) {
    _KQBMP bmp;
    Blank16(&bmp, 6, 6, 0);
    EXPECT_EQ(CKQBitmapProc::DrawLine(&bmp, c.x1, c.y1, c.x2, c.y2, 0xFFFF), KQ_OK);
    EXPECT_EQ(Drawn(bmp), c.expected) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
  }
  // Nothing on records that are not 16-bit with pixels.
  _KQBMP invalid, eight;
  EXPECT_EQ(CKQBitmapProc::DrawLine(&invalid, 0, 0, 5, 5, 1), KQ_OK);
  CKQBitmapProc::CreateBlankBitmap(&eight, 4, 4, 8, 6);
  std::memset(eight.pBits, 0, 16);
  EXPECT_EQ(CKQBitmapProc::DrawLine(&eight, 0, 0, 3, 3, 0xFFFF), KQ_OK);
  // Byte 5 of a 4 x 4 bitmap is the point (1, 1), which the diagonal would have crossed.
  EXPECT_EQ(eight.pBits[5], 0);
}

TEST(DrawLine, MatchesTheReferenceAndStaysInside) {
  std::mt19937 rng(99);
  for (int n = 0; n < 3000; ++n) {
    _KQBMP bmp, expected;
    Blank16(&bmp, 1 + rng() % 50, 1 + rng() % 50, 0);
    Copy(bmp, &expected);
    // Gives -45 to 94 while the bitmaps are at most 50 pixels a side, so lines start and end
    // before, inside and beyond them.
    auto coordinate = [&] { return static_cast<int>(rng() % 140) - 45; };
    const int x1 = coordinate(), y1 = coordinate(), x2 = coordinate(), y2 = coordinate();
    CKQBitmapProc::DrawLine(&bmp, x1, y1, x2, y2, 0x1234);
    ref::DrawLine(&expected, x1, y1, x2, y2, 0x1234);
    ASSERT_EQ(std::memcmp(bmp.pBits, expected.pBits, bmp.dwSize), 0) << x1 << "," << y1 << " " << x2 << "," << y2;
  }
  _KQBMP bmp;
  Blank16(&bmp, 4, 4, 0);
  // The distance between these ends is 4294967294, more than a 32-bit int holds. No pixels are
  // compared; the calls only have to cope with such a span and return.
  CKQBitmapProc::DrawLine(&bmp, -2147483647, 0, 2147483647, 3, 1);
  CKQBitmapProc::DrawLine(&bmp, 0, -2147483647, 3, 2147483647, 1);
}

TEST(FadeImage, BrightensDarkensAndKeepsKeyPixels) {
  CKQBitmapProc proc;
  _KQBMP bmp;
  Blank16(&bmp, 3, 1, 0xFFFF);
  reinterpret_cast<uint16_t*>(bmp.pBits)[1] = 0x001F;
  EXPECT_EQ(proc.FadeImage(&bmp, 0, 1, 0x001F), KQ_OK);
  EXPECT_EQ(At(bmp, 0, 0), 0xFFDF);  // amount 0 clears green bit 5
  EXPECT_EQ(At(bmp, 1, 0), 0x001F);  // the key stays exactly
  _KQBMP eight, invalid16;
  CKQBitmapProc::CreateBlankBitmap(&eight, 2, 2, 8, 6);
  std::memset(eight.pBits, 9, 4);
  EXPECT_EQ(proc.FadeImage(&eight, 10, 0, 0), KQERR_NOT_16BIT);
  EXPECT_EQ(eight.pBits[0], 9);
  invalid16.wBitCount = 16;  // a 16-bit record without pixels is refused
  EXPECT_EQ(proc.FadeImage(&invalid16, 10, 0, 0), KQERR_FORMAT);
}

TEST(FadeImage, MatchesTheReferenceOnRandomInputs) {
  for (kqlib::SimdLevel level : kqtest::Levels()) {
    kqtest::SimdScope scope(level);
    SCOPED_TRACE(kqtest::Name(level));
    std::mt19937 rng(5);
    CKQBitmapProc proc;
    for (int n = 0; n < 400; ++n) {
      _KQBMP bmp, expected;
      // Half the bitmaps have at most four colours, so the key below matches many pixels; the
      // varying widths also leave rows that do not divide evenly into vector blocks.
      kqtest::Random16(&bmp, 1 + rng() % 70, 1 + rng() % 9, rng, rng() % 2 ? 4 : 0);
      Copy(bmp, &expected);
      // Each fifth trial takes an amount from the whole 16-bit range; the others stay within -300
      // to 299, around the point where fields saturate.
      const int16_t amount =
          n % 5 == 0 ? static_cast<int16_t>(rng()) : static_cast<int16_t>(static_cast<int>(rng() % 600) - 300);
      const int useKey = static_cast<int>(rng() % 2);
      // Taking the key from the bitmap's own first pixel guarantees at least one match whenever
      // the key is in use.
      const uint16_t key = reinterpret_cast<uint16_t*>(bmp.pBits)[0];
      ASSERT_EQ(proc.FadeImage(&bmp, amount, useKey, key), KQ_OK);
      ref::FadeImage(&expected, amount, useKey, key);
      ASSERT_EQ(std::memcmp(bmp.pBits, expected.pBits, bmp.dwSize), 0) << amount;
    }
  }
}

// Every pixel value at the amounts where a field's step or its clamp changes.
TEST(FadeImage, EveryPixelAtTheEdgesOfTheSteps) {
  const int16_t amounts[] = {-32768, -256, -255, -9, -8, -7, -4, -3, -1, 0, 1, 3, 4, 7, 8, 255, 256, 32767};
  for (kqlib::SimdLevel level : kqtest::Levels()) {
    kqtest::SimdScope scope(level);
    SCOPED_TRACE(kqtest::Name(level));
    _KQBMP bmp;
    // 256 x 256 is 65536 pixels, one for each 16-bit value.
    CKQBitmapProc::CreateBlankBitmap(&bmp, 256, 256, 16, 6);
    auto* pixels = reinterpret_cast<uint16_t*>(bmp.pBits);
    for (int16_t amount : amounts) {
      // The fade works in place, so the ramp has to be written again before each amount.
      for (int i = 0; i < 65536; ++i) pixels[i] = static_cast<uint16_t>(i);
      ASSERT_EQ(CKQBitmapProc().FadeImage(&bmp, amount, 0, 0), KQ_OK);
      for (int i = 0; i < 65536; ++i)
        ASSERT_EQ(pixels[i], ref::SetPixelValue(static_cast<uint16_t>(i), amount)) << "pixel " << i << ", " << amount;
    }
  }
}

TEST(GetPixAvg, AveragesTheFields) {
  _KQBMP bmp;
  Blank16(&bmp, 2, 1, 0);
  reinterpret_cast<uint16_t*>(bmp.pBits)[0] = 0xF800;
  // Red averages (31 + 0) / 2 = 15 after rounding down, and 15 << 11 is 0x7800.
  EXPECT_EQ(CKQBitmapProc::GetPixAvg(&bmp, 0, 0, 2, 1), 0x7800);
  // The part outside counts as nothing but the divisor stays width x height.
  EXPECT_EQ(CKQBitmapProc::GetPixAvg(&bmp, 0, 0, 2, 2), ref::GetPixAvg(&bmp, 0, 0, 2, 2));
  // Column -1 lies outside and adds nothing, yet the divisor is still 2, so red is again 31 / 2 =
  // 15.
  EXPECT_EQ(CKQBitmapProc::GetPixAvg(&bmp, -1, 0, 2, 1), 0x7800);
  // An empty rectangle would make the divisor 0, so it has to give 0 without dividing.
  EXPECT_EQ(CKQBitmapProc::GetPixAvg(&bmp, 0, 0, 0, 1), 0);
  _KQBMP invalid;
  EXPECT_EQ(CKQBitmapProc::GetPixAvg(&invalid, 0, 0, 1, 1), 0);
}

TEST(MakeMosaic, LevelsAndRefusals) {
  _KQBMP bmp;
  std::mt19937 rng(3);
  kqtest::Random16(&bmp, 240, 320, rng);
  EXPECT_EQ(CKQBitmapProc::MakeMosaic(&bmp, 7), KQERR_FAILED);
  // Level 6 makes 80 x 80 cells, 3 across and 4 down here; the loop compares opposite corners of
  // each cell.
  ASSERT_EQ(CKQBitmapProc::MakeMosaic(&bmp, 6), KQ_OK);
  std::set<uint16_t> colours;
  for (uint32_t y = 0; y < 320; y += 80)
    for (uint32_t x = 0; x < 240; x += 80) {
      colours.insert(At(bmp, x, y));
      EXPECT_EQ(At(bmp, x + 79, y + 79), At(bmp, x, y));
    }
  // More than one colour shows that the cells are averaged separately, not the bitmap as a whole.
  EXPECT_GT(colours.size(), 1u);
  _KQBMP invalid, eight;
  EXPECT_EQ(CKQBitmapProc::MakeMosaic(&invalid, 0), KQERR_FORMAT);
  CKQBitmapProc::CreateBlankBitmap(&eight, 4, 4, 8, 6);
  std::memset(eight.pBits, 1, 16);
  // One byte that differs from its neighbours would change under averaging, so it reveals whether
  // the 8-bit bitmap was touched.
  eight.pBits[0] = 200;
  EXPECT_EQ(CKQBitmapProc::MakeMosaic(&eight, 0), KQ_OK);  // left alone
  EXPECT_EQ(eight.pBits[0], 200);
}

TEST(MakeMosaic, MatchesTheReferenceAtEveryLevelAndOddSizes) {
  for (kqlib::SimdLevel simd : kqtest::Levels()) {
    kqtest::SimdScope scope(simd);
    SCOPED_TRACE(kqtest::Name(simd));
    std::mt19937 rng(11);
    for (uint8_t level = 0; level < 7; ++level) {
      // 200 x 16 and 8 x 8 have an odd number of 8 x 8 cells in a row.
      const std::pair<uint32_t, uint32_t> sizes[] = {{240, 320}, {160, 80}, {200, 16}, {8, 8},
                                                     {38, 6},    {37, 23},  {3, 200},  {81, 1}};
      for (const auto& [w, h] : sizes) {
        _KQBMP bmp, expected;
        kqtest::Random16(&bmp, w, h, rng);
        // Every field at its largest, where the sums come closest to overflowing.
        if (w == 160) std::fill_n(reinterpret_cast<uint16_t*>(bmp.pBits), w * h, 0xFFFF);
        // Copied before the call because the mosaic overwrites its input; the return codes are
        // compared as well as the pixels.
        Copy(bmp, &expected);
        ASSERT_EQ(CKQBitmapProc::MakeMosaic(&bmp, level), ref::MakeMosaic(&expected, level));
        ASSERT_EQ(std::memcmp(bmp.pBits, expected.pBits, bmp.dwSize), 0) << int(level) << " " << w << "x" << h;
      }
    }
  }
}

}  // namespace
