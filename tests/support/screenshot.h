// Screens worth looking at, saved while the replay tests pass through them.
#pragma once

#include <string>

namespace tidewick::test {

// Writes the display as DIR/NAME.png when TIDEWICK_SHOTS=DIR is set (as
// scripts/screens.sh does for the README's pictures); otherwise nothing.
void Shot(const std::string& name);

}  // namespace tidewick::test
