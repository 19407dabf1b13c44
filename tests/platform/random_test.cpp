/*
 * Pins the sequence behind platform::Random to known values for two seeds, then checks the result
 * range over 100000 draws from the largest seed.
 */
#include <gtest/gtest.h>

#include "platform/runtime.h"
#include "platform/system.h"

namespace {

TEST(RandomTest, IsTheClassicGeneratorForAKnownSeed) {
  platform::Start({});
  // state = state * 214013 + 2531011; result = (state >> 16) & 0x7FFF
  const int seedOne[] = {41, 18467, 6334, 26500, 19169};
  // No SeedRandom call comes first, so Start must leave the state at 1: 1 * 214013 + 2531011 =
  // 2745024, and 2745024 >> 16 = 41.
  for (int expected : seedOne) EXPECT_EQ(platform::Random(), expected);
  platform::SeedRandom(12345);
  const int seed12345[] = {7584, 19164, 25795, 22125, 5828};
  for (int expected : seed12345) EXPECT_EQ(platform::Random(), expected);
}

TEST(RandomTest, StaysInItsRange) {
  platform::SeedRandom(0xFFFFFFFF);
  for (int i = 0; i < 100000; ++i) {
    const int r = platform::Random();
    ASSERT_GE(r, 0);
    ASSERT_LE(r, platform::kRandomMax);
  }
}

}  // namespace
