#include "platform/runtime.h"

#include <cstdio>
#include <cstdlib>

#include "backend.h"
#include "backend_table.h"
#include "display_state.h"
#include "pen_input.h"
#include "platform/file.h"
#include "platform/system.h"
#include "sound_state.h"
#include "timers.h"
#include "trace.h"
#include "window_registry.h"

namespace platform {
namespace {

RuntimeOptions g_options;
bool g_started = false;

}  // namespace

bool Start(const RuntimeOptions& options) {
  Shutdown();
  g_options = options;
  if (!detail::SelectBackend(options.backend)) return false;
  SeedRandom(1);
  detail::ResetDeviceVolume();
  detail::ResetTimers();
  detail::ClearRefusedTitles();
  ClearFileFaults();
  detail::ResetDisplay();
  detail::ReleasePen();
  // The command line's program keeps its trace in the file only: a long run must not grow memory.
  detail::TraceReset(options.tracePath, options.keepTraceInMemory);
  if (!detail::ActiveBackend().Start(options)) return false;
  g_started = true;
  return true;
}

void Shutdown() {
  detail::DestroyAllWindows();
  detail::KillAllTimers();
  detail::TraceFlush();
  if (g_started) detail::ActiveBackend().Stop();
  g_started = false;
}

const RuntimeOptions& Options() { return g_options; }

int RunMessageLoop() { return detail::ActiveBackend().RunMessageLoop(); }

std::string PresentationName() { return detail::ActiveBackend().PresentationName(); }

// Declared among the process services, defined beside the Shutdown it ends in.
void ExitProgram(uint32_t code) {
  char line[32];
  std::snprintf(line, sizeof line, "exit 0x%08x", code);
  detail::Trace(line);
  detail::TraceFlush();
  Shutdown();
  std::exit(0);
}

}  // namespace platform
