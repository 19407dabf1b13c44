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

TEST(PackSounds, OutingAmbienceLastsLongEnoughToFillThePauses) {
  // The game waits 1 to 25 s between them; one-shots of a second or so left
  // most of an outing silent.
  for (const char* name : {"e1.shw", "e2.shw", "e3.shw", "e4.shw"}) {
    const double seconds = static_cast<double>(Samples(name).size()) / 22050;
    EXPECT_GE(seconds, 3.0) << name;
    EXPECT_LE(seconds, 6.0) << name;
  }
}

double WindowRmsDb(const std::vector<double>& samples, std::size_t from, std::size_t count) {
  return RmsDb(std::vector<double>(samples.begin() + static_cast<std::ptrdiff_t>(from),
                                   samples.begin() + static_cast<std::ptrdiff_t>(from + count)));
}

TEST(PackSounds, LongTailsDieAwayInsteadOfStopping) {
  // A tail still ringing when the file ends is heard as an edge, however short
  // the last fade: 20 ms before that fade these sounds are already far below
  // their loudest 20 ms.
  const std::size_t window = 22050 / 50, lastFade = 22050 * 30 / 1000;
  for (const char* name : {"brk.shw", "e1.shw", "e2.shw", "e3.shw", "e4.shw", "fail.shw", "success.shw"}) {
    const std::vector<double> samples = Samples(name);
    double loudest = -200;
    for (std::size_t at = 0; at + window <= samples.size(); at += window / 2)
      loudest = std::max(loudest, WindowRmsDb(samples, at, window));
    EXPECT_LT(WindowRmsDb(samples, samples.size() - lastFade - window, window), loudest - 50) << name;
  }
}

// The share of a sound's energy between two frequencies, from a band-pass
// filter run over it (a biquad, as the common audio cookbook gives it).
double BandShareDb(const std::vector<double>& samples, double lowHz, double highHz) {
  const double centre = std::sqrt(lowHz * highHz), q = centre / (highHz - lowHz);
  const double w = 2 * 3.14159265358979 * centre / 22050, alpha = std::sin(w) / (2 * q);
  const double b0 = alpha, b2 = -alpha, a0 = 1 + alpha, a1 = -2 * std::cos(w), a2 = 1 - alpha;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0, band = 0, all = 0;
  for (double x : samples) {
    const double y = (b0 * x + b2 * x2 - a1 * y1 - a2 * y2) / a0;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    band += y * y;
    all += x * x;
  }
  return 10 * std::log10(band / all);
}

TEST(PackSounds, CreditsTuneIsBrightNotMuffled) {
  // Its timbre reaches into 4-6 kHz; an arpeggio of plain bells below 2 kHz
  // leaves that band some 40 dB down.
  EXPECT_GT(BandShareDb(Samples("cred.shw"), 4000, 6000), -24.0);
}

}  // namespace
}  // namespace packtest
