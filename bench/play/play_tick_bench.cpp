// One play tick (compose and present) and the loading of an outing, on the
// headless backend with the built asset pack. The tick's budget is 50 ms:
// "percent_of_tick" is the measured time as a percentage of it.
#include <benchmark/benchmark.h>

#include "app/game_app.h"
#include "app/main_frame.h"
#include "menu/menu_wnd.h"
#include "platform/runtime.h"
#include "program_fixture.h"

namespace {

class Program {
 public:
  Program() {
    platform::Start(platform::RuntimeOptions{.backend = platform::BackendKind::kHeadless, .programDir = dir_.Path()});
    theApp.InitInstance();
    GetMainFrame()->GetMenu()->KillTimer(kMenuTimerId);
    GetMainFrame()->GetMenu()->MoveWindow(0, 0, 0, 0, false);
  }
  ~Program() {
    theApp.ExitInstance();
    platform::Shutdown();
  }
  CGameWnd& Game() { return *GetMainFrame()->GetGame(); }

 private:
  tidewick::test::ProgramDir dir_;
};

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
  const FishRecord fish{2, 45, 21, 100, 0, 8, 0, 0, 180, 200, 1};
  for (auto _ : state) {
    game.m_state = kStateHooked;
    game.m_fish = fish;
    game.m_tension = 80.0f;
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

}  // namespace

BENCHMARK_MAIN();
