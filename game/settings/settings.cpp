// The seven settings and "Config.cfg": three flag bytes, then four
// little-endian 16-bit values (from the odd offset 3), 11 bytes in all.
#include "settings/settings.h"

#include "platform/file.h"

namespace {

constexpr int32_t kDefaultBrightAdjust = 1;
constexpr int32_t kDefaultVolumeAdjust = 1;
constexpr int32_t kDefaultDayNight = 0;
constexpr int16_t kDefaultBrightLevel = 5;
constexpr int16_t kDefaultBrightOffset = 0;
constexpr int16_t kDefaultVolume = 5;
constexpr int16_t kDefaultTimeSpeed = 1;

}  // namespace

int32_t g_bBrightAdjust = kDefaultBrightAdjust;
int32_t g_bVolumeAdjust = kDefaultVolumeAdjust;
int32_t g_bDayNight = kDefaultDayNight;
int16_t g_nBrightLevel = kDefaultBrightLevel;
int16_t g_nBrightOffset = kDefaultBrightOffset;
int16_t g_nVolume = kDefaultVolume;
int16_t g_nTimeSpeed = kDefaultTimeSpeed;

void RestoreDefaultSettings() {
  g_bBrightAdjust = kDefaultBrightAdjust;
  g_bVolumeAdjust = kDefaultVolumeAdjust;
  g_bDayNight = kDefaultDayNight;
  g_nBrightLevel = kDefaultBrightLevel;
  g_nBrightOffset = kDefaultBrightOffset;
  g_nVolume = kDefaultVolume;
  g_nTimeSpeed = kDefaultTimeSpeed;
}

namespace {

constexpr wchar_t kConfigFile[] = L"Config.cfg";
constexpr wchar_t kConfigTempSuffix[] = L".new";
constexpr uint32_t kConfigSize = 11;

}  // namespace

uint16_t VolumeForLevel(int16_t level) {
  const float volume = static_cast<float>(level) * 0.1f * 65535.0f;
  return static_cast<uint16_t>(static_cast<int32_t>(volume));
}

void ReadSettingsFile(const std::wstring& dir) {
  // Opened for reading only: a read-only file still gives its settings.
  platform::File file;
  if (!file.Open(dir + kConfigFile, platform::File::Mode::kRead)) return;
  uint8_t bytes[kConfigSize] = {};
  uint32_t total = 0;
  while (total < kConfigSize) {
    uint32_t got = 0;
    if (!file.Read(bytes + total, kConfigSize - total, &got) || got == 0) break;
    total += got;
  }
  file.Close();

  // A short file sets only the settings it holds whole; the rest keep their values.
  auto readFlag = [&](uint32_t offset, int32_t* flag) {
    if (offset < total) *flag = bytes[offset] != 0 ? 1 : 0;
  };
  auto readValue = [&](uint32_t offset, int16_t* value) {
    if (offset + 2 <= total) *value = static_cast<int16_t>(bytes[offset] | (bytes[offset + 1] << 8));
  };
  readFlag(0, &g_bBrightAdjust);
  readFlag(1, &g_bVolumeAdjust);
  readFlag(2, &g_bDayNight);
  readValue(3, &g_nBrightLevel);
  readValue(5, &g_nBrightOffset);
  readValue(7, &g_nVolume);
  readValue(9, &g_nTimeSpeed);
}

bool WriteSettingsFile(const std::wstring& dir) {
  auto low = [](int value) { return static_cast<uint8_t>(value & 0xFF); };
  auto high = [](int value) { return static_cast<uint8_t>((value >> 8) & 0xFF); };
  const uint8_t bytes[kConfigSize] = {
      low(g_bBrightAdjust),  low(g_bVolumeAdjust), low(g_bDayNight),
      low(g_nBrightLevel),   high(g_nBrightLevel), low(g_nBrightOffset),
      high(g_nBrightOffset), low(g_nVolume),       high(g_nVolume),
      low(g_nTimeSpeed),     high(g_nTimeSpeed),
  };

  // Written beside the file and put in its place whole, so that a failed
  // write leaves the previous settings intact; the settings in memory stay in
  // force for the rest of the run either way.
  const std::wstring path = dir + kConfigFile;
  const std::wstring temp = path + kConfigTempSuffix;
  platform::File file;
  uint32_t written = 0;
  bool complete = file.Open(temp, platform::File::Mode::kCreate) && file.Write(bytes, kConfigSize, &written) &&
                  file.Flush();
  if (file.IsOpen()) complete = file.Close() && complete;
  if (complete && platform::ReplaceFile(temp, path)) return true;
  platform::DeleteFileW(temp);
  return false;
}
