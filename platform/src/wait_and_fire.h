// The turn of an interactive backend's message loop: wait for input, deliver
// it, fire the timers that fell due. Private to the platform library.
#pragma once

#include <cstdint>
#include <functional>

#include "away_clock.h"
#include "backend.h"

namespace platform::detail {

// Delivers the input that arrived, first waiting up to `ms` for some when
// none has; false once the user closed the program.
using WaitAndDeliver = std::function<bool(uint32_t ms)>;

// Until `waitAndDeliver` answers false. A wait lasts until the next timer is
// due, or `longestWaitMs` at most. While the player is away the clock stands
// still and no timer fires, so the wait is the longest.
void RunWaitAndFire(Backend& backend, const AwayClock& clock, uint32_t longestWaitMs,
                    const WaitAndDeliver& waitAndDeliver);

}  // namespace platform::detail
