// Sounds played by name are decoded once: kept by name, size and time of
// change within a budget, the least recently played dropped first; a second
// play of a long sound reads no file.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/text_encoding.h"
#include "platform/runtime.h"
#include "platform/sound.h"
#include "sound_cache.h"
#include "temp_dir.h"

namespace {

using platform::detail::SharedSamples;
using platform::detail::SoundCache;
using platform::detail::SoundFileVersion;

SharedSamples SamplesOfBytes(size_t bytes) { return std::make_shared<const std::vector<int16_t>>(bytes / 2, 0); }

TEST(SoundCacheTest, KeepsTheMostRecentlyPlayedWithinItsBudget) {
  SoundCache cache(300);
  const SoundFileVersion a{"a.shw", 1, 1}, b{"b.shw", 1, 1}, c{"c.shw", 1, 1};
  cache.Keep(a, SamplesOfBytes(100));
  cache.Keep(b, SamplesOfBytes(100));
  EXPECT_TRUE(cache.Find(a));  // a is now the more recent of the two
  cache.Keep(c, SamplesOfBytes(200));
  EXPECT_TRUE(cache.Find(a));
  EXPECT_FALSE(cache.Find(b));
  EXPECT_TRUE(cache.Find(c));
  EXPECT_EQ(cache.KeptBytes(), 300u);
  cache.Keep(b, SamplesOfBytes(400));  // larger than the whole budget
  EXPECT_FALSE(cache.Find(b));
  EXPECT_EQ(cache.KeptBytes(), 300u);
}

// A file changed since it was decoded is decoded again, never played stale.
TEST(SoundCacheTest, AChangedFileIsNotFound) {
  SoundCache cache(1000);
  const SoundFileVersion old{"a.shw", 10, 5};
  cache.Keep(old, SamplesOfBytes(100));
  for (const SoundFileVersion& changed : {SoundFileVersion{"a.shw", 11, 5}, SoundFileVersion{"a.shw", 10, 6}}) {
    cache.Keep(old, SamplesOfBytes(100));
    EXPECT_FALSE(cache.Find(changed));
    EXPECT_FALSE(cache.Find(old));  // dropped with it
    EXPECT_EQ(cache.KeptBytes(), 0u);
  }
}

void Put16(std::string& b, uint32_t v) {
  b += static_cast<char>(v & 0xFF);
  b += static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& b, uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

// The longest sound the game takes at its highest rate: 60 s of 192 kHz stereo, 46 MB.
void WriteLongSound(const std::filesystem::path& path) {
  const uint32_t rate = 192000, data = 60 * rate * 4;
  std::string b = "RIFF";
  Put32(b, 36 + data);
  b += "WAVEfmt ";
  Put32(b, 16);
  Put16(b, 1);
  Put16(b, 2);
  Put32(b, rate);
  Put32(b, rate * 4);
  Put16(b, 4);
  Put16(b, 16);
  b += "data";
  Put32(b, data);
  std::ofstream out(path, std::ios::binary);
  out << b;
  out.close();
  std::filesystem::resize_file(path, b.size() + data);
}

size_t Count(const std::string& line) {
  const auto& lines = platform::headless::TraceLines();
  return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
    return l.size() >= line.size() && l.compare(l.size() - line.size(), line.size(), line) == 0;
  }));
}

void SetEnvironment(const char* name, const char* value) {
#if defined(_WIN32)
  _putenv_s(name, value);
#else
  ::setenv(name, value, 1);
#endif
}

// Through the desktop backend, on SDL's dummy drivers.
TEST(SoundCacheTest, ALongSoundPlayedTwiceIsReadOnce) {
  const tidewick::test::TempDir dir("tidewick-sound-cache");
  WriteLongSound(dir / "long.shw");
  SetEnvironment("SDL_VIDEODRIVER", "dummy");
  SetEnvironment("SDL_AUDIODRIVER", "dummy");
  ASSERT_TRUE(platform::Start({.backend = platform::BackendKind::kInteractive,
                               .programDir = platform::FromUtf8(dir.Slashed())}));
  const std::wstring name = platform::FromUtf8((dir / "long.shw").generic_string());
  double seconds[2] = {};
  for (double& took : seconds) {
    const auto begin = std::chrono::steady_clock::now();
    EXPECT_TRUE(platform::PlaySoundW(name.c_str(), 0));
    took = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  }
  EXPECT_EQ(Count(" sound long.shw 0x0"), 2u);
  EXPECT_EQ(Count(" read long.shw"), 1u);
  std::printf("a 46 MB sound: first play %.0f ms, second %.2f ms\n", seconds[0] * 1000, seconds[1] * 1000);

  // Replaced by the player: read again.
  std::filesystem::last_write_time(dir / "long.shw", std::filesystem::last_write_time(dir / "long.shw") + std::chrono::seconds(1));
  EXPECT_TRUE(platform::PlaySoundW(name.c_str(), 0));
  EXPECT_EQ(Count(" read long.shw"), 2u);
  platform::Shutdown();
}

}  // namespace
