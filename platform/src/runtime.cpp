#include "platform/runtime.h"

#include "audio_output.h"
#include "platform/file.h"
#include "runtime_state.h"
#include "trace.h"

namespace platform {

bool Start(const RuntimeOptions& options) {
  Shutdown();
  detail::Runtime& state = detail::State();
  state.options = options;
  state.virtualNow = 0;
  state.randomState = 1;
  state.volume = 0xFFFFFFFF;
  state.timerOrder = 0;
  state.timerExpiries = 0;
  state.refusedTitles.clear();
  ClearFileFaults();
  detail::ResetDisplay();
  // The command line's program keeps its trace in the file only: a long run must not grow memory.
  detail::TraceReset(options.tracePath, options.keepTraceInMemory);
  if (options.backend == BackendKind::kDesktop && !detail::DesktopStart(options)) return false;
  state.started = true;
  return true;
}

void Shutdown() {
  detail::Runtime& state = detail::State();
  detail::DestroyAllWindows();
  detail::TraceFlush();
  if (state.started && state.options.backend == BackendKind::kDesktop) {
    detail::AudioShutdown();
    detail::DesktopShutdown();
  }
  state.started = false;
}

const RuntimeOptions& Options() { return detail::State().options; }

bool IsHeadless() { return detail::State().options.backend == BackendKind::kHeadless; }

int RunMessageLoop() {
  if (detail::State().options.backend == BackendKind::kDesktop) return detail::DesktopRun();
  return 0;
}

namespace detail {

uint64_t Now() { return State().options.backend == BackendKind::kDesktop ? DesktopNow() : State().virtualNow; }

void AdvanceClock(uint32_t ms) {
  if (State().options.backend == BackendKind::kDesktop) {
    DesktopPumpWhileSleeping(ms);
  } else {
    State().virtualNow += ms;
  }
}

}  // namespace detail
}  // namespace platform
