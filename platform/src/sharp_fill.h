// The display filling a box of any size, sharply: enlarged by whole pixels to
// at least the box, then reduced to it smoothly, so that a game pixel's edge
// blurs over one screen pixel at most.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::detail {

// Where one screen pixel along an axis takes its colour from: `first`, mixed
// with `second` by `weight` / 256.
struct FillTap {
  int first;
  int second;
  uint32_t weight;
};

// One tap per screen pixel for `source` game pixels shown over `target` screen pixels.
std::vector<FillTap> SharpFillTaps(int source, int target);

// Screen rows [firstRow, endRow) of the box that `across` and `down` give, of
// a 16-bit RGB565 frame `frameWidth` pixels wide, as 32-bit XRGB8888.
void SharpFillRows(const uint16_t* frame, int frameWidth, const std::vector<FillTap>& across,
                   const std::vector<FillTap>& down, int firstRow, int endRow, uint32_t* dst, ptrdiff_t pitch);

}  // namespace platform::detail
