// The program's clock on an interactive backend: real time less the time the
// player was away (the window minimised or in the background, the page
// hidden). It stands still meanwhile, so no timer expires and the game neither
// moves on nor starts a sound. Private to the platform library.
#pragma once

#include <cstdint>

#include "trace.h"

namespace platform::detail {

class AwayClock {
 public:
  // `real`: the real clock's reading, in ms; it never goes backwards.
  uint64_t Now(uint64_t real) const { return (away_ ? awaySince_ : real) - timeAway_; }
  bool Away() const { return away_; }

  // A change is traced as "pause" or "resume", at the time it happened: the
  // two lines of one absence show the same time, however late the trace is
  // written.
  void SetAway(bool away, uint64_t real) {
    if (away == away_) return;
    if (away)
      awaySince_ = real;
    else
      timeAway_ += real - awaySince_;
    away_ = away;
    TraceAt(Now(real), away ? "pause" : "resume");
  }

 private:
  bool away_ = false;
  uint64_t awaySince_ = 0;  // real time when the player went away
  uint64_t timeAway_ = 0;   // real time spent away before that
};

}  // namespace platform::detail
