// Telling the program its window came to the front or went behind, as an
// interactive backend learns it. Private to the platform library.
#pragma once

namespace platform::detail {

// The main window's activation handler, then its focus handler; nothing
// before the main window exists.
void DeliverActivation(bool active);

}  // namespace platform::detail
