#include "sharp_fill.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "frame_scale.h"

namespace platform::detail {
namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 320;
constexpr uint16_t kRed = 0xF800;
constexpr uint16_t kBlue = 0x001F;

std::vector<uint32_t> Fill(const std::vector<uint16_t>& frame, int width, int height) {
  std::vector<uint32_t> out(static_cast<size_t>(width) * height, 0);
  SharpFillRows(frame.data(), kWidth, SharpFillTaps(kWidth, width), SharpFillTaps(kHeight, height), 0, height,
                out.data(), width);
  return out;
}

// At a whole multiple of the display the fill is the plain enlargement.
TEST(SharpFillTest, AWholeMultipleIsThePlainEnlargement) {
  std::mt19937 rng(3);
  std::vector<uint16_t> frame(kWidth * kHeight);
  for (uint16_t& pixel : frame) pixel = static_cast<uint16_t>(rng());
  for (int scale : {1, 2, 3}) {
    const int width = kWidth * scale;
    std::vector<uint32_t> want(static_cast<size_t>(width) * kHeight * scale);
    for (int y = 0; y < kHeight; ++y)
      ScaleRowPortable(frame.data() + y * kWidth, kWidth, scale, want.data() + y * scale * width, width);
    EXPECT_EQ(Fill(frame, width, kHeight * scale), want) << "scale " << scale;
  }
}

// An edge between two game pixels blurs over one screen pixel at most, and
// the box's first and last screen pixels show the display's own edge pixels.
TEST(SharpFillTest, AnEdgeBlursOverOneScreenPixelAtMost) {
  std::vector<uint16_t> across(kWidth * kHeight), down(kWidth * kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      across[y * kWidth + x] = x < 100 ? kRed : kBlue;
      down[y * kWidth + x] = y < 100 ? kRed : kBlue;
    }
  }
  const uint32_t red = Rgb565ToXrgb(kRed), blue = Rgb565ToXrgb(kBlue);
  for (int width : {250, 390, 487, 600, 719, 1000}) {
    const int height = width * 4 / 3;
    SCOPED_TRACE(width);
    const std::vector<uint32_t> sideways = Fill(across, width, height);
    const std::vector<uint32_t> upright = Fill(down, width, height);
    int mixedColumns = 0, mixedRows = 0;
    for (int x = 0; x < width; ++x) mixedColumns += sideways[x] != red && sideways[x] != blue;
    for (int y = 0; y < height; ++y) mixedRows += upright[y * width] != red && upright[y * width] != blue;
    EXPECT_LE(mixedColumns, 1);
    EXPECT_LE(mixedRows, 1);
    EXPECT_EQ(sideways[0], red);
    EXPECT_EQ(sideways[width - 1], blue);
    EXPECT_EQ(upright[0], red);
    EXPECT_EQ(upright[static_cast<size_t>(height - 1) * width], blue);
    // The edge sits where the display has it: 100 of 240 across, 100 of 320 down.
    int firstBlue = 0;
    while (sideways[firstBlue] != blue) ++firstBlue;
    EXPECT_NEAR(firstBlue, 100.0 * width / kWidth, 1.5);
  }
}

// Drawing part of the box draws just those rows, the same as drawing all of it.
TEST(SharpFillTest, PartOfTheBoxIsTheSameRowsOfTheWhole) {
  std::mt19937 rng(9);
  std::vector<uint16_t> frame(kWidth * kHeight);
  for (uint16_t& pixel : frame) pixel = static_cast<uint16_t>(rng());
  const int width = 390, height = 520;
  const std::vector<uint32_t> whole = Fill(frame, width, height);
  std::vector<uint32_t> part(whole.size(), 7);
  SharpFillRows(frame.data(), kWidth, SharpFillTaps(kWidth, width), SharpFillTaps(kHeight, height), 101, 333,
                part.data(), width);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const size_t i = static_cast<size_t>(y) * width + x;
      ASSERT_EQ(part[i], y >= 101 && y < 333 ? whole[i] : 7u) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace platform::detail
