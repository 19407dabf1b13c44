// The desktop window's size: what fits, what is asked for, and sharp pixels
// on dense displays.
#include <gtest/gtest.h>

#include <tuple>

#include "platform/window_scale.h"

namespace {

// The display is 240 x 320. Physical pixels per display pixel are scale times density rounded
// down, and the window size is that count divided by the density again. At scale 2 and density
// 1.25, 2.5 becomes 2, so the width is 480 / 1.25 = 384.
TEST(WindowScaleTest, ScaleFitsTheDesktopAndStaysWholeInPhysicalPixels) {
  const struct {
    const char* what;
    // A request of 0 asks for the default, the largest scale that fits, up to 4. It never counts
    // as reduced in these cases, even where scale 1 is already too large, because no larger size
    // was asked for.
    int requested, usableWidth, usableHeight;
    double density;
    int scale, pixelScale, width, height;
    bool reduced;
  } cases[] = {
      {"default on 1024 x 768", 0, 1024, 740, 1, 2, 2, 480, 640, false},
      {"default is at most 4", 0, 3840, 2100, 1, 4, 4, 960, 1280, false},
      {"asked for and fitting", 3, 1920, 1050, 1, 3, 3, 720, 960, false},
      {"larger than the desktop", 8, 1024, 740, 1, 2, 2, 480, 640, true},
      {"nothing fits: still 1", 0, 200, 200, 1, 1, 1, 240, 320, false},
      {"too large where nothing fits", 2, 200, 200, 1, 1, 1, 240, 320, true},
      // Desktop units are larger than pixels on a dense display: the window
      // holds a whole number of physical pixels for each display pixel.
      {"density 2", 0, 1920, 1050, 2, 3, 6, 720, 960, false},
      {"density 1.5", 2, 1280, 700, 1.5, 2, 3, 480, 640, false},
      {"density 1.25 rounds the pixels down", 2, 1536, 820, 1.25, 2, 2, 384, 512, false},
      {"no density known", 1, 1024, 740, 0, 1, 1, 240, 320, false},
  };
  for (const auto& c : cases) {
    const platform::WindowScale got =
        platform::ChooseWindowScale(c.requested, c.usableWidth, c.usableHeight, c.density);
    EXPECT_EQ(got.scale, c.scale) << c.what;
    EXPECT_EQ(got.pixelScale, c.pixelScale) << c.what;
    EXPECT_EQ(got.width, c.width) << c.what;
    EXPECT_EQ(got.height, c.height) << c.what;
    EXPECT_EQ(got.reduced, c.reduced) << c.what;
  }
}

}  // namespace

namespace {

// The box keeps the display's 3:4 shape and is centred. Whole-pixel mode rounds the scale down but
// not below 1: a 1000 x 700 window takes scale 2, leaving (1000 - 480) / 2 = 260 on the left.
// Sharp mode fills the tighter side and reports wholeScale 0.
TEST(PictureBoxTest, FillsTheWindowByWholePixelsOrSharplyWithBars) {
  const struct {
    const char* what;
    int width, height;
    bool sharp;
    int x, y, boxWidth, boxHeight, wholeScale;
  } cases[] = {
      {"exactly x3", 720, 960, false, 0, 0, 720, 960, 3},
      {"wide window, whole pixels", 1000, 700, false, 260, 30, 480, 640, 2},
      {"tall window, whole pixels", 500, 1000, false, 10, 180, 480, 640, 2},
      {"too small still shows x1", 200, 300, false, -20, -10, 240, 320, 1},
      {"phone, sharp", 390, 844, true, 0, 162, 390, 520, 0},
      {"wide window, sharp", 700, 520, true, 155, 0, 390, 520, 0},
      {"full HD, sharp", 1920, 1080, true, 555, 0, 810, 1080, 0},
  };
  for (const auto& c : cases) {
    const platform::PictureBox box = platform::FitPicture(c.width, c.height, c.sharp);
    EXPECT_EQ(box.x, c.x) << c.what;
    EXPECT_EQ(box.y, c.y) << c.what;
    EXPECT_EQ(box.width, c.boxWidth) << c.what;
    EXPECT_EQ(box.height, c.boxHeight) << c.what;
    EXPECT_EQ(box.wholeScale, c.wholeScale) << c.what;
  }
}

// Every window pixel of the box falls on the display pixel drawn there, and
// the bars fall off the display.
TEST(PictureBoxTest, WindowPointsLandOnTheDisplayPixelShownThere) {
  // The sizes cover both modes, with bars at the sides, bars above and below, and no bars.
  for (const auto& [width, height, sharp] : {std::tuple{1000, 700, false}, std::tuple{390, 844, true},
                                             std::tuple{700, 520, true}, std::tuple{720, 960, false}}) {
    const platform::PictureBox box = platform::FitPicture(width, height, sharp);
    for (int x = box.x; x < box.x + box.width; ++x) {
      const platform::Point p = platform::DisplayPointAt(box, x, box.y);
      ASSERT_EQ(p.x, (x - box.x) * 240 / box.width) << width << "x" << height;
      ASSERT_GE(p.x, 0);
      ASSERT_LT(p.x, 240);
    }
    EXPECT_EQ(platform::DisplayPointAt(box, box.x, box.y + box.height - 1).y, 319);
    // One pixel left of the box must come out negative. Plain integer division would truncate -1 *
    // 240 / 480 to 0 and make the bar count as the display's first column, so the mapping has to
    // round down.
    EXPECT_LT(platform::DisplayPointAt(box, box.x - 1, box.y).x, 0);
    EXPECT_GE(platform::DisplayPointAt(box, box.x + box.width, box.y).x, 240);
  }
}

}  // namespace
