// Window timers on the active backend's clock. Private to the platform library.
#pragma once

#include <cstdint>

namespace platform {
struct WindowRecord;
}

namespace platform::detail {

// Hands an expiry of timer `id` to the window's object.
using TimerDelivery = void (*)(WindowRecord* window, uint32_t id);

// Restarts the timer `id` of a window: it expires every periodMs from now on,
// each expiry handed to `deliver`.
void SetTimer(WindowRecord* window, uint32_t id, uint32_t periodMs, TimerDelivery deliver);
// False when the window had no such timer.
bool KillTimer(const WindowRecord* window, uint32_t id);
void KillTimersOf(const WindowRecord* window);
void KillAllTimers();
// KillAllTimers, and the count of expiries and the order of ties start again.
void ResetTimers();

// Fires the timer whose expiry is due earliest, at or before `until` (ties in
// the order the timers were set); false when none is due. Its next expiry
// falls after the clock's reading, so expiries missed while a handler blocked
// merge into one.
bool FireNextDueTimer(uint64_t until);
// Fires, one at a time, every timer due at or before `until`, earliest first.
void FireDueTimers(uint64_t until);
// The earliest expiry of any timer, or UINT64_MAX.
uint64_t NextTimerDue();
// How many expiries have been delivered since ResetTimers.
uint64_t TimerExpiries();

}  // namespace platform::detail
