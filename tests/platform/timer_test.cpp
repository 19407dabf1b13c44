/*
 * Checks when window timers fire as Wait and Sleep move the headless clock. Each test gets a newly
 * started runtime and a frame, sets timers on recording windows and compares the recorded times
 * exactly.
 */
#include <gtest/gtest.h>

#include "platform/headless.h"
#include "platform/runtime.h"
#include "platform/system.h"
#include "test_window.h"

namespace {

using platform::headless::Now;
using platform::headless::Wait;

class TimerTest : public ::testing::Test {
 protected:
  // The tests expect times counted from 0, so they depend on Start resetting the clock before the
  // frame exists.
  void SetUp() override {
    platform::Start({});
    frame.CreateFrame(L"Frame");
  }
  RecordingWindow frame;
};

TEST_F(TimerTest, FiresAtExactMultiplesOfItsPeriod) {
  frame.SetTimer(99, 50);
  Wait(49);
  EXPECT_TRUE(frame.events.empty());
  // The clock goes from 49 to 160, so three expiries fall inside one wait and each keeps its own
  // time.
  Wait(111);
  EXPECT_EQ(frame.events, (std::vector<std::string>{"timer 99 at 50", "timer 99 at 100", "timer 99 at 150"}));
  EXPECT_EQ(Now(), 160u);
}

TEST_F(TimerTest, ExpiriesDueWhileAHandlerBlocksMergeIntoOne) {
  frame.SetTimer(10, 90);
  frame.sleepOnTimerMs = 400;  // the first tick blocks across four expiries
  Wait(90);
  // The first tick ends at 490, having slept across 180, 270, 360 and 450. The sleep is switched
  // off before the merged tick arrives in the next wait; the grid then resumes at 6 * 90 = 540.
  frame.sleepOnTimerMs = 0;
  Wait(100);
  // One merged expiry as soon as the clock is past the sleep, then back on the grid.
  EXPECT_EQ(frame.events, (std::vector<std::string>{"timer 10 at 90", "timer 10 at 490", "timer 10 at 540"}));
}

TEST_F(TimerTest, TimersOfSeveralWindowsInterleaveByTime) {
  RecordingWindow child;
  child.CreateChild(frame, L"", {0, 0, 240, 320}, 0, true);
  frame.SetTimer(10, 90);
  child.SetTimer(99, 50);
  // An expiry exactly at the end of the wait still fires: 2 * 90 = 180.
  Wait(180);
  EXPECT_EQ(frame.events, (std::vector<std::string>{"timer 10 at 90", "timer 10 at 180"}));
  EXPECT_EQ(child.events, (std::vector<std::string>{"timer 99 at 50", "timer 99 at 100", "timer 99 at 150"}));
}

TEST_F(TimerTest, KilledAndDestroyedTimersStop) {
  frame.SetTimer(10, 90);
  Wait(90);
  EXPECT_TRUE(frame.KillTimer(10));
  EXPECT_FALSE(frame.KillTimer(10));
  Wait(500);
  EXPECT_EQ(frame.events.size(), 1u);

  RecordingWindow child;
  child.CreateChild(frame, L"", {0, 0, 240, 320}, 0, true);
  child.SetTimer(99, 50);
  // The timer is not killed first; destroying the window has to drop it.
  child.DestroyWindow();
  Wait(500);
  EXPECT_EQ(child.events, (std::vector<std::string>{"destroy"}));
}

TEST_F(TimerTest, SettingATimerAgainRestartsItFromNow) {
  frame.SetTimer(99, 50);
  Wait(30);
  // Moves the expiry from 50 to 30 + 50 = 80; the wait ends at 90, before the next one at 130.
  frame.SetTimer(99, 50);
  Wait(60);
  EXPECT_EQ(frame.events, (std::vector<std::string>{"timer 99 at 80"}));
}

TEST_F(TimerTest, SleepMovesTheVirtualClockAndTickCount) {
  platform::Sleep(150);
  EXPECT_EQ(platform::GetTickCount(), 150u);
  EXPECT_EQ(platform::headless::TraceEvents("sleep"), (std::vector<std::string>{"0 sleep 150"}));
}

}  // namespace
