// "Config.cfg" with any content, read as at start-up, then put to use by an
// outing's ticks and by the options panel drawn over it, and written back
// with OK: nothing may read or draw outside a buffer, and what OK writes
// reads back as the settings in force.
#include <cstdint>

#include "settings/settings.h"
#include "platform/headless.h"
#include "platform/system.h"
#include "program_driver.h"
#include "running_program.h"

namespace {

using namespace tidewick::reliability;
using tidewick::fuzz::Fail;
using tidewick::fuzz::RunningProgram;

// The settings in force, compared field by field.
struct SettingsInForce {
  int32_t brightAdjust, volumeAdjust, dayNight;
  int16_t brightLevel, brightOffset, volume, timeSpeed;
  bool operator==(const SettingsInForce&) const = default;
};

SettingsInForce Current() {
  return {g_settings.bBrightAdjust, g_settings.bVolumeAdjust, g_settings.bDayNight, g_settings.nBrightLevel,
          g_settings.nBrightOffset, g_settings.nVolume,       g_settings.nTimeSpeed};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const tidewick::test::ProgramDir& dir = RunningProgram();
  static const bool inOuting = StartOuting(false);
  if (!inOuting) Fail("no outing starts");
  // A short file must not inherit the last input's values.
  g_settings = Settings{};
  WriteProgramFile(dir.File(L"Config.cfg"), data, size);
  ReadSettingsFile(platform::ProgramDirectory());
  for (int i = 0; i < 3; ++i) platform::headless::Wait(kPlayTickMs);
  if (!SetOptionsFromGame()) Fail("the options do not open or close over the outing");

  const SettingsInForce written = Current();
  // What OK wrote must read back on its own.
  g_settings = Settings{};
  ReadSettingsFile(platform::ProgramDirectory());
  if (!(Current() == written)) Fail("the settings written do not read back");
  return 0;
}
