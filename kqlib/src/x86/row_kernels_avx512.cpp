// The AVX-512 row kernels where masks pay: keyed copies and palette lookups,
// whose masked stores write exactly the pixels that are not key and cover
// the last pixels of a row. Copies work on 256-bit vectors, which every
// AVX-512 processor runs at full speed (whole-width copies were slower where
// measured); the lookup is whole-width, where one permute covers 64 entries
// of the table. Brightening keeps the AVX2 kernels: plain stores retire
// faster than masked ones.
#include <immintrin.h>

#include "row_kernels.h"
#include "wide_pixels.h"

namespace kqlib {

namespace {

KQ_AVX512 inline __mmask32 Lanes32(size_t n) { return n >= 32 ? ~__mmask32{0} : static_cast<__mmask32>((1u << n) - 1); }
KQ_AVX512 inline __mmask16 Lanes16(size_t n) {
  return n >= 16 ? static_cast<__mmask16>(0xFFFF) : static_cast<__mmask16>((1u << n) - 1);
}

// A few pixels, sixteen at a time under a mask that ends at n.
KQ_AVX512 inline void CopyKeyedMasked(uint16_t* dst, const uint16_t* src, size_t n, __m256i k) {
  for (size_t i = 0; i < n; i += 16) {
    const __mmask16 inside = Lanes16(n - i);
    const __m256i s = _mm256_maskz_loadu_epi16(inside, src + i);
    _mm256_mask_storeu_epi16(dst + i, _mm256_mask_cmpneq_epi16_mask(inside, s, k), s);
  }
}

KQ_AVX512 void CopyKeyed16(const Rect16& rect, uint16_t key) {
  const Rect16 r = rect;  // in registers: vector stores may alias anything
  const __m256i k = _mm256_set1_epi16(static_cast<short>(key));
  for (size_t y = 0; y < r.rows; ++y) {
    uint16_t* dst = r.dst + y * r.dstPitch;
    const uint16_t* src = r.src + y * r.srcPitch;
    const size_t head = simd::PixelsToCacheLine(dst, r.n);
    CopyKeyedMasked(dst, src, head, k);
    size_t i = head;
    for (; i + 64 <= r.n; i += 64) {
      const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
      const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i + 16));
      const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i + 32));
      const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i + 48));
      const __mmask16 wa = _mm256_cmpneq_epi16_mask(a, k), wb = _mm256_cmpneq_epi16_mask(b, k);
      const __mmask16 wc = _mm256_cmpneq_epi16_mask(c, k), wd = _mm256_cmpneq_epi16_mask(d, k);
      if ((wa | wb | wc | wd) == 0) continue;  // key runs cost no stores
      _mm256_mask_storeu_epi16(dst + i, wa, a);
      _mm256_mask_storeu_epi16(dst + i + 16, wb, b);
      _mm256_mask_storeu_epi16(dst + i + 32, wc, c);
      _mm256_mask_storeu_epi16(dst + i + 48, wd, d);
    }
    CopyKeyedMasked(dst + i, src + i, r.n - i, k);
  }
}

enum class Skip { kNone, kColour, kIndex };

// Four lookups of 64 entries each, chosen between by index bits 6 and 7.
template <Skip kSkip>
KQ_AVX512 void Lookup(const Rect8To16& rect, const uint16_t* table, uint16_t key, uint8_t keyIndex) {
  const Rect8To16 r = rect;  // in registers: vector stores may alias anything
  // Named, not an array, so that the table stays in registers.
  const __m512i t0 = _mm512_loadu_si512(table), t1 = _mm512_loadu_si512(table + 32);
  const __m512i t2 = _mm512_loadu_si512(table + 64), t3 = _mm512_loadu_si512(table + 96);
  const __m512i t4 = _mm512_loadu_si512(table + 128), t5 = _mm512_loadu_si512(table + 160);
  const __m512i t6 = _mm512_loadu_si512(table + 192), t7 = _mm512_loadu_si512(table + 224);
  const __m512i k = _mm512_set1_epi16(static_cast<short>(key));
  const __m512i ki = _mm512_set1_epi16(keyIndex);
  for (size_t y = 0; y < r.rows; ++y) {
    uint16_t* dst = r.dst + y * r.dstPitch;
    const uint8_t* src = r.src + y * r.srcPitch;
    for (size_t i = 0; i < r.n; i += 32) {
      const __mmask32 inside = Lanes32(r.n - i);
      const __m512i index = _mm512_cvtepu8_epi16(_mm256_maskz_loadu_epi8(inside, src + i));
      const __m512i q0 = _mm512_permutex2var_epi16(t0, index, t1);
      const __m512i q1 = _mm512_permutex2var_epi16(t2, index, t3);
      const __m512i q2 = _mm512_permutex2var_epi16(t4, index, t5);
      const __m512i q3 = _mm512_permutex2var_epi16(t6, index, t7);
      const __mmask32 bit6 = _mm512_test_epi16_mask(index, _mm512_set1_epi16(0x40));
      const __mmask32 bit7 = _mm512_test_epi16_mask(index, _mm512_set1_epi16(0x80));
      const __m512i colours =
          _mm512_mask_blend_epi16(bit7, _mm512_mask_blend_epi16(bit6, q0, q1), _mm512_mask_blend_epi16(bit6, q2, q3));
      __mmask32 write = inside;
      if constexpr (kSkip == Skip::kColour) write = _mm512_mask_cmpneq_epi16_mask(inside, colours, k);
      if constexpr (kSkip == Skip::kIndex) write = _mm512_mask_cmpneq_epi16_mask(inside, index, ki);
      _mm512_mask_storeu_epi16(dst + i, write, colours);
    }
  }
}

KQ_AVX512 void Index8(const Rect8To16& r, const uint16_t* table) { Lookup<Skip::kNone>(r, table, 0, 0); }

KQ_AVX512 void Index8Keyed(const Rect8To16& r, const uint16_t* table, uint16_t key) {
  Lookup<Skip::kColour>(r, table, key, 0);
}

KQ_AVX512 void Index8SkipIndex(const Rect8To16& r, const uint16_t* table, uint8_t keyIndex) {
  Lookup<Skip::kIndex>(r, table, 0, keyIndex);
}

}  // namespace

RowKernels Avx512Kernels() {
  RowKernels k = Avx2Kernels();
  k.copyKeyed16 = CopyKeyed16;
  k.index8 = Index8;
  k.index8Keyed = Index8Keyed;
  k.index8SkipIndex = Index8SkipIndex;
  return k;
}

}  // namespace kqlib
