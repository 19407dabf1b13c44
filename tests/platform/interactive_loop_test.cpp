// What the interactive backends share, driven here on the headless clock: the
// loop that waits for input and fires the timers, and the activation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activation.h"
#include "away_clock.h"
#include "backend.h"
#include "headless_backend.h"
#include "platform/headless.h"
#include "platform/runtime.h"
#include "test_window.h"
#include "wait_and_fire.h"

namespace {

using platform::detail::ActiveBackend;
using platform::detail::AwayClock;
using platform::detail::ReachHeadlessTime;
using platform::detail::RunWaitAndFire;

// Every wait lasts as long as it was asked to, with no input arriving; the
// program closes after `turns` waits.
std::vector<uint32_t> RunTurns(const AwayClock& clock, uint32_t longestWaitMs, int turns) {
  std::vector<uint32_t> waits;
  RunWaitAndFire(ActiveBackend(), clock, longestWaitMs, [&](uint32_t ms) {
    waits.push_back(ms);
    ReachHeadlessTime(ActiveBackend().Now() + ms);
    return static_cast<int>(waits.size()) < turns;
  });
  return waits;
}

TEST(WaitAndFire, WaitsUntilTheNextTimerIsDueButNoLongerThanTheLongestWait) {
  struct Case {
    uint32_t period, longest;
    std::vector<uint32_t> waits;
    std::vector<std::string> fired;
  };
  const Case cases[] = {
      {50, 1000, {50, 50, 50}, {"timer 1 at 50", "timer 1 at 100"}},
      {50, 30, {30, 20, 30, 20}, {"timer 1 at 50"}},  // closed as the second falls due
      {0, 100, {100, 100}, {}},  // no timer: the longest wait each turn
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("period " + std::to_string(c.period) + ", longest " + std::to_string(c.longest));
    platform::Start({});
    RecordingWindow frame;
    frame.CreateFrame(L"Frame");
    if (c.period) frame.SetTimer(1, c.period);
    EXPECT_EQ(RunTurns(AwayClock{}, c.longest, static_cast<int>(c.waits.size())), c.waits);
    EXPECT_EQ(frame.events, c.fired);
  }
}

class WaitAndFireTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Start({});
    frame.CreateFrame(L"Frame");
    frame.SetTimer(1, 10);
  }
  RecordingWindow frame;
};

TEST_F(WaitAndFireTest, ATimerAlreadyDueFiresWithoutAWait) {
  ReachHeadlessTime(10);
  EXPECT_EQ(RunTurns(AwayClock{}, 1000, 3), (std::vector<uint32_t>{0, 10, 10}));
  EXPECT_EQ(frame.events, (std::vector<std::string>{"timer 1 at 10", "timer 1 at 20"}));
}

TEST_F(WaitAndFireTest, WhileThePlayerIsAwayNoTimerFiresAndEachWaitIsTheLongest) {
  AwayClock clock;
  clock.SetAway(true, 0);
  EXPECT_EQ(RunTurns(clock, 100, 3), (std::vector<uint32_t>{100, 100, 100}));
  EXPECT_TRUE(frame.events.empty());
}

TEST_F(WaitAndFireTest, OnceTheProgramClosesNoTimerFires) {
  EXPECT_EQ(RunTurns(AwayClock{}, 1000, 1), (std::vector<uint32_t>{10}));
  EXPECT_TRUE(frame.events.empty());
}

struct TestApp : platform::Application {
  bool InitInstance() override { return true; }
};

TEST(Activation, ReachesTheMainWindowAsActivationThenFocus) {
  platform::Start({});
  platform::detail::DeliverActivation(true);  // before the main window exists: nothing to tell
  TestApp app;
  RecordingWindow frame;
  frame.CreateFrame(L"Frame");
  app.m_pMainWnd = &frame;
  platform::detail::DeliverActivation(false);
  platform::detail::DeliverActivation(true);
  EXPECT_EQ(frame.events, (std::vector<std::string>{"deactivate", "focus lost", "activate", "focus"}));
}

}  // namespace
