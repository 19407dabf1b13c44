// Whole-pixel enlargement on SSE2: four widened pixels make `scale` vectors,
// each a shuffle of the four, stored on every one of the `scale` rows.
#include <emmintrin.h>

#include <utility>

#include "../frame_scale.h"
#include "widen_565.h"

namespace platform::detail {
namespace {

// Lane l of output vector J holds pixel (4J + l) / S of the four.
template <int S, int J>
constexpr int Lanes() {
  int imm = 0;
  for (int l = 0; l < 4; ++l) imm |= ((4 * J + l) / S) << (2 * l);
  return imm;
}

template <int S, int J>
inline void StoreOne(__m128i four, uint32_t* out, ptrdiff_t pitch) {
  // Named first: in an unoptimised build the shuffle is a macro, and the
  // template's comma would split its arguments.
  constexpr int kLanes = Lanes<S, J>();
  const __m128i vector = _mm_shuffle_epi32(four, kLanes);
  for (int row = 0; row < S; ++row) _mm_storeu_si128(reinterpret_cast<__m128i*>(out + row * pitch) + J, vector);
}

template <int S, size_t... J>
inline void StoreFour(__m128i four, uint32_t* out, ptrdiff_t pitch, std::index_sequence<J...>) {
  (StoreOne<S, static_cast<int>(J)>(four, out, pitch), ...);
}

template <int S>
void ScaleRow(const uint16_t* src, int width, uint32_t* dst, ptrdiff_t pitch) {
  int x = 0;
  for (; x + 8 <= width; x += 8) {
    __m128i lo, hi;
    Widen565(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x)), &lo, &hi);
    StoreFour<S>(lo, dst + x * S, pitch, std::make_index_sequence<S>{});
    StoreFour<S>(hi, dst + (x + 4) * S, pitch, std::make_index_sequence<S>{});
  }
  for (; x < width; ++x) {
    const uint32_t pixel = Rgb565ToXrgb(src[x]);
    for (int row = 0; row < S; ++row) {
      for (int k = 0; k < S; ++k) dst[row * pitch + x * S + k] = pixel;
    }
  }
}

}  // namespace

void ScaleRowSse2(const uint16_t* src, int width, int scale, uint32_t* dst, ptrdiff_t pitch) {
  const bool unrolled = WithUnrolledScale(scale, [&](auto s) { ScaleRow<decltype(s)::value>(src, width, dst, pitch); });
  if (!unrolled) ScaleRowPortable(src, width, scale, dst, pitch);
}

}  // namespace platform::detail
