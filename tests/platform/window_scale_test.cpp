// The desktop window's size: what fits, what is asked for, and sharp pixels
// on dense displays.
#include <gtest/gtest.h>

#include "platform/window_scale.h"

namespace {

TEST(WindowScaleTest, ScaleFitsTheDesktopAndStaysWholeInPhysicalPixels) {
  const struct {
    const char* what;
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
