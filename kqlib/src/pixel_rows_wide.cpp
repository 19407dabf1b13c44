// AVX2 and AVX-512 versions of the hottest row kernels. Each leaves its tail
// to the same arithmetic on a shorter vector or to the portable loop.
#include "pixel_rows_wide.h"

#include "kqlib.h"

#if defined(__x86_64__)
#include <immintrin.h>

#include "simd_wide.h"

namespace kqlib::rows {

namespace {

// Runs row kernels on 8 to 64 pixels per round. In avx2, three kernels finish the row with a
// scalar loop, while Bgr24To565 and SumColumns return how far they got and leave the rest to the
// caller. The avx512 kernels finish the row themselves: Head sizes a first step that aligns dst,
// and Tail builds the mask for partial steps, Tail(5) being 0x1F, with 32 handled apart because a
// 32-bit shift by 32 is undefined. Pixels matching the key keep their old dst value, blended back
// in by AVX2 and masked out of the store by AVX-512.
inline __mmask32 Tail(size_t n) { return n >= 32 ? ~__mmask32{0} : static_cast<__mmask32>((1u << n) - 1); }

// Pixels before dst reaches a 64-byte boundary, so that the stores that follow do not split cache lines.
inline size_t Head(const uint16_t* dst, size_t n) {
  // With dst 48 bytes past a boundary, 16 bytes or 8 pixels are missing. The outer & 63 turns the
  // 64 of an aligned dst into 0, so the result stays below 32 and fits one mask.
  const size_t head = ((64 - (reinterpret_cast<uintptr_t>(dst) & 63)) & 63) / 2;
  return head < n ? head : n;
}

}  // namespace

namespace avx2 {

KQ_AVX2 void CopyKeyed16(uint16_t* dst, const uint16_t* src, size_t n, uint16_t key) {
  const __m256i k = _mm256_set1_epi16(static_cast<short>(key));
  size_t i = 0;
  for (; i + 16 <= n; i += 16) {
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
    const __m256i isKey = _mm256_cmpeq_epi16(s, k);
    // The mask has one bit per byte, so -1 means that all 16 pixels match.
    if (_mm256_movemask_epi8(isKey) == -1) continue;  // key runs are skipped
    auto* d = reinterpret_cast<__m256i*>(dst + i);
    _mm256_storeu_si256(d, _mm256_blendv_epi8(s, _mm256_loadu_si256(d), isKey));
  }
  for (; i < n; ++i)
    if (src[i] != key) dst[i] = src[i];
}

KQ_AVX2 void Brighten16(uint16_t* dst, const uint16_t* src, size_t n, int16_t delta, bool keyed, uint16_t key) {
  const __m256i d = _mm256_set1_epi16(delta);
  const __m256i k = _mm256_set1_epi16(static_cast<short>(key));
  size_t i = 0;
  for (; i + 16 <= n; i += 16) {
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
    auto* out = reinterpret_cast<__m256i*>(dst + i);
    const __m256i bright = simd::Brighten256(s, d);
    // The key is compared with the source, not the brightened colour. Old dst pixels are loaded
    // before the store, so working in place is fine.
    _mm256_storeu_si256(out,
                        keyed ? _mm256_blendv_epi8(bright, _mm256_loadu_si256(out), _mm256_cmpeq_epi16(s, k)) : bright);
  }
  for (; i < n; ++i)
    if (!keyed || src[i] != key) dst[i] = CKQBitmapProc::SetPixelValue(src[i], delta);
}

KQ_AVX2 void Index8(uint16_t* dst, const uint8_t* src, size_t n, const uint16_t* table, bool keyed, uint16_t key) {
  const __m256i k = _mm256_set1_epi16(static_cast<short>(key));
  // Keeps the wanted entry, the low half on little-endian x86, and clears its neighbour. Without
  // this the pack below would saturate.
  const __m256i low = _mm256_set1_epi32(0xFFFF);
  const int* base = reinterpret_cast<const int*>(table);
  size_t i = 0;
  for (; i + 16 <= n; i += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    // Each gather reads an entry and its neighbour (hence the padding) as 32 bits.
    const __m256i a = _mm256_and_si256(_mm256_i32gather_epi32(base, _mm256_cvtepu8_epi32(bytes), 2), low);
    const __m256i b =
        _mm256_and_si256(_mm256_i32gather_epi32(base, _mm256_cvtepu8_epi32(_mm_srli_si128(bytes, 8)), 2), low);
    // The pack works within 128-bit lanes and yields a0-3, b0-3, a4-7, b4-7; 0xD8 swaps the middle
    // quarters to restore pixel order.
    const __m256i colours = _mm256_permute4x64_epi64(_mm256_packus_epi32(a, b), 0xD8);
    auto* out = reinterpret_cast<__m256i*>(dst + i);
    if (!keyed) {
      _mm256_storeu_si256(out, colours);
      continue;
    }
    const __m256i isKey = _mm256_cmpeq_epi16(colours, k);
    const int bits = _mm256_movemask_epi8(isKey);
    if (bits == -1) continue;
    // Without a key pixel in the block, dst need not be read.
    _mm256_storeu_si256(out, bits == 0 ? colours : _mm256_blendv_epi8(colours, _mm256_loadu_si256(out), isKey));
  }
  for (; i < n; ++i) {
    const uint16_t colour = table[src[i]];
    if (!keyed || colour != key) dst[i] = colour;
  }
}

KQ_AVX2 size_t Bgr24To565(uint16_t* dst, const uint8_t* src, size_t n) {
  // Pixels 0-3 come from the 16 bytes at src, pixels 4-7 from the 16 at src + 8.
  const __m128i blueLow = _mm_setr_epi8(0, -1, 3, -1, 6, -1, 9, -1, -1, -1, -1, -1, -1, -1, -1, -1);
  // Index 4 here is byte 12 of the group, the blue of pixel 4, and 13 is byte 21, that of pixel 7.
  // A -1 makes the shuffle write zero, which widens each colour byte to 16 bits.
  const __m128i blueHigh = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, 4, -1, 7, -1, 10, -1, 13, -1);
  const __m128i one = _mm_set1_epi8(1);
  const __m128i two = _mm_set1_epi8(2);
  // Green lies one byte after blue. Only real indices are raised, since -1 plus 1 would select
  // byte 0 instead of writing zero.
  const __m128i greenLow = _mm_add_epi8(blueLow, _mm_and_si128(one, _mm_cmpgt_epi8(blueLow, _mm_set1_epi8(-1))));
  const __m128i greenHigh = _mm_add_epi8(blueHigh, _mm_and_si128(one, _mm_cmpgt_epi8(blueHigh, _mm_set1_epi8(-1))));
  const __m128i redLow = _mm_add_epi8(blueLow, _mm_and_si128(two, _mm_cmpgt_epi8(blueLow, _mm_set1_epi8(-1))));
  const __m128i redHigh = _mm_add_epi8(blueHigh, _mm_and_si128(two, _mm_cmpgt_epi8(blueHigh, _mm_set1_epi8(-1))));
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 3 * i));
    // Covers bytes 8 to 23 of the group's 24. A load starting at pixel 4, byte 12, would run past
    // them.
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 3 * i + 8));
    const __m128i blue = _mm_or_si128(_mm_shuffle_epi8(a, blueLow), _mm_shuffle_epi8(b, blueHigh));
    const __m128i green = _mm_or_si128(_mm_shuffle_epi8(a, greenLow), _mm_shuffle_epi8(b, greenHigh));
    const __m128i red = _mm_or_si128(_mm_shuffle_epi8(a, redLow), _mm_shuffle_epi8(b, redHigh));
    const __m128i pixel = _mm_or_si128(_mm_or_si128(_mm_slli_epi16(_mm_and_si128(red, _mm_set1_epi16(0xF8)), 8),
                                                    _mm_slli_epi16(_mm_and_si128(green, _mm_set1_epi16(0xFC)), 3)),
                                       _mm_srli_epi16(blue, 3));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), pixel);
  }
  return i;
}

