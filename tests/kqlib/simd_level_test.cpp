/*
 * Checks how a requested SIMD unit and the detected one settle on the unit to use, first through
 * RequestedSimdLevel with a table of pairs, then through SimdScope on the real processor. The
 * first test is independent of the machine it runs on, while the second compares with whatever
 * DetectedSimdLevel reports.
 */
#include <gtest/gtest.h>

#include <string>

#include "fixtures.h"
#include "simd_level.h"

namespace {

using kqlib::SimdLevel;

// KQLIB_SIMD: a unit the processor has is taken as asked; anything else
// falls back to the best unit, with a one-line note saying why.
TEST(SimdLevel, RequestsAreFollowedOrFallBackWithANote) {
  struct Case {
    const char* request;
    SimdLevel detected;
    SimdLevel chosen;
    const char* noteHas;  // empty: no note
  };
  const Case cases[] = {
      {nullptr, SimdLevel::kAvx2, SimdLevel::kAvx2, ""},
      {"", SimdLevel::kAvx512, SimdLevel::kAvx512, ""},
      {"portable", SimdLevel::kAvx512, SimdLevel::kPortable, ""},
      {"sse2", SimdLevel::kAvx2, SimdLevel::kSse2, ""},
      {"avx2", SimdLevel::kAvx2, SimdLevel::kAvx2, ""},
      {"avx512", SimdLevel::kAvx512, SimdLevel::kAvx512, ""},
      {"avx512", SimdLevel::kAvx2, SimdLevel::kAvx2, "KQLIB_SIMD=avx512 is not available on this processor; using avx2"},
      {"avx2", SimdLevel::kPortable, SimdLevel::kPortable, "not available on this processor; using portable"},
      {"AVX2", SimdLevel::kAvx2, SimdLevel::kAvx2, "KQLIB_SIMD=AVX2 is not one of portable, sse2, avx2, avx512"},
      {"fast", SimdLevel::kSse2, SimdLevel::kSse2, "using sse2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request == nullptr ? "(unset)" : c.request);
    // Starting from a filled note shows that a request taken as asked empties it rather than
    // leaving it alone.
    std::string note = "stale";
    EXPECT_EQ(kqlib::RequestedSimdLevel(c.request, c.detected, &note), c.chosen);
    if (c.noteHas[0] == '\0') {
      EXPECT_EQ(note, "");
    } else {
      EXPECT_NE(note.find(c.noteHas), std::string::npos) << note;
      EXPECT_EQ(note.find('\n'), std::string::npos);
    }
  }
}

// Relies on the enumerators rising from the plainest unit to kAvx512, both for the loop and for
// the comparison. On a processor that stops at AVX2, forcing kAvx512 must leave kAvx2 active.
TEST(SimdLevel, ForcingAUnitNeverGoesBeyondTheProcessor) {
  for (int l = 0; l <= static_cast<int>(SimdLevel::kAvx512); ++l) {
    const auto level = static_cast<SimdLevel>(l);
    kqtest::SimdScope scope(level);
    EXPECT_EQ(kqlib::ActiveSimdLevel(), level <= kqlib::DetectedSimdLevel() ? level : kqlib::DetectedSimdLevel());
  }
}

}  // namespace
