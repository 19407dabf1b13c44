#include "platform/system.h"

#include <unistd.h>

#include "backend.h"
#include "platform/file.h"
#include "platform/runtime_options.h"
#include "trace.h"

namespace platform {
namespace {

uint32_t g_randomState = 1;

}  // namespace

std::wstring GetModuleFileNameW() {
  std::wstring path;
  const std::wstring& dir = Options().programDir;
  if (!dir.empty()) {
    path = dir;
    if (path.back() != kPathSeparator) path += kPathSeparator;
    path += L"tidewick";
  } else {
    char buffer[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n > 0) path = FromUtf8(std::string(buffer, static_cast<size_t>(n)));
  }
  constexpr size_t kMaxPath = 260;
  if (path.size() >= kMaxPath) path.resize(kMaxPath - 1);
  return path;
}

std::wstring ProgramDirectory() {
  const std::wstring module = GetModuleFileNameW();
  const size_t cut = module.rfind(kPathSeparator);
  return cut == std::wstring::npos ? std::wstring(1, kPathSeparator) : module.substr(0, cut + 1);
}

uint32_t GetTickCount() { return static_cast<uint32_t>(detail::ActiveBackend().Now()); }

void Sleep(uint32_t ms) {
  detail::Trace("sleep " + std::to_string(ms));
  detail::ActiveBackend().Sleep(ms);
}

void SeedRandom(uint32_t seed) { g_randomState = seed; }

int Random() {
  g_randomState = g_randomState * 214013u + 2531011u;
  return static_cast<int>((g_randomState >> 16) & 0x7FFF);
}

void MessageBoxW(const std::wstring& text) {
  detail::Trace("msgbox " + ToUtf8(text));
  detail::ActiveBackend().ShowMessage(ToUtf8(text));
}

}  // namespace platform
