// One play tick (compose and present) and the loading of an outing, on the
// headless backend with the built asset pack. The tick's budget is 50 ms:
// "percent_of_tick" is the measured time as a percentage of it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <string>

#include "bench_program.h"
#include "platform/file.h"

namespace {

using bench::Program;

void PercentOfTick(benchmark::State& state) {
  state.counters["percent_of_tick"] =
      benchmark::Counter(0.050 / 100, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_PlayTickIdle(benchmark::State& state) {
  Program program;
  CGameWnd& game = program.Game();
  game.StartGame(0, 12);
  for (auto _ : state) game.OnTimer(kPlayTimerId);
  PercentOfTick(state);
  game.DestroyWindow();
}
BENCHMARK(BM_PlayTickIdle)->Unit(benchmark::kMicrosecond);

// A fight: bent rod with its whip, line, gauge and the fish swimming.
void BM_PlayTickHooked(benchmark::State& state) {
  Program program;
  CGameWnd& game = program.Game();
  game.StartGame(0, 21);
  OutingState hooked = game.Rules().State();
  hooked.m_state = kStateHooked;
  hooked.m_fish = FishRecord{.species = 2, .length = 45, .power = 21, .stamina = 100, .counter = 0, .dir = 8,
                             .moveTimer = 0, .flip = 0, .x = 180, .y = 200, .active = 1};
  hooked.m_tension = 80.0f;
  for (auto _ : state) {
    game.Rules() = Outing(hooked);
    game.OnTimer(kPlayTimerId);
  }
  PercentOfTick(state);
  game.DestroyWindow();
}
BENCHMARK(BM_PlayTickHooked)->Unit(benchmark::kMicrosecond);

// Everything an outing loads, from the window's creation to its timer.
void BM_BeginOuting(benchmark::State& state) {
  Program program;
  CGameWnd& game = program.Game();
  for (auto _ : state) {
    game.StartGame(1, 6);
    state.PauseTiming();
    game.DestroyWindow();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BeginOuting)->Unit(benchmark::kMillisecond);

// The bytes of a save of `catches` catches.
std::string SaveOf(int catches) {
  std::string bytes = {0x10, 0x27, 0, 0};
  for (int i = 0; i < catches; ++i) {
    const char record[8] = {static_cast<char>(20 + i % 60), 0, 0, 0, static_cast<char>(i % 3), 0, 0, 0};
    bytes.append(record, sizeof record);
  }
  return bytes;
}

// Resuming a save of 100,000 catches, interleaved with its peer: resuming one
// without catches, which is the outing's loading alone. "seconds" is the
// large resume's time, "ratio" that time over the peer's.
void BM_ResumeKeepNet(benchmark::State& state) {
  constexpr int kCatches = 100000;
  Program program;
  CGameWnd& game = program.Game();
  const std::string path = platform::ToUtf8(program.Dir().File(L"savedata.dat"));
  const std::string large = SaveOf(kCatches);
  const std::string empty = SaveOf(0);
  auto resume = [&](const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    const auto begin = std::chrono::steady_clock::now();
    const int loaded = game.LoadGame(game.ReadSave(), 1, 6);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    if (loaded != 1) state.SkipWithError("the save did not resume");
    return seconds;
  };
  double largeSeconds = 0;
  double peerSeconds = 0;
  for (auto _ : state) {
    const double seconds = resume(large);
    if (largeSeconds == 0) {
      if (game.Rules().State().m_keepNet.size() != static_cast<size_t>(kCatches)) state.SkipWithError("the keep net does not hold every catch");
    }
    largeSeconds += seconds;
    game.DestroyWindow();
    peerSeconds += resume(empty);
    game.DestroyWindow();
    state.SetIterationTime(seconds);
  }
  state.counters["seconds"] = largeSeconds / static_cast<double>(state.iterations());
  state.counters["ratio"] = peerSeconds > 0 ? largeSeconds / peerSeconds : 0;
}
BENCHMARK(BM_ResumeKeepNet)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
