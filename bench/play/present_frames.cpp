/*
 * Builds frame sequences in memory, either by ticking a game on the headless backend and copying
 * its display after each tick, or from seeded noise. MakeFrames picks the route, and
 * ChangedRowsPerFrame measures how much a sequence changes when played as a loop. The noise needs
 * no running program and repeats for the same seed.
 */
#include "present_frames.h"

#include <cstring>
#include <random>

#include "bench_program.h"
#include "platform/display.h"
#include "platform/headless.h"
#include "play/outing.h"

namespace bench {
namespace {

constexpr int kWidth = platform::display::kWidth;
constexpr int kHeight = platform::display::kHeight;
constexpr int kBandRows = 40;

Frame Shown() {
  const uint16_t* pixels = platform::headless::DisplayPixels();
  return Frame(pixels, pixels + kWidth * kHeight);
}

std::vector<Frame> OutingFrames(bool fight, int count) {
  Program program;
  CGameWnd& game = program.Game();
  game.StartGame(0, 12);
  if (fight) {
    // Edits a copy of the state, then replaces the running rules with an Outing built from it, so
    // the fish is on from the first tick.
    OutingState hooked = game.Rules().State();
    hooked.m_state = kStateHooked;
    hooked.m_fish = FishRecord{.species = 2, .length = 45, .power = 21, .stamina = 100, .counter = 0, .dir = 8,
                               .moveTimer = 0, .flip = 0, .x = 180, .y = 200, .active = 1};
    hooked.m_tension = 80.0f;
    game.Rules() = Outing(hooked);
  }
  // The loading's frames are not the outing's.
  for (int i = 0; i < 4; ++i) game.OnTimer(kPlayTimerId);
  std::vector<Frame> frames;
  for (int i = 0; i < count; ++i) {
    game.OnTimer(kPlayTimerId);
    frames.push_back(Shown());
  }
  game.DestroyWindow();
  return frames;
}

}  // namespace

const char* FrameKindName(FrameKind kind) {
  switch (kind) {
    case FrameKind::kIdleOuting:
      return "idle_outing";
    case FrameKind::kFight:
      return "fight";
    case FrameKind::kNoiseRows:
      return "noise_rows";
    case FrameKind::kWholeFrame:
      return "whole_frame";
  }
  return "?";
}

Frame NoiseFrame(uint32_t seed) {
  std::mt19937 rng(seed);
  Frame pixels(static_cast<size_t>(kWidth) * kHeight);
  for (uint16_t& pixel : pixels) pixel = static_cast<uint16_t>(rng());
  return pixels;
}

std::vector<Frame> MakeFrames(FrameKind kind, int count) {
  if (kind == FrameKind::kIdleOuting || kind == FrameKind::kFight) return OutingFrames(kind == FrameKind::kFight, count);
  std::vector<Frame> frames;
  Frame band = NoiseFrame(1);
  for (int i = 0; i < count; ++i) {
    if (kind == FrameKind::kWholeFrame) {
      frames.push_back(NoiseFrame(100 + i));
      continue;
    }
    const Frame fresh = NoiseFrame(100 + i);
    // The modulus keeps all 40 rows inside the frame: i = 7 starts at row 280 and ends at 319, and
    // i = 8 wraps to row 39, not 0. Earlier bands stay in place, so neighbouring frames differ
    // only in the fresh rows.
    const size_t first = static_cast<size_t>((i * kBandRows) % (kHeight - kBandRows + 1)) * kWidth;
    std::memcpy(&band[first], &fresh[first], sizeof(uint16_t) * kBandRows * kWidth);
    frames.push_back(band);
  }
  return frames;
}

double ChangedRowsPerFrame(const std::vector<Frame>& frames) {
  long changed = 0;
  for (size_t i = 0; i < frames.size(); ++i) {
    // Frame 0 is compared with the last one; adding the size first keeps the unsigned index from
    // wrapping below zero. A single frame is compared with itself and counts no changes.
    const Frame& before = frames[(i + frames.size() - 1) % frames.size()];
    for (int y = 0; y < kHeight; ++y) {
      const size_t at = static_cast<size_t>(y) * kWidth;
      changed += std::memcmp(&before[at], &frames[i][at], sizeof(uint16_t) * kWidth) != 0;
    }
  }
  return frames.empty() ? 0 : static_cast<double>(changed) / static_cast<double>(frames.size());
}

}  // namespace bench
