// The seven settings and "Config.cfg": three flag bytes, then four
// little-endian 16-bit values (from the odd offset 3), 11 bytes in all.
#include "settings/settings.h"

#include <variant>

#include "platform/file.h"

Settings g_settings;

namespace {

constexpr wchar_t kConfigFile[] = L"Config.cfg";
constexpr uint32_t kConfigSize = 11;

using Flag = int32_t Settings::*;   // one byte in the file, 0 or 1 in memory
using Value = int16_t Settings::*;  // two bytes, little-endian

// Where each setting sits in the file.
struct Field {
  uint32_t offset;
  std::variant<Flag, Value> member;
};

constexpr Field kFields[] = {
    {0, &Settings::bBrightAdjust}, {1, &Settings::bVolumeAdjust}, {2, &Settings::bDayNight},
    {3, &Settings::nBrightLevel},  {5, &Settings::nBrightOffset}, {7, &Settings::nVolume},
    {9, &Settings::nTimeSpeed},
};

}  // namespace

uint16_t VolumeForLevel(int16_t level) {
  const float volume = static_cast<float>(level) * 0.1f * 65535.0f;
  return static_cast<uint16_t>(static_cast<int32_t>(volume));
}

SettingsRead ReadSettingsFile(const std::wstring& dir) {
  // Opened for reading only: a read-only file still gives its settings.
  const std::wstring path = dir + kConfigFile;
  platform::File file;
  if (!file.Open(path, platform::File::Mode::kRead)) {
    return platform::NoSuchFile(path) ? SettingsRead::kMissing : SettingsRead::kUnreadable;
  }
  uint8_t bytes[kConfigSize] = {};
  uint32_t total = 0;
  while (total < kConfigSize) {
    uint32_t got = 0;
    // A read that fails part way gives nothing: half a file is not the player's settings.
    if (!file.Read(bytes + total, kConfigSize - total, &got)) return SettingsRead::kUnreadable;
    if (got == 0) break;
    total += got;
  }
  file.Close();

  // A short file sets only the settings it holds whole; the rest keep their values.
  for (const Field& field : kFields) {
    const uint32_t at = field.offset;
    if (const Flag* flag = std::get_if<Flag>(&field.member)) {
      if (at < total) g_settings.*(*flag) = bytes[at] != 0 ? 1 : 0;
    } else if (at + 2 <= total) {
      g_settings.*std::get<Value>(field.member) = static_cast<int16_t>(bytes[at] | (bytes[at + 1] << 8));
    }
  }
  return SettingsRead::kRead;
}

bool WriteSettingsFile(const std::wstring& dir) {
  uint8_t bytes[kConfigSize] = {};
  for (const Field& field : kFields) {
    if (const Flag* flag = std::get_if<Flag>(&field.member)) {
      bytes[field.offset] = static_cast<uint8_t>(g_settings.*(*flag) & 0xFF);
    } else {
      const int value = g_settings.*std::get<Value>(field.member);
      bytes[field.offset] = static_cast<uint8_t>(value & 0xFF);
      bytes[field.offset + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
    }
  }
  // Replaced whole, so that a failed write leaves the previous settings intact;
  // the settings in memory stay in force for the rest of the run either way.
  return platform::WriteFileAtomically(dir + kConfigFile, bytes, kConfigSize);
}
