/*
 * Picks the table of row kernels for the process and keeps it together with its level. The first
 * call that needs either one detects the processor, applies the KQLIB_SIMD request, prints a note
 * if that could not be followed, and builds the table. Later calls return the stored choice until
 * SetSimdLevel replaces it.
 */
#include "simd_level.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "row_kernels.h"

namespace kqlib {

namespace {

// Both are always replaced together, so the reported level matches the kernels in use.
struct Choice {
  SimdLevel level;
  RowKernels kernels;
};

RowKernels KernelsFor(SimdLevel level) {
#if defined(KQLIB_X86)
  switch (level) {
    case SimdLevel::kAvx512:
      return Avx512Kernels();
    case SimdLevel::kAvx2:
      return Avx2Kernels();
    case SimdLevel::kSse2:
      return Sse2Kernels();
    case SimdLevel::kPortable:
      // Leaves the switch for the portable return that all builds share.
      break;
  }
#elif defined(KQLIB_WASM_SIMD128)
  if (level == SimdLevel::kSse2) return Sse2Kernels();
#endif
  (void)level;
  return PortableKernels();
}

// The static is initialised once, even if several threads arrive together. Callers get a
// reference, which is how SetSimdLevel can overwrite it.
Choice& Chosen() {
  static Choice choice = [] {
    std::string note;
    const SimdLevel level = RequestedSimdLevel(std::getenv("KQLIB_SIMD"), DetectedSimdLevel(), &note);
    if (!note.empty()) std::fprintf(stderr, "%s\n", note.c_str());
    return Choice{level, KernelsFor(level)};
  }();
  return choice;
}

}  // namespace

const char* SimdLevelName(SimdLevel level) {
  switch (level) {
    case SimdLevel::kPortable:
      return "portable";
    case SimdLevel::kSse2:
      return "sse2";
    case SimdLevel::kAvx2:
      return "avx2";
    case SimdLevel::kAvx512:
      return "avx512";
  }
  return "?";
}

SimdLevel DetectedSimdLevel() {
  static const SimdLevel detected = [] {
#if defined(KQLIB_X86)
    __builtin_cpu_init();
    // Both extensions are required, matching the target list of KQ_AVX512; a processor with only
    // one of them falls to the AVX2 test.
    if (__builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl")) return SimdLevel::kAvx512;
    if (__builtin_cpu_supports("avx2")) return SimdLevel::kAvx2;
    return SimdLevel::kSse2;
#elif defined(KQLIB_WASM_SIMD128)
    return SimdLevel::kSse2;
#else
    return SimdLevel::kPortable;
#endif
  }();
  return detected;
}

SimdLevel RequestedSimdLevel(const char* request, SimdLevel detected, std::string* note) {
  note->clear();
  if (request == nullptr || *request == '\0') return detected;
  for (SimdLevel level : {SimdLevel::kPortable, SimdLevel::kSse2, SimdLevel::kAvx2, SimdLevel::kAvx512}) {
    // The match is exact and case-sensitive, so "AVX2" ends in the second message.
    if (std::strcmp(request, SimdLevelName(level)) != 0) continue;
    // Relies on the enum values rising with capability.
    if (level <= detected) return level;
    *note = std::string("kqlib: KQLIB_SIMD=") + request + " is not available on this processor; using " +
            SimdLevelName(detected);
    return detected;
  }
  *note = std::string("kqlib: KQLIB_SIMD=") + request + " is not one of portable, sse2, avx2, avx512; using " +
          SimdLevelName(detected);
  return detected;
}

SimdLevel ActiveSimdLevel() { return Chosen().level; }

const RowKernels& ActiveKernels() { return Chosen().kernels; }

void SetSimdLevel(SimdLevel level) {
  const SimdLevel usable = level < DetectedSimdLevel() ? level : DetectedSimdLevel();
  // Assigns in place without a lock, so references from ActiveKernels see the new table, and no
  // other thread should be drawing meanwhile.
  Chosen() = Choice{usable, KernelsFor(usable)};
}

}  // namespace kqlib