KQ_AVX2 size_t SumColumns(const uint16_t* first, size_t pitch, size_t rows, size_t n, uint16_t* red, uint16_t* green,
                          uint16_t* blue) {
  const __m256i lowByte = _mm256_set1_epi16(0xFF);
  const __m256i blueField = _mm256_set1_epi16(0xF8);
  size_t x = 0;
  for (; x + 16 <= n; x += 16) {
    // Each 16-bit lane has room for 257 rows of the highest value: 257 * 255 = 65535.
    __m256i r = _mm256_setzero_si256(), g = r, b = r;
    const uint16_t* p = first + x;
    for (size_t y = 0; y < rows; ++y, p += pitch) {
      const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
      r = _mm256_add_epi16(r, _mm256_srli_epi16(v, 8));
      g = _mm256_add_epi16(g, _mm256_and_si256(_mm256_srli_epi16(v, 3), lowByte));
      // Shifting before masking gives the same as (p & 0x1F) * 8.
      b = _mm256_add_epi16(b, _mm256_and_si256(_mm256_slli_epi16(v, 3), blueField));
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(red + x), r);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(green + x), g);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(blue + x), b);
  }
  return x;
}

}  // namespace avx2

namespace avx512 {

KQ_AVX512 void CopyKeyed16(uint16_t* dst, const uint16_t* src, size_t n, uint16_t key) {
  const __m512i k = _mm512_set1_epi16(static_cast<short>(key));
  size_t i = Head(dst, n);
  if (i != 0) {
    const __mmask32 inside = Tail(i);
    const __m512i s = _mm512_maskz_loadu_epi16(inside, src);
    // The compare is masked too: lanes beyond the head are loaded as 0, would differ from a
    // nonzero key, and would be written.
    _mm512_mask_storeu_epi16(dst, _mm512_mask_cmpneq_epi16_mask(inside, s, k), s);
  }
  for (; i + 64 <= n; i += 64) {
    const __m512i a = _mm512_loadu_si512(src + i);
    const __m512i b = _mm512_loadu_si512(src + i + 32);
    _mm512_mask_storeu_epi16(dst + i, _mm512_cmpneq_epi16_mask(a, k), a);
    _mm512_mask_storeu_epi16(dst + i + 32, _mm512_cmpneq_epi16_mask(b, k), b);
  }
  // Up to 63 pixels remain; 40 of them take one full step and one of 8.
  for (; i < n; i += 32) {
    const __mmask32 inside = Tail(n - i);
    const __m512i s = _mm512_maskz_loadu_epi16(inside, src + i);
    _mm512_mask_storeu_epi16(dst + i, _mm512_mask_cmpneq_epi16_mask(inside, s, k), s);
  }
}

KQ_AVX512 void Index8(uint16_t* dst, const uint8_t* src, size_t n, const uint16_t* table, bool keyed, uint16_t key) {
  __m512i t[8];
  // Eight registers hold all 256 entries, so the lookup needs no gather and no padding after the
  // table.
  for (int j = 0; j < 8; ++j) t[j] = _mm512_loadu_si512(table + 32 * j);
  const __m512i k = _mm512_set1_epi16(static_cast<short>(key));
  const size_t head = Head(dst, n);
  // With a head of 8 and n = 50 the steps are 8, 32 and 10. A head of 0 makes an empty first round
  // whose mask writes nothing.
  for (size_t i = 0, step = head; i < n; i += step, step = 32) {
    const __mmask32 inside = Tail(n - i < step ? n - i : step);
    const __m512i index = _mm512_cvtepu8_epi16(_mm256_maskz_loadu_epi8(inside, src + i));
    // Four lookups of 64 entries each, chosen between by index bits 6 and 7.
    const __m512i q0 = _mm512_permutex2var_epi16(t[0], index, t[1]);
    const __m512i q1 = _mm512_permutex2var_epi16(t[2], index, t[3]);
    const __m512i q2 = _mm512_permutex2var_epi16(t[4], index, t[5]);
    const __m512i q3 = _mm512_permutex2var_epi16(t[6], index, t[7]);
    // The permutes use only the low six index bits. Index 200 has bits 6 and 7 set and 8 in the
    // low six, so q3 supplies entry 192 + 8.
    const __mmask32 bit6 = _mm512_test_epi16_mask(index, _mm512_set1_epi16(0x40));
    const __mmask32 bit7 = _mm512_test_epi16_mask(index, _mm512_set1_epi16(0x80));
    const __m512i colours =
        _mm512_mask_blend_epi16(bit7, _mm512_mask_blend_epi16(bit6, q0, q1), _mm512_mask_blend_epi16(bit6, q2, q3));
    const __mmask32 write = keyed ? _mm512_mask_cmpneq_epi16_mask(inside, colours, k) : inside;
    _mm512_mask_storeu_epi16(dst + i, write, colours);
  }
}

}  // namespace avx512

}  // namespace kqlib::rows

#endif
