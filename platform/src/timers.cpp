#include "timers.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "backend.h"

namespace platform::detail {
namespace {

struct Timer {
  WindowRecord* window = nullptr;
  uint32_t id = 0;
  uint32_t period = 0;
  uint64_t origin = 0;  // expiries fall at origin + k * period
  uint64_t due = 0;
  uint64_t order = 0;   // ties fire in the order the timers were set
  TimerDelivery deliver = nullptr;
};

struct Timers {
  std::vector<Timer> timers;
  uint64_t order = 0;
  uint64_t expiries = 0;
};

Timers& TheTimers() {
  static Timers timers;
  return timers;
}

template <typename Match>
size_t KillWhere(Match match) {
  auto& timers = TheTimers().timers;
  const size_t before = timers.size();
  timers.erase(std::remove_if(timers.begin(), timers.end(), match), timers.end());
  return before - timers.size();
}

}  // namespace

void SetTimer(WindowRecord* window, uint32_t id, uint32_t periodMs, TimerDelivery deliver) {
  KillTimer(window, id);
  const uint64_t now = ActiveBackend().Now();
  TheTimers().timers.push_back(Timer{window, id, periodMs, now, now + periodMs, TheTimers().order++, deliver});
}

bool KillTimer(const WindowRecord* window, uint32_t id) {
  return KillWhere([&](const Timer& t) { return t.window == window && t.id == id; }) != 0;
}

void KillTimersOf(const WindowRecord* window) {
  KillWhere([&](const Timer& t) { return t.window == window; });
}

void KillAllTimers() { TheTimers().timers.clear(); }

void ResetTimers() { TheTimers() = Timers{}; }

uint64_t NextTimerDue() {
  uint64_t due = std::numeric_limits<uint64_t>::max();
  for (const Timer& timer : TheTimers().timers) due = std::min(due, timer.due);
  return due;
}

bool FireNextDueTimer(uint64_t until) {
  auto& timers = TheTimers().timers;
  auto next = timers.end();
  for (auto it = timers.begin(); it != timers.end(); ++it) {
    if (it->due > until) continue;
    if (next == timers.end() || it->due < next->due || (it->due == next->due && it->order < next->order)) next = it;
  }
  if (next == timers.end()) return false;
  const uint64_t now = ActiveBackend().Now();
  // The next expiry is the first multiple of the period after now, so any
  // expiries that fell due meanwhile merge into this one.
  next->due = next->origin + ((now - next->origin) / next->period + 1) * next->period;
  // Copied first: the handler may set or kill timers.
  WindowRecord* const window = next->window;
  const uint32_t id = next->id;
  const TimerDelivery deliver = next->deliver;
  ++TheTimers().expiries;
  deliver(window, id);
  return true;
}

void FireDueTimers(uint64_t until) {
  while (FireNextDueTimer(until)) {
  }
}

uint64_t TimerExpiries() { return TheTimers().expiries; }

}  // namespace platform::detail
