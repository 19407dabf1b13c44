/*
 * Exercises CKQSound: opening and playing, the device volume, and loading wave files into memory.
 * The play test is one sequence whose steps depend on the state left by earlier ones, while the
 * volume and load tests run tables of cases. Return values of 1 and 0 tell success from refusal,
 * and the volume is also read back from the device and the trace.
 */
#include <gtest/gtest.h>

#include "fixtures.h"
#include "kqlib.h"
#include "platform/headless.h"
#include "platform/sound.h"

namespace {

// The fields have to agree: one channel of 8 bits is 1 byte per block, and 8000 blocks a second
// make 8000 bytes.
platform::wave::Format FrontEndFormat() {
  platform::wave::Format f;
  f.formatTag = 1;
  f.channels = 1;
  f.samplesPerSec = 8000;
  f.avgBytesPerSec = 8000;
  f.blockAlign = 1;
  f.bitsPerSample = 8;
  return f;
}

TEST(Sound, OpensPlaysAndCloses) {
  kqtest::StartHeadless();
  CKQSound sound;
  uint8_t samples[4] = {128, 130, 126, 128};
  EXPECT_EQ(sound.InitSound(nullptr), 0);
  EXPECT_EQ(sound.PlaySoundW(samples, 4), 0);  // not open
  const platform::wave::Format format = FrontEndFormat();
  ASSERT_EQ(sound.InitSound(&format), 1);
  EXPECT_EQ(sound.PlaySoundW(nullptr, 4), 0);
  EXPECT_EQ(sound.PlaySoundW(samples, 0), 0);
  // The refused calls above must not count as playing.
  EXPECT_EQ(sound.IsPlaying(), 0);
  EXPECT_EQ(sound.PlaySoundW(samples, 4), 1);
  EXPECT_EQ(sound.PlaySoundW(samples, 4), 1);
  EXPECT_EQ(sound.IsPlaying(), 1);
  sound.CloseSound();
  sound.CloseSound();
  EXPECT_EQ(sound.IsPlaying(), 1);  // never cleared
  EXPECT_EQ(sound.PlaySoundW(samples, 4), 0);
  platform::wave::Format bad = format;
  bad.bitsPerSample = 12;
  EXPECT_EQ(sound.InitSound(&bad), 0);
}

TEST(Sound, SetVolumeIsDeviceWide) {
  kqtest::StartHeadless();
  CKQSound sound;  // never opened
  struct Case {
    int16_t first, second;
    uint32_t volume;
  };
  // The third case fixes the order and the widening: the first value fills the high word, and
  // 0x9999, negative as int16_t, must not spread its sign into it.
  const Case cases[] = {{0x7FFF, 0x7FFF, 0x7FFF7FFF},
                        {static_cast<int16_t>(0xFFFF), static_cast<int16_t>(0xFFFF), 0xFFFFFFFF},
                        {0, static_cast<int16_t>(0x9999), 0x00009999}};
  for (const Case& c : cases) {
    EXPECT_EQ(sound.SetVolume(c.first, c.second), 1);
    EXPECT_EQ(platform::wave::DeviceVolume(), c.volume);
  }
  const auto lines = platform::headless::TraceEvents("volume");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "0 volume 7fff7fff");
  EXPECT_EQ(lines[2], "0 volume 00009999");
}

TEST(Sound, LoadWave) {
  CKQSound sound;
  uint32_t size = 77;
  EXPECT_EQ(sound.LoadWave((kqtest::Dir() + L"none.shw").c_str(), &size), nullptr);
  EXPECT_EQ(size, 77u);
  struct Case {
    const char* name;
    kqtest::Bytes file;
    bool loads;
    uint32_t size;
  };
  const Case cases[] = {
      {"ok.shw", kqtest::Wave(3, {1, 2, 3}), true, 3},
      // A length beyond the file is cut to what the file holds.
      {"liar.shw", kqtest::Wave(0xFFFFFFFF, {1, 2}), true, 2},
      {"empty.shw", kqtest::Wave(0, {}), true, 0},
      {"short.shw", kqtest::Bytes{'R', 'I', 'F', 'F', 0, 0}, false, 0},
  };
  for (const Case& c : cases) {
    // Refilled so that a size left by the previous case cannot pass for this one.
    size = 77;
    uint8_t* data = sound.LoadWave(kqtest::Write(c.name, c.file).c_str(), &size);
    EXPECT_EQ(data != nullptr, c.loads) << c.name;
    if (data != nullptr) {
      EXPECT_EQ(size, c.size) << c.name;
      if (c.size >= 2) {
        EXPECT_EQ(data[0], 1);
        EXPECT_EQ(data[1], 2);
      }
    }
    // Also reached with null, after the file that is too short to load.
    sound.ClearBuffer(data);
  }
}

}  // namespace
