// How the pack sounds side by side: every sound at its family's loudness, the
// reel's ticks rising evenly with the tension, and no click at any ending.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "binary_io.h"
#include "pack_support.h"
#include "pack_table.h"
#include "wav_file.h"

namespace packtest {
namespace {

std::vector<double> Samples(const std::string& name) {
  const assetio::PcmSound sound = assetio::DecodeWav(assetio::ReadFileBytes(PackPath(name)));
  EXPECT_EQ(sound.bitsPerSample, 16) << name;
  std::vector<double> samples;
  for (std::size_t i = 0; i + 1 < sound.data.size(); i += 2)
    samples.push_back(static_cast<int16_t>(assetio::GetU16(&sound.data[i])) / 32768.0);
  return samples;
}

double RmsDb(const std::vector<double>& samples) {
  double sum = 0;
  for (double s : samples) sum += s * s;
  return 10 * std::log10(sum / static_cast<double>(samples.size()));
}

// The outing's random ambient sounds and the map's backgrounds.
bool IsAmbience(const std::string& name) {
  static const std::set<std::string> kAmbience = {"e1.shw",   "e2.shw",   "e3.shw",  "e4.shw",
                                                  "sbk1.shw", "sbk2.shw", "sbk3.shw"};
  return kAmbience.count(name) != 0;
}

TEST(PackSounds, EachFamilyPlaysAtOneLoudness) {
  for (const FileRule& rule : PackTable()) {
    if (rule.kind != Kind::kSound) continue;
    const double target = IsAmbience(rule.name) ? -22 : -18;
    EXPECT_NEAR(RmsDb(Samples(rule.name)), target, 2.0) << rule.name;
  }
}

TEST(PackSounds, ReelTicksRiseEvenlyWithTheTension) {
  double previous = -100;
  std::vector<double> steps;
  for (int i = 1; i <= 6; ++i) {
    const double level = RmsDb(Samples("t0" + std::to_string(i) + ".shw"));
    if (i > 1) steps.push_back(level - previous);
    previous = level;
  }
  for (std::size_t i = 0; i < steps.size(); ++i) {
    EXPECT_GT(steps[i], 0.3) << "t0" << i + 2;
    EXPECT_LT(steps[i], 1.5) << "t0" << i + 2;
  }
}

TEST(PackSounds, EverySoundFadesToSilence) {
  // The last 5 ms stay far below the sound's peak and the final sample is zero.
  const std::size_t tail = 22050 * 5 / 1000;
  for (const FileRule& rule : PackTable()) {
    if (rule.kind != Kind::kSound) continue;
    const std::vector<double> samples = Samples(rule.name);
    ASSERT_GT(samples.size(), tail * 4) << rule.name;
    double peak = 0, tailPeak = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
      peak = std::max(peak, std::fabs(samples[i]));
      if (i + tail >= samples.size()) tailPeak = std::max(tailPeak, std::fabs(samples[i]));
    }
    EXPECT_LT(tailPeak, peak * 0.1) << rule.name;
    EXPECT_EQ(samples.back(), 0.0) << rule.name;
  }
}

}  // namespace
}  // namespace packtest
