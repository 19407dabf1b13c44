// Sequences of 240 x 320 RGB565 frames to present, as the desktop sees them:
// an outing's own (a few rows change from one to the next), noise in a band of
// rows, and frames that differ everywhere.
#pragma once

#include <cstdint>
#include <vector>

namespace bench {

using Frame = std::vector<uint16_t>;

enum class FrameKind {
  kIdleOuting,  // an outing with nothing cast: water and clock
  kFight,       // a fish on: rod, line, gauge and fish moving
  kNoiseRows,   // noise redrawn in a band of 40 rows that moves down a frame at a time
  kWholeFrame,  // new noise everywhere
};

const char* FrameKindName(FrameKind kind);

// `count` frames of the kind; the outing's are composed by the game on the
// headless backend, so call this while no other backend runs.
std::vector<Frame> MakeFrames(FrameKind kind, int count);

// How many rows differ from the frame before, averaged over the cycle.
double ChangedRowsPerFrame(const std::vector<Frame>& frames);

Frame NoiseFrame(uint32_t seed);

}  // namespace bench
