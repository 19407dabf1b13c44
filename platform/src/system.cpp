#include "platform/system.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/display.h"
#include "platform/file.h"
#include "runtime_state.h"
#include "trace.h"

namespace platform {

std::wstring GetModuleFileNameW() {
  std::wstring path;
  const std::wstring& dir = detail::State().options.programDir;
  if (!dir.empty()) {
    path = dir;
    if (path.back() != kPathSeparator) path += kPathSeparator;
    path += L"tidewick";
  } else {
    char buffer[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n > 0) path = FromUtf8(std::string(buffer, static_cast<size_t>(n)));
  }
  return path;
}

std::wstring ProgramDirectory() {
  const std::wstring module = GetModuleFileNameW();
  const size_t cut = module.rfind(kPathSeparator);
  return cut == std::wstring::npos ? std::wstring(1, kPathSeparator) : module.substr(0, cut + 1);
}

uint32_t GetTickCount() { return static_cast<uint32_t>(detail::Now()); }

void Sleep(uint32_t ms) {
  detail::Trace("sleep " + std::to_string(ms));
  detail::AdvanceClock(ms);
}

void SeedRandom(uint32_t seed) { detail::State().randomState = seed; }

int Random() {
  uint32_t& state = detail::State().randomState;
  state = state * 214013u + 2531011u;
  return static_cast<int>((state >> 16) & 0x7FFF);
}

void MessageBoxW(const std::wstring& text) {
  detail::Trace("msgbox " + ToUtf8(text));
  if (detail::State().options.backend == BackendKind::kDesktop) detail::DesktopMessageBox(ToUtf8(text));
}

void ExitProgram(uint32_t code) {
  char line[32];
  std::snprintf(line, sizeof line, "exit 0x%08x", code);
  detail::Trace(line);
  detail::TraceFlush();
  Shutdown();
  std::exit(0);
}

}  // namespace platform
