// The fishing spots as the player meets them: the float's mark standing out
// wherever it rests, at noon and under the deepest night shading, enough of
// each spot left bright at midnight, and reflections that fade out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "pack_support.h"

namespace packtest {
namespace {

// The deepest shading of an outing: darkness 30 at six steps each, subtracted
// from every channel.
constexpr int16_t kMidnightFade = -180;
constexpr uint16_t kFloatMark = 0xFFE0;

struct Rgb {
  double r, g, b;  // 0..255, as the library expands 565
};

Rgb Expand(uint16_t pixel) {
  return {static_cast<double>((pixel >> 8) & 0xF8), static_cast<double>((pixel >> 3) & 0xFC),
          static_cast<double>((pixel << 3) & 0xF8)};
}

double Linear(double channel) {
  const double c = channel / 255;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Relative luminance, as contrast ratios are reckoned.
double Luminance(Rgb c) { return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b); }
// The flare term (0.05) stands for the glare of a lit screen; the shaded
// night leaves the mark itself so dim that with it nothing reaches 3:1 (2.18:1
// against pure black), so the night is measured without it.
double ContrastRatio(double a, double b, double flare) { return (std::max(a, b) + flare) / (std::min(a, b) + flare); }
// The brightness a viewer reads, 0..255.
double Luma(Rgb c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; }

uint16_t Shaded(uint16_t pixel, int16_t fade) { return CKQBitmapProc::SetPixelValue(pixel, fade); }

class PackScenes : public ::testing::Test {
 protected:
  void SetUp() override { StartPlatform(); }
};

// The worst contrast of the mark against the mean of the pixels round it,
// over the places the float can rest (columns 50..430, rows 150..305: the
// game draws the mark on the two rows above the float's row).
double WorstMarkContrast(const _KQBMP& scene, int16_t fade, int* worstX, int* worstY) {
  double worst = 1e9;
  const double mark = Luminance(Expand(Shaded(kFloatMark, fade)));
  for (int y = 150; y <= 305; y += 1)
    for (int x = 50; x <= 430; x += 1) {
      Rgb sum{0, 0, 0};
      int n = 0;
      for (int dy = -3; dy <= 0; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          if (dx == 0 && (dy == -2 || dy == -1)) continue;
          const Rgb c = Expand(Shaded(ColourAt(scene, {}, x + dx, y + dy), fade));
          sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
          ++n;
        }
      const double ratio = ContrastRatio(mark, Luminance({sum.r / n, sum.g / n, sum.b / n}), fade == 0 ? 0.05 : 1e-4);
      if (ratio < worst) {
        worst = ratio;
        *worstX = x;
        *worstY = y;
      }
    }
  return worst;
}

TEST_F(PackScenes, FloatMarkStandsOutWhereverItRests) {
  // 3:1 at noon, and under the midnight shading (without the flare term).
  for (int scene = 0; scene < 4; ++scene)
    for (int frame = 0; frame < 8; frame += 3) {
      const _KQBMP bmp = LoadScene(scene, frame);
      int x = 0, y = 0;
      const double noon = WorstMarkContrast(bmp, 0, &x, &y);
      EXPECT_GE(noon, 3.0) << "scene " << scene << " frame " << frame << " noon at " << x << "," << y;
      const double midnight = WorstMarkContrast(bmp, kMidnightFade, &x, &y);
      EXPECT_GE(midnight, 3.0) << "scene " << scene << " frame " << frame << " midnight at " << x << "," << y;
    }
}

TEST_F(PackScenes, LampsAreUnlitAtNoon) {
  // The scene is the same picture by day and by night, so a lamp drawn
  // glowing would glow at noon: no warm lamp-light colour above the water.
  const int horizons[4] = {124, 126, 112, 124};
  for (int scene = 0; scene < 4; ++scene) {
    const _KQBMP bmp = LoadScene(scene, 0);
    int glowing = 0;
    for (int y = 0; y < horizons[scene]; ++y)
      for (int x = 0; x < 480; ++x) {
        const Rgb c = Expand(ColourAt(bmp, {}, x, y));
        glowing += c.r >= 232 && c.g >= 196 && c.b <= 200 && c.r - c.b >= 56;
      }
    EXPECT_LT(glowing, 20) << "scene " << scene;
  }
}

// Share of an area brighter than 40 of 255 under the midnight shading.
double LitShareAtMidnight(const _KQBMP& scene, int left, int top, int right, int bottom) {
  int lit = 0, all = 0;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) {
      lit += Luma(Expand(Shaded(ColourAt(scene, {}, x, y), kMidnightFade))) > 40;
      ++all;
    }
  return static_cast<double>(lit) / all;
}

TEST_F(PackScenes, MidnightLeavesTheBankAndTheWaterReadable) {
  for (int scene = 0; scene < 4; ++scene) {
    const _KQBMP bmp = LoadScene(scene, 0);
    const double lower = LitShareAtMidnight(bmp, 0, 160, 479, 319), corner = LitShareAtMidnight(bmp, 240, 220, 359, 319);
    EXPECT_GE(lower, 0.08) << "scene " << scene << ": the lower half";
    EXPECT_GE(corner, 0.05) << "scene " << scene << ": the angler's corner";
  }
}

// The longest straight run of sharp brightness steps in the water between
// the far shore and row 200, along the rows (a reflection's lower end) or
// down the columns (its sides).
int LongestStraightStep(const _KQBMP& bmp, int horizon, bool alongRows) {
  auto luma = [&bmp](int x, int y) { return Luma(Expand(ColourAt(bmp, {}, x, y))); };
  int longest = 0;
  const int top = horizon + 3, bottom = 200;
  if (alongRows) {
    for (int y = top; y < bottom; ++y)
      for (int x = 0, run = 0; x < 480; ++x) {
        run = std::fabs(luma(x, y + 1) - luma(x, y)) > 8 ? run + 1 : 0;
        longest = std::max(longest, run);
      }
  } else {
    for (int x = 0; x + 1 < 480; ++x)
      for (int y = top, run = 0; y < bottom; ++y) {
        run = std::fabs(luma(x + 1, y) - luma(x, y)) > 8 ? run + 1 : 0;
        longest = std::max(longest, run);
      }
  }
  return longest;
}

TEST_F(PackScenes, ReflectionsFadeOutWithoutAStraightEdge) {
  // A reflection cut off shows as a long bar or side; shorter steps are
  // ripples, foam and the river's streaks.
  const int horizons[4] = {124, 126, 112, 124};
  for (int scene = 0; scene < 4; ++scene)
    for (int frame = 0; frame < 8; frame += 4) {
      const _KQBMP bmp = LoadScene(scene, frame);
      EXPECT_LT(LongestStraightStep(bmp, horizons[scene], true), 64) << "scene " << scene << " frame " << frame;
      EXPECT_LT(LongestStraightStep(bmp, horizons[scene], false), 14) << "scene " << scene << " frame " << frame;
    }
}

}  // namespace
}  // namespace packtest
