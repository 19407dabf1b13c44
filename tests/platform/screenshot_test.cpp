/*
 * Writes a screenshot of the headless display, reads it back through libpng and compares every
 * pixel with the display's own.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <vector>

#include "platform/headless.h"
#include "platform/runtime.h"

namespace {

namespace fs = std::filesystem;

TEST(ScreenshotTest, WritesTheShownPixelsAndReportsAFailedWrite) {
  platform::Start({});
  // On Linux this device opens but refuses the data, so the failure appears only while writing;
  // the next path already fails to open.
  EXPECT_FALSE(platform::headless::WriteScreenshot("/dev/full"));
  EXPECT_FALSE(platform::headless::WriteScreenshot("/nonexistent-folder/shot.png"));

  const fs::path path = fs::temp_directory_path() / ("tidewick-shot-" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(platform::headless::WriteScreenshot(path.string()));
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, path.string().c_str()));
  // Must be set before the size is computed and the read finished: both follow the chosen format,
  // here three bytes a pixel.
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
  fs::remove(path);
  ASSERT_EQ(image.width, 240u);
  ASSERT_EQ(image.height, 320u);
  const uint16_t* shown = platform::headless::DisplayPixels();
  for (size_t i = 0; i < 240 * 320; ++i) {
    // Green 33 of 63, for example, becomes 132 | 2 = 134.
    const unsigned r = (shown[i] >> 11) & 0x1F, g = (shown[i] >> 5) & 0x3F, b = shown[i] & 0x1F;
    ASSERT_EQ(rgb[i * 3], (r << 3) | (r >> 2)) << i;
    ASSERT_EQ(rgb[i * 3 + 1], (g << 2) | (g >> 4)) << i;
    ASSERT_EQ(rgb[i * 3 + 2], (b << 3) | (b >> 2)) << i;
  }
}

}  // namespace
