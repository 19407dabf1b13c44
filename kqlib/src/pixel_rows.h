// Row kernels behind the blits, effects and presentation. Each does, for n
// pixels in order, exactly what the per-pixel rule says; dst may equal src
// (in place) but must not otherwise overlap it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kqlib::rows {

void Copy16(uint16_t* dst, const uint16_t* src, size_t n);
void CopyKeyed16(uint16_t* dst, const uint16_t* src, size_t n, uint16_t key);
void Semi16(uint16_t* dst, const uint16_t* src, size_t n, uint16_t mask);
void SemiKeyed16(uint16_t* dst, const uint16_t* src, size_t n, uint16_t mask, uint16_t key);

void Index8(uint16_t* dst, const uint8_t* src, size_t n, const uint16_t* table);
void Index8Keyed(uint16_t* dst, const uint8_t* src, size_t n, const uint16_t* table, uint16_t key);
void SemiIndex8(uint16_t* dst, const uint8_t* src, size_t n, const uint16_t* table, uint16_t mask, int useKey,
                uint16_t key);
void Copy8Keyed(uint8_t* dst, const uint8_t* src, size_t n, const uint16_t* table, uint16_t key);

// dst = SetPixelValue(src, delta); with `keyed`, pixels whose source equals key are left alone.
void Brighten16(uint16_t* dst, const uint16_t* src, size_t n, int16_t delta, bool keyed, uint16_t key);

void Fill16(uint16_t* dst, size_t n, uint16_t colour);

// Blue, green, red bytes to RGB565, truncated.
void Bgr24To565(uint16_t* dst, const uint8_t* src, size_t n);

// For n columns from `first` down `rows` rows of `pitch` pixels, the sums of
// (p >> 8) & 0xFF, (p >> 3) & 0xFF and (p & 0x1F) * 8; they must fit 16 bits.
void SumColumns(const uint16_t* first, size_t pitch, size_t rows, size_t n, uint16_t* red, uint16_t* green,
                uint16_t* blue);

}  // namespace kqlib::rows
