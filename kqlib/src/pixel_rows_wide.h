// The row kernels for wider vector units, compiled for them function by
// function and called only when the processor has them (see simd_level.h).
#pragma once

#include <cstddef>
#include <cstdint>

namespace kqlib::rows {

namespace avx2 {
void CopyKeyed16(uint16_t* dst, const uint16_t* src, size_t n, uint16_t key);
void Brighten16(uint16_t* dst, const uint16_t* src, size_t n, int16_t delta, bool keyed, uint16_t key);
// table has one readable entry of padding after its 256.
void Index8(uint16_t* dst, const uint8_t* src, size_t n, const uint16_t* table, bool keyed, uint16_t key);
// Returns how many pixels it converted (a multiple of 8); reads only 3 bytes per pixel.
size_t Bgr24To565(uint16_t* dst, const uint8_t* src, size_t n);
// Returns how many columns it summed (a multiple of 16).
size_t SumColumns(const uint16_t* first, size_t pitch, size_t rows, size_t n, uint16_t* red, uint16_t* green,
                  uint16_t* blue);
}  // namespace avx2

// Brightening stays on AVX2: whole-width arithmetic gained nothing and slowed
// the code around it on the processors measured.
namespace avx512 {
void CopyKeyed16(uint16_t* dst, const uint16_t* src, size_t n, uint16_t key);
void Index8(uint16_t* dst, const uint8_t* src, size_t n, const uint16_t* table, bool keyed, uint16_t key);
}  // namespace avx512

}  // namespace kqlib::rows
