// The rod, the numbers and the gauge, read back from the back buffer.
#include "play_fixture.h"

namespace {

// Rows are taken as packed without padding, and nothing checks the range. In the 240-wide back
// buffer, pixel (4, 216) is element 216 * 240 + 4 = 51844.
uint16_t Pixel(const _KQBMP& bmp, int x, int y) {
  return static_cast<const uint16_t*>(static_cast<const void*>(bmp.pBits))[y * static_cast<int>(bmp.dwWidth) + x];
}

void MakeSolid(_KQBMP& bmp, uint32_t width, uint32_t height, uint16_t colour) {
  CKQBitmapProc::CreateBlankBitmap(&bmp, width, height, 16, 6);
  CKQBitmapProc::FillBitmap(&bmp, 0, 0, width, height, colour);
}

}  // namespace

class DrawingTest : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    // White differs from the black rod and from digit colours 1 to 10, so a pixel that is still
    // white was not drawn on.
    CKQBitmapProc::FillBitmap(&Pictures().m_back, 0, 0, 240, 320, kWhite);
    // Digit j is a 5 x 7 block of colour j + 1.
    for (int j = 0; j < 10; ++j) MakeSolid(Pictures().m_digit[j], 5, 7, static_cast<uint16_t>(j + 1));
  }

  // Columns of rod colour on a row of the back buffer: first and count.
  std::pair<int, int> RodRun(int row) {
    // A row without rod pixels gives {-1, 0}, which the tests use to show where the rod ends.
    int first = -1, count = 0;
    for (int x = 0; x < 240; ++x) {
      if (Pixel(Pictures().m_back, x, row) != 0x0000) continue;
      if (first < 0) first = x;
      ++count;
    }
    return {first, count};
  }

  static constexpr uint16_t kWhite = 0xFFFF;
};

// The rod covers rows 200 to 299; the base row 300 is left out. Its width is 1 + (row - 200) / 20
// in whole numbers, so row 219 has 1 pixel, row 220 has 2 and row 299 has 5. It widens to the
// right, and column 100 stays the left edge.
TEST_F(DrawingTest, StraightRodWidensFromTipToBase) {
  // The second last argument chooses between measuring and drawing; the tip is returned even when
  // nothing is drawn.
  const platform::Point tip = game_->DrawRod(Pictures().m_back, {100, 300}, 0, 0.0f, 100, 0, 0);
  EXPECT_EQ(tip.x, 100);
  EXPECT_EQ(tip.y, 200);
  EXPECT_EQ(RodRun(200).first, -1);  // measuring draws nothing

  game_->DrawRod(Pictures().m_back, {100, 300}, 0, 0.0f, 100, 1, 0);
  EXPECT_EQ(RodRun(199), std::make_pair(-1, 0));
  EXPECT_EQ(RodRun(200), std::make_pair(100, 1));
  EXPECT_EQ(RodRun(219), std::make_pair(100, 1));
  EXPECT_EQ(RodRun(220), std::make_pair(100, 2));
  EXPECT_EQ(RodRun(299), std::make_pair(100, 5));
  EXPECT_EQ(RodRun(300), std::make_pair(-1, 0));
}

TEST_F(DrawingTest, RodTipWithBendCurveAndWhip) {
  // The tip leaves the rod ten rows below the body's top when the whip is on.
  const platform::Point whipped = game_->DrawRod(Pictures().m_back, {200, 300}, 0, 0.0f, 180, 0, 1);
  EXPECT_EQ(whipped.x, 200);
  EXPECT_EQ(whipped.y, 130);
  // bend 60: s = 12, L = 168; q = 169 * 60 / 168 = 60.357.
  const platform::Point bent = game_->DrawRod(Pictures().m_back, {150, 320}, 60, 0.0f, 180, 0, 0);
  EXPECT_EQ(bent.x, 150 - 60);
  EXPECT_EQ(bent.y, 320 - 168);
  // curve 2: x0 = 150 - trunc(sqrt(168) * 2) = 150 - 25; r = trunc(sqrt(10) * 2 + 159 * 60 / 168.0f) = 63.
  const platform::Point curved = game_->DrawRod(Pictures().m_back, {150, 320}, 60, 2.0f, 180, 0, 1);
  EXPECT_EQ(curved.x, 150 - 25 - 63);
  EXPECT_EQ(curved.y, 320 - 168 + 10);
}

