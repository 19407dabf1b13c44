#include "simd_level.h"

namespace kqlib {

SimdLevel DetectedSimdLevel() {
  static const SimdLevel detected = [] {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl")) return SimdLevel::kAvx512;
    if (__builtin_cpu_supports("avx2")) return SimdLevel::kAvx2;
#endif
#if defined(__SSE2__)
    return SimdLevel::kSse2;
#else
    return SimdLevel::kPortable;
#endif
  }();
  return detected;
}

namespace {
SimdLevel& Active() {
  static SimdLevel level = DetectedSimdLevel();
  return level;
}
}  // namespace

SimdLevel ActiveSimdLevel() { return Active(); }

void SetSimdLevel(SimdLevel level) { Active() = level < DetectedSimdLevel() ? level : DetectedSimdLevel(); }

}  // namespace kqlib
