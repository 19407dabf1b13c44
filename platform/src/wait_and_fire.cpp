/*
 * Runs the message loop's turns, with the waiting and the input left to the caller's function.
 */
#include "wait_and_fire.h"

#include <algorithm>
#include <limits>

#include "timers.h"

namespace platform::detail {

void RunWaitAndFire(Backend& backend, const AwayClock& clock, uint32_t longestWaitMs,
                    const WaitAndDeliver& waitAndDeliver) {
  for (;;) {
    const uint64_t now = backend.Now();
    const uint64_t due = clock.Away() ? std::numeric_limits<uint64_t>::max() : NextTimerDue();
    // An expiry already past gives 0, as the unsigned subtraction would wrap.
    const uint64_t wait = due <= now ? 0 : std::min<uint64_t>(due - now, longestWaitMs);
    if (!waitAndDeliver(static_cast<uint32_t>(wait))) return;
    // Both are read afresh, since delivering input takes time and may change whether the player is
    // away.
    if (!clock.Away()) FireDueTimers(backend.Now());
  }
}

}  // namespace platform::detail