TEST_F(DrawingTest, RodIsClippedToTheBuffer) {
  // From row 40 a rod of length 200 runs off the top, and the second one starts at row 330, below
  // the last row, 319.
  game_->DrawRod(Pictures().m_back, {2, 40}, -200, 3.0f, 200, 1, 1);
  game_->DrawRod(Pictures().m_back, {238, 330}, 250, -4.0f, 120, 1, 1);
  SUCCEED();  // the sanitizer builds catch a write outside the buffer
}

TEST_F(DrawingTest, NumbersAnchoredTopLeftAndBottomRight) {
  // With a last argument of 1 the given point is the exclusive bottom right corner and the top
  // left one is returned: three digits take 15 x 7 pixels, so (150, 13) gives (135, 6). With 0 the
  // roles are swapped.
  const platform::Point corner = game_->DrawNumber(120, Pictures().m_back, 150, 13, 1);
  EXPECT_EQ(corner.x, 135);
  EXPECT_EQ(corner.y, 6);
  EXPECT_EQ(Pixel(Pictures().m_back, 134, 6), kWhite);
  EXPECT_EQ(Pixel(Pictures().m_back, 135, 6), 2);  // "1"
  EXPECT_EQ(Pixel(Pictures().m_back, 140, 12), 3);  // "2"
  EXPECT_EQ(Pixel(Pictures().m_back, 149, 12), 1);  // "0"
  EXPECT_EQ(Pixel(Pictures().m_back, 150, 12), kWhite);
  EXPECT_EQ(Pixel(Pictures().m_back, 145, 13), kWhite);

  const platform::Point zero = game_->DrawNumber(0, Pictures().m_back, 30, 303, 0);
  EXPECT_EQ(zero.x, 35);
  EXPECT_EQ(zero.y, 310);
  EXPECT_EQ(Pixel(Pictures().m_back, 30, 303), 1);
  EXPECT_EQ(Pixel(Pictures().m_back, 35, 303), kWhite);

  // The value is above 2147483647, so treating it as a signed number would break its ten digits.
  const platform::Point big = game_->DrawNumber(4000000000u, Pictures().m_back, 0, 100, 0);
  EXPECT_EQ(big.x, 50);
  EXPECT_EQ(Pixel(Pictures().m_back, 0, 100), 5);
  EXPECT_EQ(Pixel(Pictures().m_back, 45, 100), 1);
}

TEST_F(DrawingTest, GaugeFlashesAboveOneHundred) {
  MakeSolid(Pictures().m_gaugeBar, 6, 100, 0x07E0);
  OutingState start = outing_test::Ready();
  start.m_tension = 110.0f;  // Idle keeps the tension as it is
  PlayFrom(start);
  int shown = 0;
  for (int tick = 0; tick < 6; ++tick) {
    // The buffer is cleared before each tick, so a bar found afterwards was drawn by that tick.
    CKQBitmapProc::FillBitmap(&Pictures().m_back, 0, 0, 240, 320, kWhite);
    Tick();
    // The bar stands on row 316, so row 216 is the top of a full bar of 100.
    const bool bar = Pixel(Pictures().m_back, 4, 216) == 0x07E0;
    EXPECT_EQ(bar, tick % 2 == 0) << "tick " << tick;
    shown += bar;
  }
  EXPECT_EQ(shown, 3);

  start.m_tension = 37.9f;
  PlayFrom(start);
  CKQBitmapProc::FillBitmap(&Pictures().m_back, 0, 0, 240, 320, kWhite);
  Tick();
  // The height drops the fraction: 37.9 gives 37 rows, 279 to 315, and row 278 stays free.
  EXPECT_EQ(Pixel(Pictures().m_back, 4, 316 - 37), 0x07E0);
  EXPECT_NE(Pixel(Pictures().m_back, 4, 316 - 38), 0x07E0);
  EXPECT_EQ(Pixel(Pictures().m_back, 4, 315), 0x07E0);
}
