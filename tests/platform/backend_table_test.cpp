// Choosing a backend from the program's table, and what a start resets.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "backend_table.h"
#include "platform/headless.h"
#include "platform/runtime.h"
#include "platform/system.h"

namespace {

using platform::detail::BackendEntry;
using platform::detail::Backends;

// Two entries under one name, or none headless, and a start would pick a
// backend other than the one asked for.
TEST(BackendTable, NamesEachBackendOnceAndHoldsOneHeadlessAndOneInteractive) {
  std::set<std::string> names;
  int headless = 0;
  int interactive = 0;
  for (const BackendEntry& entry : Backends()) {
    EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
    if (!entry.make) continue;
    (entry.interactive ? interactive : headless) += 1;
  }
  EXPECT_EQ(headless, 1);
  // This program links the desktop: the browser's is the page program's alone.
  EXPECT_EQ(interactive, 1);
}

TEST(BackendTable, EveryHeadlessStartBeginsTheClockAtZero) {
  ASSERT_TRUE(platform::Start({}));
  platform::headless::Wait(250);
  platform::Sleep(40);
  EXPECT_EQ(platform::headless::Now(), 290u);
  ASSERT_TRUE(platform::Start({}));
  EXPECT_EQ(platform::headless::Now(), 0u);
}

}  // namespace
