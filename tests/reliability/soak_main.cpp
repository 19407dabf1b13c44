// The long soak: the restless player for --ticks timer ticks of the program
// in one process, sampling the resident memory as it goes, then leaving
// through the main menu's quit entry as a player would.
//   tidewick_soak [--ticks N] [--seed S] [--samples K]
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/headless.h"
#include "program_driver.h"
#include "program_fixture.h"
#include "soak_player.h"

namespace {

using namespace tidewick::reliability;

// The second field of statm is the resident set in pages: 500 pages of 4096 bytes give 2000 KiB.
// If the file cannot be read, the result is 0.
uint64_t ResidentKiB() {
  std::ifstream statm("/proc/self/statm");
  uint64_t pages = 0;
  uint64_t resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<uint64_t>(::sysconf(_SC_PAGESIZE)) / 1024;
}


// The whole text must be a number: an empty text and 12x are both refused, and value is then left
// as it was.
bool ParseCount(const char* text, uint64_t* value) {
  char* end = nullptr;
  const unsigned long long parsed = std::strtoull(text, &end, 10);
  if (end == text || *end != '\0') return false;
  *value = parsed;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  uint64_t ticks = 1000000;
  uint64_t seed = 1;
  uint64_t samples = 20;
  for (int i = 1; i < argc; i += 2) {
    uint64_t* target = std::strcmp(argv[i], "--ticks") == 0   ? &ticks
                       : std::strcmp(argv[i], "--seed") == 0  ? &seed
                       : std::strcmp(argv[i], "--samples") == 0 ? &samples
                                                                : nullptr;
    // An option without a value is caught by i + 1 == argc before argv[i + 1] is parsed. Zero
    // samples are refused because the sampling interval divides by that number.
    if (target == nullptr || i + 1 == argc || !ParseCount(argv[i + 1], target) || samples == 0) {
      std::fprintf(stderr, "usage: tidewick_soak [--ticks N] [--seed S] [--samples K]\n");
      return 2;
    }
  }

  // Static, so that the directory goes when the program ends the process.
  static tidewick::test::ProgramDir dir;
  StartProgramIn(dir.Path());
  SoakPlayer player(static_cast<uint32_t>(seed));
  const auto begin = std::chrono::steady_clock::now();
  std::printf("soak: seed %llu, %llu ticks\n", static_cast<unsigned long long>(seed),
              static_cast<unsigned long long>(ticks));
  std::printf("%12s %10s %10s %8s %10s\n", "ticks", "game h", "real s", "RSS KiB", "keep net");
  uint64_t nextSample = 0;
  while (true) {
    const uint64_t done = platform::headless::TimerExpiries();
    // The first row comes before any step and the last once the ticks are reached. By default rows
    // are 1000000 / 20 = 50000 ticks apart; a step that passes several ticks can make a row late.
    if (done >= nextSample || done >= ticks) {
      const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
      std::printf("%12llu %10.2f %10.1f %8llu %10u\n", static_cast<unsigned long long>(done),
                  platform::headless::Now() / 3600000.0, real, static_cast<unsigned long long>(ResidentKiB()),
                  KeepNetSize());
      // Flushed row by row, so that the samples survive in a redirected log if the program crashes
      // later.
      std::fflush(stdout);
      nextSample += ticks / samples;
    }
    if (done >= ticks) break;
    player.Step();
  }

  const SoakCounts& c = player.Counts();
  std::printf("steps %llu, outings %llu, casts %llu, strikes %llu, catches %llu, saves %llu, quits %llu, "
              "options %llu, stray taps %llu\n",
              static_cast<unsigned long long>(c.steps), static_cast<unsigned long long>(c.outings),
              static_cast<unsigned long long>(c.casts), static_cast<unsigned long long>(c.strikes),
              static_cast<unsigned long long>(c.catches), static_cast<unsigned long long>(c.saves),
              static_cast<unsigned long long>(c.quits), static_cast<unsigned long long>(c.optionVisits),
              static_cast<unsigned long long>(c.strayTaps));
  // Checked before leaving, because the quit entry ends the process and nothing after it would
  // run.
  if (LeaksSoFar()) {
    std::printf("soak: memory was lost\n");
    return 1;
  }

  // Leave as a player does; the program ends the process itself.
  if (!ReturnToMainMenu()) {
    std::printf("soak: the main menu does not come back\n");
    return 1;
  }
  std::printf("soak: leaving through the main menu\n");
  std::fflush(stdout);
  ChooseMenuEntry(kEntryQuit);
  // The process should end within these ten minutes of program time. Getting past the wait is
  // therefore a failure and returns 1.
  platform::headless::Wait(10 * 60 * 1000);
  std::printf("soak: the program did not end\n");
  return 1;
}
