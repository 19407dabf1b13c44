// Which vector unit the row kernels use. SSE2 is the x86-64 baseline, wider
// units only when the processor reports them; a browser build runs the SSE2
// kernels on WebAssembly's vectors; other processors run portable loops. The unit is chosen once, at first use, from the processor and the
// environment variable KQLIB_SIMD (portable, sse2, avx2 or avx512).
#pragma once

#include <string>

namespace kqlib {

struct RowKernels;

enum class SimdLevel { kPortable = 0, kSse2 = 1, kAvx2 = 2, kAvx512 = 3 };

const char* SimdLevelName(SimdLevel level);

// The best level this processor supports.
SimdLevel DetectedSimdLevel();

// The level a KQLIB_SIMD value asks for (null or empty: the best one), never
// above `detected`; `note` receives a one-line message when the request
// could not be followed as written, and is cleared otherwise.
SimdLevel RequestedSimdLevel(const char* request, SimdLevel detected, std::string* note);

SimdLevel ActiveSimdLevel();
const RowKernels& ActiveKernels();

// Changes the level for the whole process, never above what the processor
// supports; for tests and benchmarks.
void SetSimdLevel(SimdLevel level);

}  // namespace kqlib
