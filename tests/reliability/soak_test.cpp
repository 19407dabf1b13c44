// A short run of the restless player for every seed of a small table: the
// program must keep answering, lose no memory, and still start an outing and
// resume the last save afterwards.
#include <gtest/gtest.h>

#include "platform/file.h"
#include "platform/headless.h"
#include "program_driver.h"
#include "program_fixture.h"
#include "soak_player.h"

namespace {

using namespace tidewick::reliability;

constexpr uint64_t kTicks = 8000;  // about seven minutes of play per seed

class SoakTest : public tidewick::test::ProgramFixture, public ::testing::WithParamInterface<uint32_t> {};
using LeakTest = tidewick::test::ProgramFixture;

// The map's palette used to be dropped, not released, when an outing loaded
// its own: a little lost with every outing (seen by the sanitizer build).
TEST_F(LeakTest, OutingsStartedAndLeftLoseNoMemory) {
  for (bool resume : {false, false, true, false, true, false, true, false}) {
    ASSERT_TRUE(StartOuting(resume));
    SaveFromGame();
    ASSERT_TRUE(QuitOuting());
  }
  EXPECT_FALSE(LeaksSoFar());
}

TEST_P(SoakTest, TheProgramOutlastsARestlessPlayer) {
  SoakPlayer player(GetParam());
  while (platform::headless::TimerExpiries() < kTicks) player.Step();

  const SoakCounts& counts = player.Counts();
  RecordProperty("outings", static_cast<int>(counts.outings));
  RecordProperty("catches", static_cast<int>(counts.catches));
  // The player got around: otherwise the run proved little.
  EXPECT_GT(counts.outings, 1u);
  EXPECT_GT(counts.casts, 2u);
  EXPECT_GT(counts.optionVisits + counts.saves, 0u);
  EXPECT_FALSE(LeaksSoFar());

  ASSERT_TRUE(ReturnToMainMenu());
  const bool saved = platform::FileExists(Dir().File(L"savedata.dat"));
  ASSERT_TRUE(StartOuting(saved));
  EXPECT_TRUE(QuitOuting());
}

INSTANTIATE_TEST_SUITE_P(Seeds, SoakTest, ::testing::Values(2u, 3u, 4u, 5u));

}  // namespace
