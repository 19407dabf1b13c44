/*
 * Checks the display and sound layers against the headless backend. DrawCoordinates() writes a
 * value computed from each position through the pitches the display reports, EndDraw() presents
 * the picture, and ExpectCoordinatesShown() reads sample pixels and the checksum back in plain row
 * order. Running this in both layouts shows that the picture comes out upright whichever way the
 * pitches run. The sound tests check trace lines and the order that wave calls need.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/display.h"
#include "platform/headless.h"
#include "platform/runtime.h"
#include "platform/sound.h"
#include "test_window.h"

namespace {

namespace display = platform::display;

// Wraps at 16 bits: Tell(239, 0) is 79109 - 65536 = 13573. The corners (0, 0) and (239, 319) get 0
// and 15806, so a picture turned by 180 degrees is caught at pixel 0.
uint16_t Tell(int x, int y) { return static_cast<uint16_t>(x * 331 + y * 7); }

// The trace's checksum by its definition: CRC-32 over the shown pixels as little-endian bytes.
uint32_t ReferenceCrc(const uint16_t* pixels) {
  uint32_t crc = 0xFFFFFFFFu;
  for (int i = 0; i < display::kWidth * display::kHeight; ++i) {
    // The low byte goes in first: 0x1234 feeds 0x34, then 0x12.
    for (const uint8_t byte : {static_cast<uint8_t>(pixels[i]), static_cast<uint8_t>(pixels[i] >> 8)}) {
      crc ^= byte;
      // 0 - (crc & 1) is all ones when the low bit is set and 0 otherwise, so the polynomial is
      // applied only for a set bit.
      for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
  }
  return ~crc;
}

void ExpectCoordinatesShown() {
  const uint16_t* shown = platform::headless::DisplayPixels();
  EXPECT_EQ(shown[0], Tell(0, 0));
  EXPECT_EQ(shown[239], Tell(239, 0));
  EXPECT_EQ(shown[319 * 240 + 5], Tell(5, 319));
  EXPECT_EQ(shown[100 * 240 + 200], Tell(200, 100));
  EXPECT_EQ(platform::headless::DisplayCrc(), ReferenceCrc(shown));
}

// Draws a picture whose pixels tell their coordinates, through the pitches.
void DrawCoordinates() {
  const display::Properties p = display::GetProperties();
  auto* base = static_cast<uint8_t*>(display::BeginDraw());
  // An ASSERT in a helper leaves only the helper; the calling test goes on to its own checks.
  ASSERT_NE(base, nullptr);
  for (int y = 0; y < static_cast<int>(p.height); ++y) {
    for (int x = 0; x < static_cast<int>(p.width); ++x) {
      const uint16_t v = Tell(x, y);
      // Pitches are in bytes and may be negative, with base at pixel (0, 0), so the offset is
      // computed in signed arithmetic.
      std::memcpy(base + static_cast<ptrdiff_t>(x) * p.xPitch + static_cast<ptrdiff_t>(y) * p.yPitch, &v, 2);
    }
  }
  ASSERT_TRUE(display::EndDraw());
}

class DisplayTest : public ::testing::TestWithParam<bool> {};

TEST_P(DisplayTest, PresentsThroughItsPitchesUpright) {
  platform::Start({.rotatedDisplay = GetParam()});
  RecordingWindow frame;
  frame.CreateFrame(L"Tidewick");
  EXPECT_EQ(display::BeginDraw(), nullptr);  // not open yet
  ASSERT_TRUE(display::Open(&frame, display::kOpenFullScreen));
  EXPECT_FALSE(display::Open(&frame, display::kOpenFullScreen));
  const display::Properties p = display::GetProperties();
  EXPECT_EQ(p.width, 240u);
  EXPECT_EQ(p.height, 320u);
  EXPECT_EQ(p.bitsPerPixel, 16);
  if (GetParam()) {
    EXPECT_LT(p.xPitch, 0);
    EXPECT_LT(p.yPitch, 0);
  }
  DrawCoordinates();
  ExpectCoordinatesShown();
  const auto presents = platform::headless::TraceEvents("present");
  ASSERT_EQ(presents.size(), 1u);
  char expected[32];
  std::snprintf(expected, sizeof expected, "0 present %08x", platform::headless::DisplayCrc());
  EXPECT_EQ(presents[0], expected);
  EXPECT_TRUE(display::Close());
  EXPECT_FALSE(display::Close());
}

// Without a trace the checksum is skipped, not the picture.
TEST_P(DisplayTest, PresentsWhatNoTraceRecords) {
  platform::Start({.keepTraceInMemory = false, .rotatedDisplay = GetParam()});
  RecordingWindow frame;
  frame.CreateFrame(L"Tidewick");
  ASSERT_TRUE(display::Open(&frame, display::kOpenFullScreen));
  DrawCoordinates();
  // DisplayCrc() is still compared here, so it must match the pixels even though no present line
  // recorded it.
  ExpectCoordinatesShown();
  EXPECT_TRUE(platform::headless::TraceLines().empty());
  EXPECT_TRUE(display::Close());
}

INSTANTIATE_TEST_SUITE_P(Layouts, DisplayTest, ::testing::Values(false, true));

TEST(SoundTest, NamedSoundsAndVolumeAreTraced) {
  platform::Start({.programDir = L"/nowhere/"});
  EXPECT_FALSE(platform::PlaySoundW(L"/nowhere/pong.shw", 0x20001));  // missing: plays nothing, no error
  EXPECT_TRUE(platform::PlaySoundW(nullptr, 0x1));
  platform::wave::SetDeviceVolume(0x7FFF7FFF);
  EXPECT_EQ(platform::wave::DeviceVolume(), 0x7FFF7FFFu);
  // The missing file is traced too, by its name without the directory, and a null name appears as
  // a dash.
  EXPECT_EQ(platform::headless::TraceEvents("sound"),
            (std::vector<std::string>{"0 sound pong.shw 0x20001", "0 sound - 0x1"}));
  EXPECT_EQ(platform::headless::TraceEvents("volume"), (std::vector<std::string>{"0 volume 7fff7fff"}));
}

TEST(SoundTest, WaveOutputTakesOnlyPcm) {
  platform::Start({});
  platform::wave::Handle handle = nullptr;
  platform::wave::Format bad{.formatTag = 2, .channels = 1, .samplesPerSec = 8000, .bitsPerSample = 8};
  EXPECT_FALSE(platform::wave::Open(&handle, bad));
  platform::wave::Format pcm{1, 1, 8000, 8000, 1, 8, 0};
  ASSERT_TRUE(platform::wave::Open(&handle, pcm));
  // Unsigned 8-bit samples rest at 128. The header only points to this array, so the array has to
  // stay alive until Close().
  const uint8_t samples[4] = {128, 130, 126, 128};
  platform::wave::Header header{samples, 4};
  EXPECT_FALSE(platform::wave::Write(handle, &header));  // not prepared
  ASSERT_TRUE(platform::wave::Prepare(handle, &header));
  EXPECT_TRUE(platform::wave::Write(handle, &header));
  EXPECT_TRUE(platform::wave::Close(handle));
}

}  // namespace
