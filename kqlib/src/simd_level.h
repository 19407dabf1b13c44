// Which vector unit the row kernels use: SSE2 is the x86-64 baseline, wider
// units only when the processor reports them; other processors run portable loops.
#pragma once

namespace kqlib {

enum class SimdLevel { kPortable = 0, kSse2 = 1, kAvx2 = 2, kAvx512 = 3 };

// The best level this processor supports.
SimdLevel DetectedSimdLevel();
SimdLevel ActiveSimdLevel();
// Lowers (or restores) the level, never above what the processor supports; for tests and benchmarks.
void SetSimdLevel(SimdLevel level);

}  // namespace kqlib
