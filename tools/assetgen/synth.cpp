/*
 * Mixes tones and filtered noise into one buffer of doubles, then turns the finished mix into
 * 16-bit PCM at a requested loudness. Both Add overloads write through At, which decides what
 * happens past the end, and Bell is built from Add. FadeOut scales whatever is already in the
 * buffer, so it belongs after the last Add. ToPcm works on a copy and leaves the track as it was.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {
constexpr double kTwoPi = 6.28318530717958647692;

// Phase counts cycles, not radians, and only its fraction matters: 2.25 reads as 0.25.
double Oscillate(Wave wave, double phase) {
  const double cycle = phase - std::floor(phase);
  switch (wave) {
    case Wave::kTriangle: return 4 * std::fabs(cycle - 0.5) - 1;
    case Wave::kSquare: return cycle < 0.5 ? 0.6 : -0.6;
    case Wave::kSaw: return (2 * cycle - 1) * 0.7;
    default: return std::sin(kTwoPi * cycle);
  }
}

// Decay runs from t = 0, not from the end of the attack, so a slow attack lowers the peak: attack
// 0.12 with decay 7 tops out near 0.43.
double Envelope(double t, double duration, double attack, double decay) {
  const double rise = attack > 0 ? std::min(1.0, t / attack) : 1.0;
  const double fall = std::exp(-decay * t);
  const double tail = std::min(1.0, (duration - t) / 0.004);  // no click at the end
  return rise * fall * std::max(0.0, tail);
}
}  // namespace

Track::Track(double seconds, bool loop) : samples_(static_cast<std::size_t>(seconds * kSampleRate), 0.0), loop_(loop) {}

// Past the end a one-shot gets a throwaway slot, so a sound may run longer than its track.
double& Track::At(std::size_t index) {
  static double discard;
  if (loop_) return samples_[index % samples_.size()];  // tails wrap round, so the loop point is seamless
  if (index < samples_.size()) return samples_[index];
  discard = 0;
  return discard;
}

void Track::Add(const Tone& tone) {
  const std::size_t first = static_cast<std::size_t>(tone.start * kSampleRate);
  const std::size_t count = static_cast<std::size_t>(tone.duration * kSampleRate);
  double phase = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // Equal times give equal ratios: 900 to 300 Hz passes about 520 at the midpoint. Both ends
    // must be above zero.
    double hz = tone.fromHz * std::pow(tone.toHz / tone.fromHz, t / tone.duration);
    if (tone.vibratoDepth > 0) hz *= 1 + tone.vibratoDepth * std::sin(kTwoPi * tone.vibratoHz * t);
    // Summing the steps keeps the wave continuous while hz moves; hz * t would make it jump.
    phase += hz / kSampleRate;
    At(first + i) += tone.level * Envelope(t, tone.duration, tone.attack, tone.decay) * Oscillate(tone.wave, phase);
  }
}

void Track::Add(const Noise& noise) {
  const std::size_t first = static_cast<std::size_t>(noise.start * kSampleRate);
  const std::size_t count = static_cast<std::size_t>(noise.duration * kSampleRate);
  std::uint32_t state = 0x9E3779B9u * static_cast<std::uint32_t>(noise.seed);
  double low = 0, lower = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    state = state * 1664525u + 1013904223u;
    const double white = (state >> 8) / 8388608.0 - 1.0;
    const double share = noise.sweepTo < 0 ? noise.smoothing
                                           : noise.smoothing + (noise.sweepTo - noise.smoothing) * t / noise.duration;
    // k stays at 0.005 or more, which holds the gain below to about 14.
    const double k = 1 - std::clamp(share, 0.0, 0.995);
    low += k * (white - low);
    lower += k * (low - lower);
    const double wobble = noise.wobbleHz > 0 ? 0.55 + 0.45 * std::sin(kTwoPi * noise.wobbleHz * t) : 1.0;
    const double gain = 1.0 / std::sqrt(k);  // keep smoother noise about as loud
    At(first + i) += noise.level * wobble * Envelope(t, noise.duration, noise.attack, noise.decay) * lower * gain * 0.5;
  }
}

// Higher partials die faster, and each length outlasts its decay: the first partial stops near
// e^-6, about 0.25% of its level. Decay must be above zero.
void Track::Bell(double start, double hz, double level, double decay) {
  Add(Tone{start, 6.0 / decay + 0.05, hz, hz, level, 0.003, decay});
  Add(Tone{start, 4.0 / decay + 0.05, hz * 2.0, hz * 2.0, level * 0.35, 0.002, decay * 1.6});
  Add(Tone{start, 3.0 / decay + 0.05, hz * 3.01, hz * 3.01, level * 0.12, 0.002, decay * 2.5});
}

void Track::FadeOut(double seconds) {
  const std::size_t n = std::min(samples_.size(), static_cast<std::size_t>(seconds * kSampleRate));
  for (std::size_t i = 0; i < n; ++i) {
    const double share = static_cast<double>(i) / static_cast<double>(n);  // 0 at the very end
    samples_[samples_.size() - 1 - i] *= 0.5 - 0.5 * std::cos(kTwoPi / 2 * share);
  }
}

namespace {
constexpr double kFullScale = 32000;
constexpr double kFadeSeconds = 0.03;  // at most a third of the sound

double Limit(double sample) { return std::tanh(sample * 1.1) / std::tanh(1.1); }  // soft, never wraps

// Measures the mix after the limiter, as it will be heard; the floor on the sum keeps the
// logarithm finite for silence.
double RmsDb(const std::vector<double>& samples, double gain) {
  double sum = 0;
  for (double s : samples) {
    const double v = Limit(s * gain) * kFullScale / 32768;
    sum += v * v;
  }
  return 10 * std::log10(std::max(sum, 1e-12) / static_cast<double>(samples.size()));
}
}  // namespace

assetio::PcmSound Track::ToPcm(double rmsDb) const {
  std::vector<double> samples = samples_;
  // A 0.05 s sound has 1102 samples, so it fades over 367 instead of 661.
  const std::size_t fade = std::min(samples.size() / 3, static_cast<std::size_t>(kFadeSeconds * kSampleRate));
  for (std::size_t i = 0; i < fade; ++i) {
    const double share = static_cast<double>(i) / fade;
    samples[samples.size() - 1 - i] *= share * share;
    if (loop_) samples[i] *= share * share;  // the loop comes back in from silence too, without a click
  }
  // The limiter flattens loud peaks, so the gain is found by a few corrections.
  double gain = 1;
  for (int pass = 0; pass < 3; ++pass) gain *= std::pow(10.0, (rmsDb - RmsDb(samples, gain)) / 20);
  assetio::PcmSound sound{1, kSampleRate, 16, {}};
  sound.data.reserve(samples.size() * 2);
  for (double sample : samples) {
    // Limit approaches about 1.25 for large input, so the clamp is what keeps the value within 16
    // bits.
    const auto value = static_cast<std::int16_t>(std::lround(std::clamp(Limit(sample * gain), -1.0, 1.0) * kFullScale));
    assetio::PutU16(sound.data, static_cast<std::uint16_t>(value));
  }
  return sound;
}

}  // namespace assetgen
