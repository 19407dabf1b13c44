// Routing key presses to the program. Private to the platform library.
#pragma once

#include <cstdint>

namespace platform::detail {

// Traces the key and hands it to the main window, which passes it on to
// whichever of its screens listens.
void DeliverKey(uint32_t key);

}  // namespace platform::detail
