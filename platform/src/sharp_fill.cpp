/*
 * Scales an RGB565 frame to a box through one list of taps per axis. SharpFillTaps picks two
 * neighbouring game pixels and a weight for each screen pixel; SharpFillRows mixes across, then
 * down. Nothing is kept between calls, so a box can be filled in separate row ranges.
 */
#include "sharp_fill.h"

#include <algorithm>

#include "frame_scale.h"

namespace platform::detail {
namespace {

uint32_t Mix(uint32_t a, uint32_t b, uint32_t weight) {
  if (weight == 0 || a == b) return a;
  uint32_t out = 0xFF000000u;
  for (int shift = 0; shift < 24; shift += 8) {
    const uint32_t ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
    // Adding 128 rounds to nearest; the weights sum to 256, so a channel never passes 255.
    out |= ((ca * (256 - weight) + cb * weight + 128) >> 8) << shift;
  }
  return out;
}

// One game row across the box.
void FillAcross(const uint16_t* row, const std::vector<FillTap>& across, uint32_t* out) {
  for (size_t x = 0; x < across.size(); ++x) {
    const FillTap& tap = across[x];
    out[x] = Mix(Rgb565ToXrgb(row[tap.first]), Rgb565ToXrgb(row[tap.second]), tap.weight);
  }
}

}  // namespace

std::vector<FillTap> SharpFillTaps(int source, int target) {
  std::vector<FillTap> taps(static_cast<size_t>(std::max(target, 0)));
  if (source <= 0 || target <= 0) return taps;
  // Rounded up: 2 game pixels over 3 screen pixels give whole 2 and enlarged 4. The centres 42,
  // 384 and 725 then become taps 0, an even mix of 0 and 1 (weight 128), and 1.
  const int64_t whole = (target + source - 1) / source;  // the enlargement that reaches the box
  const int64_t enlarged = whole * source;
  for (int i = 0; i < target; ++i) {
    // The screen pixel's centre on the enlarged picture, in 1/256 of its pixels.
    const int64_t centre = ((2 * i + 1) * enlarged * 256) / (2 * static_cast<int64_t>(target)) - 128;
    const int64_t clamped = std::clamp<int64_t>(centre, 0, (enlarged - 1) * 256);
    const int64_t left = clamped >> 8;
    const int64_t right = std::min(left + 1, enlarged - 1);
    FillTap tap{static_cast<int>(left / whole), static_cast<int>(right / whole), static_cast<uint32_t>(clamped & 0xFF)};
    // Both neighbours lie in one game pixel, so zero lets the row code skip the mixing.
    if (tap.first == tap.second) tap.weight = 0;
    taps[static_cast<size_t>(i)] = tap;
  }
  return taps;
}

void SharpFillRows(const uint16_t* frame, int frameWidth, const std::vector<FillTap>& across,
                   const std::vector<FillTap>& down, int firstRow, int endRow, uint32_t* dst, ptrdiff_t pitch) {
  const size_t width = across.size();
  std::vector<uint32_t> upper(width), lower(width);
  int upperRow = -1, lowerRow = -1;
  for (int y = std::max(firstRow, 0); y < endRow && y < static_cast<int>(down.size()); ++y) {
    const FillTap& tap = down[static_cast<size_t>(y)];
    if (tap.first != upperRow) {
      // Going down, the next upper row is often the last lower one, so it is swapped in, not mixed
      // again. The old upper row lands in lower, hence the -1.
      if (tap.first == lowerRow) {
        upper.swap(lower);
        lowerRow = -1;
      } else {
        FillAcross(frame + static_cast<ptrdiff_t>(tap.first) * frameWidth, across, upper.data());
      }
      upperRow = tap.first;
    }
    // dst is the box's row 0 even when firstRow is larger, and pitch counts 32-bit pixels, not
    // bytes.
    uint32_t* out = dst + y * pitch;
    if (tap.weight == 0) {
      std::copy(upper.begin(), upper.end(), out);
      continue;
    }
    if (tap.second != lowerRow) {
      FillAcross(frame + static_cast<ptrdiff_t>(tap.second) * frameWidth, across, lower.data());
      lowerRow = tap.second;
    }
    for (size_t x = 0; x < width; ++x) out[x] = Mix(upper[x], lower[x], tap.weight);
  }
}

}  // namespace platform::detail
