#include "away_clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime.h"
#include "trace.h"

namespace {

// The real clock reads 1000 when the player leaves and 5000 when they come
// back. Each line carries the time of its change, not a later reading of the
// backend's clock (here the headless one, still at 0).
TEST(AwayClock, StandsStillWhileAwayAndTracesBothChangesAtTheSameTime) {
  platform::Start({});
  platform::detail::AwayClock clock;
  EXPECT_EQ(clock.Now(1000), 1000u);
  clock.SetAway(true, 1000);
  EXPECT_TRUE(clock.Away());
  EXPECT_EQ(clock.Now(4999), 1000u);
  clock.SetAway(true, 3000);  // already away: nothing changes, nothing is traced
  clock.SetAway(false, 5000);
  EXPECT_EQ(clock.Now(5000), 1000u);
  EXPECT_EQ(clock.Now(5007), 1007u);
  clock.SetAway(true, 6000);
  clock.SetAway(false, 6500);
  EXPECT_EQ(clock.Now(7000), 2500u);
  EXPECT_EQ(platform::detail::TraceLines(),
            (std::vector<std::string>{"1000 pause", "1000 resume", "2000 pause", "2000 resume"}));
}

}  // namespace
