// The settings reader alone, on "Config.cfg" with any content: every setting
// the file holds whole is taken (flags as 0 or 1), the others keep their
// defaults, and what the writer then writes reads back the same.
#include <cstdint>
#include <cstdlib>

#include "platform/runtime.h"
#include "program_driver.h"
#include "program_fixture.h"
#include "settings/settings.h"

namespace {

struct Values {
  int32_t flags[3];
  int16_t values[4];
  bool operator==(const Values&) const = default;
};

Values Current() {
  return {{g_settings.bBrightAdjust, g_settings.bVolumeAdjust, g_settings.bDayNight},
          {g_settings.nBrightLevel, g_settings.nBrightOffset, g_settings.nVolume, g_settings.nTimeSpeed}};
}

// What the file's bytes give over the defaults: three flag bytes, then four 16-bit values from offset 3.
Values Expected(const uint8_t* data, size_t size, Values values) {
  for (size_t i = 0; i < 3 && i < size; ++i) values.flags[i] = data[i] != 0 ? 1 : 0;
  for (size_t i = 0; i < 4 && 3 + 2 * i + 2 <= size; ++i) {
    values.values[i] = static_cast<int16_t>(data[3 + 2 * i] | data[4 + 2 * i] << 8);
  }
  return values;
}

struct Folder {
  tidewick::test::ProgramDir dir;
  Folder() { platform::Start({.programDir = dir.Path(), .keepTraceInMemory = false}); }
};

const std::wstring& Dir() {
  static Folder folder;
  return folder.dir.Path();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::wstring& dir = Dir();
  g_settings = Settings{};
  const Values defaults = Current();
  tidewick::reliability::WriteProgramFile(dir + L"Config.cfg", data, size);
  ReadSettingsFile(dir);
  const Values read = Current();
  if (!(read == Expected(data, size, defaults))) std::abort();

  WriteSettingsFile(dir);
  g_settings = Settings{};
  ReadSettingsFile(dir);
  if (!(Current() == read)) std::abort();
  return 0;
}
