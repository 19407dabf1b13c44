/*
 * Checks how 16-bit 565 pixels are widened to 32 bits and enlarged. The widening and the portable
 * kernel are held to hand-written values first; the portable kernel then serves as the reference
 * for each kernel usable on this machine.
 */
#include "frame_scale.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace platform::detail {
namespace {

TEST(FrameScaleTest, WideningRepeatsEachChannelsTopBits) {
  // For 0x8410, red and blue are 16 of 31: 10000 followed by its top three bits gives 10000100,
  // 0x84. Green is 32 of 63: 100000 followed by its top two bits gives 0x82.
  const struct {
    uint16_t in;
    uint32_t out;
  } cases[] = {{0x0000, 0xFF000000}, {0xFFFF, 0xFFFFFFFF}, {0xF800, 0xFFFF0000}, {0x07E0, 0xFF00FF00},
               {0x001F, 0xFF0000FF}, {0x0821, 0xFF080408}, {0x8410, 0xFF848284}, {0x7BEF, 0xFF7B7D7B}};
  for (const auto& c : cases) EXPECT_EQ(Rgb565ToXrgb(c.in), c.out) << std::hex << c.in;
}

TEST(FrameScaleTest, PortableRowIsEachPixelRepeatedOnEveryRow) {
  const uint16_t src[] = {0xF800, 0x07E0, 0x001F};
  constexpr int kScale = 2;
  constexpr ptrdiff_t kPitch = 8;  // two pixels of gap after each row
  std::vector<uint32_t> dst(kPitch * kScale, 0x12345678);
  ScaleRowPortable(src, 3, kScale, dst.data(), kPitch);
  const uint32_t r = 0xFFFF0000, g = 0xFF00FF00, b = 0xFF0000FF, gap = 0x12345678;
  EXPECT_EQ(dst, (std::vector<uint32_t>{r, r, g, g, b, b, gap, gap, r, r, g, g, b, b, gap, gap}));
}

// Every unit against the reference, at every scale it has a kernel for and
// one past them, on widths around its vector length and the display's own,
// with a gap after each row that must stay untouched.
TEST(FrameScaleTest, EveryUnitEqualsThePortableKernel) {
  // The fixed seed gives the same pixels on every run, so a failure can be repeated.
  std::mt19937 rng(5);
  std::vector<uint16_t> src(240 * 2);
  for (uint16_t& pixel : src) pixel = static_cast<uint16_t>(rng());
  for (const FrameScaleKernel& kernel : UsableFrameScaleKernels()) {
    for (int scale = 1; scale <= 9; ++scale) {
      for (int width : {1, 3, 4, 7, 8, 9, 15, 16, 17, 240}) {
        // In pixels, not bytes: width 3 at scale 2 gives 9, six drawn and three of gap.
        const ptrdiff_t pitch = static_cast<ptrdiff_t>(width) * scale + 3;
        std::vector<uint32_t> want(pitch * scale, 0xDEADBEEF);
        // Copied before either kernel runs, so both buffers hold the same filler and a stray write
        // into the gap shows as a difference.
        std::vector<uint32_t> got(want);
        // Starting one pixel in moves the source two bytes off the buffer's start, so kernels must
        // cope with such a row.
        ScaleRowPortable(src.data() + 1, width, scale, want.data(), pitch);
        kernel.scaleRow(src.data() + 1, width, scale, got.data(), pitch);
        ASSERT_EQ(got, want) << kernel.unit << " scale " << scale << " width " << width;
      }
    }
  }
}

TEST(FrameScaleTest, EveryUnitWidensEveryColour) {
  std::vector<uint16_t> all(65536);
  // Each index is its own colour, so the index printed on failure names the colour that went
  // wrong.
  for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<uint16_t>(i);
  for (const FrameScaleKernel& kernel : UsableFrameScaleKernels()) {
    std::vector<uint32_t> got(all.size());
    kernel.scaleRow(all.data(), static_cast<int>(all.size()), 1, got.data(), static_cast<ptrdiff_t>(all.size()));
    for (size_t i = 0; i < all.size(); ++i) ASSERT_EQ(got[i], Rgb565ToXrgb(all[i])) << kernel.unit << " " << i;
  }
}

TEST(FrameScaleTest, TheBestKernelIsTheWidestUsable) {
  // Relies on the usable kernels being listed with the widest last.
  EXPECT_STREQ(BestFrameScaleKernel().unit, UsableFrameScaleKernels().back().unit);
}

}  // namespace
}  // namespace platform::detail
