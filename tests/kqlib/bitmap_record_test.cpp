/*
 * Pins down how CKQBitmapProc converts colours, brightens single pixels, and creates, clears,
 * moves and describes bitmaps. Expected values come from hand-made tables and, for brightness,
 * also from the rule in ref. The record tests take a _KQBMP from creation through clearing or
 * moving and check that pBits, bValid and the size fields change together. The bitmap-info test
 * starts the headless platform first, because it reads message boxes from its trace.
 */
#include <gtest/gtest.h>

#include "fixtures.h"
#include "kqlib.h"
#include "platform/headless.h"
#include "reference.h"

namespace {

TEST(ColourConversion, FullColourTo16Bits) {
  struct Case {
    uint32_t colour;
    uint8_t greenBits;
    uint16_t expected;
  };
  // Red sits in the low byte of the 24-bit colour and lands in the top five bits of the result.
  // With 5 green bits, full green is 31 << 5 = 0x03E0, so white comes out as 0xFBFF with bit 10
  // clear.
  const Case cases[] = {
      {0x00FFFFFF, 6, 0xFFFF}, {0x000000FF, 6, 0xF800}, {0x00FF0000, 6, 0x001F},
      {0x0000FF00, 5, 0x03E0}, {0x0000FF00, 6, 0x07E0}, {0x00FFFFFF, 5, 0xFBFF},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CKQBitmapProc::KQ24RGB16Short(c.colour, c.greenBits), c.expected) << std::hex << c.colour;
}

TEST(ColourConversion, BlueGreenRedBytesAtAnOffset) {
  uint8_t data[] = {0, 0, 0x08, 0x0C, 0xF8};  // blue, green, red from offset 2
  EXPECT_EQ(CKQBitmapProc::KQ24RGB16Short(2, data), (0xF8 << 8) | (0x0C << 3) | (0x08 >> 3));
}

TEST(SetPixelValue, EdgeCases) {
  struct Case {
    uint16_t pixel;
    int16_t delta;
    uint16_t expected;
  };
  // Green goes in by its upper five bits but comes out with six. For 0xFFFF and delta 0 it widens
  // to 248, and 248 >> 2 = 62 gives 0xFFDF; delta 8 makes 256, clamped to 255, which restores 63.
  const Case cases[] = {{0x0000, 16, 0x1082}, {0xFFFF, 0, 0xFFDF}, {0xFFFF, 8, 0xFFFF}, {0x1082, -100, 0x0000},
                        {0x003F, 0, 0x001F},  {0x0000, 4, 0x0020}, {0xFFFF, -32768, 0}, {0, 32767, 0xFFFF}};
  for (const Case& c : cases)
    EXPECT_EQ(CKQBitmapProc::SetPixelValue(c.pixel, c.delta), c.expected) << std::hex << c.pixel << " " << c.delta;
}

TEST(SetPixelValue, MatchesTheRuleForEveryPixel) {
  for (int delta : {-32768, -300, -100, -9, -1, 0, 1, 4, 16, 100, 255, 300, 32767}) {
    // The counter is 32 bits wide because a uint16_t would wrap after 0xFFFF and never end the
    // loop.
    for (uint32_t p = 0; p < 0x10000; ++p) {
      const uint16_t pixel = static_cast<uint16_t>(p);
      ASSERT_EQ(CKQBitmapProc::SetPixelValue(pixel, static_cast<int16_t>(delta)), ref::SetPixelValue(pixel, delta))
          << std::hex << p << " " << std::dec << delta;
    }
  }
}

TEST(CreateBlankBitmap, ByBitCount) {
  struct Case {
    uint32_t width, height;
    uint16_t bits;
    uint32_t result;
    int32_t valid;
    uint16_t bitCount;
    uint32_t size;
  };
  // The 24-bit row fails yet keeps its computed size, 10 * 3 * 3 = 90. At two bytes a pixel,
  // 0x10000 squared needs 2^33 bytes, which 32 bits would reduce to 0; the last row's 67174400
  // bytes do fit in 32 bits and are still refused.
  const Case cases[] = {
      {10, 3, 8, KQ_OK, 1, 8, 30},
      {10, 3, 16, KQ_OK, 1, 16, 60},
      {10, 3, 24, KQERR_FORMAT, 0, 0, 90},
      {10, 3, 32, KQERR_FORMAT, 0, 0, 0},
      {0, 0, 16, KQ_OK, 1, 16, 0},                    // a valid record with nothing to draw
      {0x10000, 0x10000, 16, KQERR_FORMAT, 0, 0, 0},  // beyond the stated limit: cleared
      {32768, 1025, 16, KQERR_FORMAT, 0, 0, 0},
  };
  for (const Case& c : cases) {
    _KQBMP bmp;
    // Stale key values show that creation resets both fields, even when it fails.
    bmp.bColorKey = 1;
    bmp.wColorKey = 5;
    EXPECT_EQ(CKQBitmapProc::CreateBlankBitmap(&bmp, c.width, c.height, c.bits, 6), c.result) << c.bits;
    EXPECT_EQ(bmp.bValid, c.valid);
    EXPECT_EQ(bmp.wBitCount, c.bitCount);
    EXPECT_EQ(bmp.dwSize, c.size);
    EXPECT_EQ(bmp.bColorKey, 0);
    EXPECT_EQ(bmp.wColorKey, 0);
    EXPECT_EQ(bmp.pBits != nullptr, c.valid != 0);
  }
}

TEST(ClearBitmap, ZeroesEveryFieldAndReleasesThePixels) {
  _KQBMP never;
  EXPECT_EQ(CKQBitmapProc::ClearBitmap(&never), KQ_OK);
  EXPECT_EQ(never.pBits, nullptr);
  EXPECT_EQ(never.bValid, 0);

  _KQBMP bmp;
  ASSERT_EQ(CKQBitmapProc::CreateBlankBitmap(&bmp, 4, 4, 16, 6), KQ_OK);
  bmp.bColorKey = 1;
  bmp.wColorKey = 31;
  EXPECT_EQ(CKQBitmapProc::ClearBitmap(&bmp), KQ_OK);
  EXPECT_EQ(bmp.pBits, nullptr);
  EXPECT_EQ(bmp.dwSize | bmp.wBitCount | bmp.dwWidth | bmp.dwHeight, 0u);
  EXPECT_EQ(bmp.bValid | bmp.bColorKey | bmp.wColorKey, 0);
}

TEST(BitmapRecord, MovingHandsThePixelsOver) {
  _KQBMP a;
  ASSERT_EQ(CKQBitmapProc::CreateBlankBitmap(&a, 2, 2, 16, 6), KQ_OK);
  uint8_t* pixels = a.pBits;
  _KQBMP b(std::move(a));
  EXPECT_EQ(b.pBits, pixels);
  EXPECT_EQ(a.pBits, nullptr);
  EXPECT_EQ(a.bValid, 0);
  _KQBMP c;
  ASSERT_EQ(CKQBitmapProc::CreateBlankBitmap(&c, 1, 1, 8, 6), KQ_OK);
  // Here c already holds pixels of its own, so the assignment has to replace a live buffer.
  c = std::move(b);
  EXPECT_EQ(c.pBits, pixels);
  EXPECT_EQ(c.dwWidth, 2u);
  EXPECT_EQ(b.pBits, nullptr);
}

TEST(MakeBitmapInfo, SixteenBitsUseBitFieldsAndOthersShowTheMessage) {
  kqtest::StartHeadless();
  CKQBitmapProc proc;
  platform::image::BitmapInfo info;
  // A marker value: the call must leave this field as it found it.
  info.bmiHeader.biClrUsed = 7;
  proc.MakeBitmapInfo(&info, 240, 320, 16);
  EXPECT_EQ(info.bmiHeader.biSize, 40u);
  EXPECT_EQ(info.bmiHeader.biWidth, 240);
  EXPECT_EQ(info.bmiHeader.biHeight, 320);
  EXPECT_EQ(info.bmiHeader.biPlanes, 1);
  EXPECT_EQ(info.bmiHeader.biCompression, 3u);
  EXPECT_EQ(info.bmiHeader.biSizeImage, 240u * 320 * 2);
  EXPECT_EQ(info.bmiHeader.biXPelsPerMeter, 1440);
  EXPECT_EQ(info.bmiHeader.biClrUsed, 7u);
  EXPECT_EQ(info.bmiColors[0], 0xF800u);
  EXPECT_EQ(info.bmiColors[1], 0x07E0u);
  EXPECT_EQ(info.bmiColors[2], 0x001Fu);
  EXPECT_TRUE(platform::headless::TraceEvents("msgbox").empty());

  proc.MakeBitmapInfo(&info, 4, 2, 24);
  EXPECT_EQ(info.bmiHeader.biCompression, 0u);
  EXPECT_EQ(info.bmiHeader.biSizeImage, 24u);
  const auto boxes = platform::headless::TraceEvents("msgbox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "0 msgbox MakeBitmapInfo 에서 else 문 안으로 진입");
}

}  // namespace
