// "Config.cfg" with any content, read as at start-up, then put to use by an
// outing's ticks and by the options panel drawn over it, and written back
// with OK: nothing may read or draw outside a buffer, and what OK writes
// reads back as the settings in force.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "settings/settings.h"
#include "platform/headless.h"
#include "program_driver.h"
#include "program_fixture.h"

namespace {

using namespace tidewick::reliability;

struct Settings {
  int32_t brightAdjust, volumeAdjust, dayNight;
  int16_t brightLevel, brightOffset, volume, timeSpeed;
  bool operator==(const Settings&) const = default;
};

Settings Current() {
  return {g_bBrightAdjust, g_bVolumeAdjust, g_bDayNight, g_nBrightLevel, g_nBrightOffset, g_nVolume, g_nTimeSpeed};
}

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "fuzz_settings: %s\n", what);
  std::abort();
}

struct Program {
  tidewick::test::ProgramDir dir;
  Program() {
    StartProgramIn(dir.Path());
    if (!StartOuting(false)) Fail("no outing starts");
  }
};

Program& Running() {
  static Program program;
  return program;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Program& program = Running();
  // A short file must not inherit the last input's values.
  RestoreDefaultSettings();
  WriteProgramFile(program.dir.File(L"Config.cfg"), data, size);
  Menu().ReadSettings();
  for (int i = 0; i < 3; ++i) platform::headless::Wait(kPlayTickMs);
  if (!SetOptionsFromGame()) Fail("the options do not open or close over the outing");

  const Settings written = Current();
  // What OK wrote must read back on its own.
  RestoreDefaultSettings();
  Menu().ReadSettings();
  if (!(Current() == written)) Fail("the settings written do not read back");
  return 0;
}
