// A Windows program without a console has no terminal to hang up: nothing to catch.
#include "hang_up.h"

namespace platform::detail {

void CatchHangUp() {}
void ReleaseHangUp() {}
bool HungUp() { return false; }

}  // namespace platform::detail
