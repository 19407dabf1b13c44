// What the runtime resets and the headless driver reads of the display. Private to the platform library.
#pragma once

#include <cstdint>

namespace platform::detail {

void ResetDisplay();
// The display as presented last, upright, row by row from the top left. In
// the upright layout this is display memory itself, so it is read between draws.
const uint16_t* ShownPixels();
// The CRC-32 of ShownPixels as little-endian bytes.
uint32_t ShownCrc();

}  // namespace platform::detail
