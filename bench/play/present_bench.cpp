// The game's present on the headless backend (KQBlit with its end of draw,
// through the platform) against memcpy of the same frame, interleaved call by
// call in one process. "x_memcpy" is the present's time over memcpy's; the
// time shown is the present's.
//   headless/0: no trace records the frame (the normal program)
//   headless/1: a trace records its checksum
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

#include "kqlib.h"
#include "platform/display.h"
#include "platform/headless.h"
#include "platform/runtime.h"
#include "platform/window.h"
#include "present_frames.h"

namespace {

constexpr int kPixels = platform::display::kWidth * platform::display::kHeight;

void Presents(benchmark::State& state, const platform::RuntimeOptions& options) {
  if (!platform::Start(options)) {
    state.SkipWithError("the backend does not start");
    return;
  }
  platform::FrameWindow window;
  window.CreateFrame(L"Tidewick");
  CKQLib lib;
  lib.KQInit(&window, nullptr);
  const std::vector<uint16_t> pixels = bench::NoiseFrame(11);
  _KQBMP frame;
  CKQBitmapProc::CreateBlankBitmap(&frame, platform::display::kWidth, platform::display::kHeight, 16, 6);
  std::memcpy(frame.pBits, pixels.data(), sizeof(uint16_t) * kPixels);
  std::vector<uint16_t> copy(kPixels);

  lib.KQBlit(&frame, 0, 0, 0, 0, kNoColourKey);
  std::memcpy(copy.data(), frame.pBits, sizeof(uint16_t) * kPixels);
  if (std::memcmp(platform::headless::DisplayPixels(), pixels.data(), sizeof(uint16_t) * kPixels) != 0 ||
      copy != pixels) {
    state.SkipWithError("the frame shown is not the frame presented");
  }

  using Clock = std::chrono::steady_clock;
  Clock::duration presentTime{};
  Clock::duration memcpyTime{};
  int presents = 0;
  for (auto _ : state) {
    const auto begin = Clock::now();
    lib.KQBlit(&frame, 0, 0, 0, 0, kNoColourKey);
    const auto presented = Clock::now();
    std::memcpy(copy.data(), frame.pBits, sizeof(uint16_t) * kPixels);
    benchmark::ClobberMemory();
    const auto copied = Clock::now();
    presentTime += presented - begin;
    memcpyTime += copied - presented;
    state.SetIterationTime(std::chrono::duration<double>(presented - begin).count());
    // Bounds a recording trace's memory; nothing else keeps lines.
    if (++presents % 4096 == 0) platform::headless::ClearTrace();
  }
  state.counters["x_memcpy"] = static_cast<double>(presentTime.count()) / static_cast<double>(memcpyTime.count());
  state.counters["memcpy_us"] =
      std::chrono::duration<double, std::micro>(memcpyTime).count() / static_cast<double>(state.iterations());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kPixels * 2);
  lib.KQFini();
  platform::Shutdown();
}

void BM_PresentHeadless(benchmark::State& state) {
  Presents(state, {.backend = platform::BackendKind::kHeadless, .keepTraceInMemory = state.range(0) != 0});
}
BENCHMARK(BM_PresentHeadless)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
