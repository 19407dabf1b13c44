// Tidewick: starts the platform backend, the application, and the message loop or the script.
#include <chrono>
#include <cstdio>

#include "app/command_line.h"
#include "app/game_app.h"
#include "platform/file.h"
#include "platform/folder_lock.h"
#include "platform/headless.h"
#include "platform/runtime.h"
#include "platform/system.h"

namespace {

// 1: the program cannot start; 2: a malformed command line or script.
constexpr int kScreenshotFailedStatus = 3;

// Every pack holds it; without the pack the program would only stack up message boxes.
constexpr wchar_t kPackMarker[] = L"palette.shp";

bool AssetPackPresent(const std::wstring& dir, bool chosenDir) {
  if (platform::FileExists(dir + kPackMarker)) return true;
  // Without --dir the program also looked in ../share/tidewick/, an installed pack.
  std::fprintf(stderr,
               "tidewick: no asset pack in %s%s (palette.shp is missing); build it with "
               "'cmake --build build/default' (the build writes it next to the program) or pass --dir DIR\n",
               platform::ToUtf8(dir).c_str(), chosenDir ? "" : " nor in ../share/tidewick/ beside it");
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  CommandLine line;
  std::string error;
  if (!ParseCommandLine(argc, argv, &line, &error)) {
    std::fprintf(stderr, "tidewick: %s\n%s", error.c_str(), kUsage);
    return 2;
  }
  if (line.version) {
    std::puts("tidewick " TIDEWICK_VERSION);
    return 0;
  }
  if (line.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  std::vector<platform::headless::Command> commands;
  if (line.headless && !platform::headless::LoadScript(line.script, &commands, &error)) {
    std::fprintf(stderr, "tidewick: %s\n", error.c_str());
    return 2;
  }

  platform::RuntimeOptions options;
  options.backend = line.headless ? platform::BackendKind::kHeadless : platform::BackendKind::kInteractive;
  if (!line.dir.empty()) {
    options.programDir = platform::FromUtf8(line.dir);
    if (options.programDir.back() != platform::kPathSeparator) options.programDir += platform::kPathSeparator;
  }
  options.packMarker = kPackMarker;
  options.tracePath = line.trace;
  options.keepTraceInMemory = false;
  options.scale = line.scale;
  options.fullScreen = line.fullScreen;
  options.keepRunning = line.keepRunning;
  options.renderer = line.renderer;
  options.fill = line.fill;
  // Checked before the window opens, so a missing pack costs one clear line.
  if (!AssetPackPresent(platform::ProgramDirectory(options), !line.dir.empty())) return 1;
  if (!platform::Start(options)) {
    std::fprintf(stderr, "tidewick: cannot open the game window\n");
    return 1;
  }

  // One program per data folder, taken before the settings are read: a second
  // copy would write its stale view of the save over the first one's.
  if (platform::LockFolder(platform::WritableDirectory(), L"tidewick.lock") == platform::FolderLock::kInUse) {
    std::fprintf(stderr, "tidewick: another Tidewick uses %s\n", platform::ToUtf8(platform::WritableDirectory()).c_str());
    platform::MessageBoxW(L"Tidewick is already running.");
    platform::Shutdown();
    return 1;
  }

  theApp.InitInstance();
  int status = 0;
  if (line.headless) {
    const auto begin = std::chrono::steady_clock::now();
    if (!platform::headless::RunCommands(commands, &error)) {
      std::fprintf(stderr, "tidewick: %s\n", error.c_str());
      status = kScreenshotFailedStatus;
    }
    if (line.timing) {
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
      const uint64_t ticks = platform::headless::TimerExpiries();
      std::printf("tidewick: %llu ticks in %.3f s of real time: %.0f ticks per second\n",
                  static_cast<unsigned long long>(ticks), seconds, seconds > 0 ? ticks / seconds : 0.0);
    }
  } else {
    const auto begin = std::chrono::steady_clock::now();
    const double cpuBefore = platform::ProcessCpuSeconds();
    platform::RunMessageLoop();
    if (line.timing) {
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
      const double cpu = platform::ProcessCpuSeconds() - cpuBefore;
      std::printf("tidewick: frames presented by %s; %.3f s of CPU in %.3f s: %.2f %% of one core\n",
                  platform::PresentationName().c_str(), cpu, seconds, seconds > 0 ? 100 * cpu / seconds : 0.0);
    }
  }
  theApp.ExitInstance();
  if (status != 0) {
    platform::Shutdown();
    return status;
  }
  platform::ExitProgram(0);
}
