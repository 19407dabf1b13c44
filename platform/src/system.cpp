/*
 * Answers the program's questions about its directories, the time and random numbers, and passes
 * its requests on to the active backend. Each request that the backend carries out is traced
 * before it is made, so a sleep or a message box is recorded with the time at which it began.
 */
#include "platform/system.h"


#include "backend.h"
#include "platform/file.h"
#include "program_layout.h"
#include "trace.h"

namespace platform {
namespace {

uint32_t g_randomState = 1;

}  // namespace

std::wstring GetModuleFileNameW() { return detail::FindProgramLayout().modulePath; }

std::wstring ProgramDirectory() { return detail::FindProgramLayout().packDir; }

std::wstring ProgramDirectory(const RuntimeOptions& options) { return detail::FindProgramLayout(options).packDir; }

std::wstring WritableDirectory() { return detail::FindProgramLayout().userDir; }

// Only the low 32 bits are kept, so the count wraps to 0 after about 49.7 days.
uint32_t GetTickCount() { return static_cast<uint32_t>(detail::ActiveBackend().Now()); }

void Sleep(uint32_t ms) {
  detail::Trace("sleep " + std::to_string(ms));
  detail::ActiveBackend().Sleep(ms);
}

void SeedRandom(uint32_t seed) { g_randomState = seed; }

int Random() {
  g_randomState = g_randomState * 214013u + 2531011u;
  // Gives bits 16 to 30, thus 0 to 32767: from state 1 the state becomes 2745024, and the result
  // is 41.
  return static_cast<int>((g_randomState >> 16) & 0x7FFF);
}

void SetUnsavedProgress(bool unsaved) {
  detail::Trace(std::string("unsaved ") + (unsaved ? "1" : "0"));
  detail::ActiveBackend().SetUnsavedProgress(unsaved);
}

void KeepScreenOn(bool on) {
  detail::Trace(std::string("screen-on ") + (on ? "1" : "0"));
  detail::ActiveBackend().KeepScreenOn(on);
}

void MessageBoxW(const std::wstring& text) {
  detail::Trace("msgbox " + ToUtf8(text));
  detail::ActiveBackend().ShowMessage(ToUtf8(text));
}

}  // namespace platform
