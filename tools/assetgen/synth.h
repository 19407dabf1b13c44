// A small synthesiser for the pack's sounds: tones with envelopes, filtered
// noise and a circular mix for seamless loops. Mono, 22050 Hz, 16-bit.
#pragma once

#include <cstdint>
#include <vector>

#include "wav_file.h"

namespace assetgen {

constexpr int kSampleRate = 22050;

enum class Wave { kSine, kTriangle, kSquare, kSaw };

struct Tone {
  double start = 0, duration = 0.1;
  double fromHz = 440, toHz = 440;  // glides exponentially
  double level = 0.5;
  double attack = 0.005;  // seconds
  double decay = 0;       // per second, exponential; 0 holds the level
  Wave wave = Wave::kSine;
  double vibratoHz = 0, vibratoDepth = 0;  // depth as a share of the frequency
};

struct Noise {
  double start = 0, duration = 0.1;
  double level = 0.3;
  double attack = 0.005, decay = 0;
  double smoothing = 0.5;  // 0 keeps it bright, towards 1 it becomes a rumble
  double sweepTo = -1;     // smoothing at the end, for whooshes; < 0: unchanged
  double wobbleHz = 0;     // slow swell, for wind and lapping water
  int seed = 1;
};

class Track {
 public:
  explicit Track(double seconds, bool loop = false);
  void Add(const Tone& tone);
  void Add(const Noise& noise);
  // A plucked or bell-like note: a few decaying partials.
  void Bell(double start, double hz, double level, double decay);
  // Eases the last `seconds` down to silence (raised cosine), for sounds
  // whose tail would otherwise still ring when the file ends.
  void FadeOut(double seconds);
  // At the given loudness (dB RMS of full scale over the whole sound), ending
  // in a short fade to silence; peaks above full scale are limited, not wrapped.
  assetio::PcmSound ToPcm(double rmsDb) const;
  double seconds() const { return static_cast<double>(samples_.size()) / kSampleRate; }

 private:
  double& At(std::size_t index);
  std::vector<double> samples_;
  bool loop_;
};

}  // namespace assetgen
