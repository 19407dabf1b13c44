// Wave output and sounds played by file name. One device-wide volume governs both.
#pragma once

#include <cstdint>

namespace platform::wave {

struct Format {
  uint16_t formatTag = 0;  // 1: PCM
  uint16_t channels = 0;
  uint32_t samplesPerSec = 0;
  uint32_t avgBytesPerSec = 0;
  uint16_t blockAlign = 0;
  uint16_t bitsPerSample = 0;
  uint16_t extraSize = 0;
};

constexpr uint16_t kFormatPcm = 1;

// PCM, 8 (unsigned) or 16 (signed) bits, 1 or 2 channels, 1 to 192 kHz: what a
// device opens with and a sound file played by name may hold. Below 1 kHz
// nothing is left to hear, no hardware runs above 192 kHz, and the range keeps
// a conversion to the output's rate within a small factor of its input.
bool IsPlayable(const Format& format);

// Describes one buffer queued on a device. It and its data must stay alive
// until the device is closed or `done` is set.
struct Header {
  const uint8_t* data = nullptr;
  uint32_t length = 0;
  uint32_t flags = 0;
  uint32_t loops = 0;
  bool prepared = false;
  bool done = false;
};

struct Device;
using Handle = Device*;

// Opens an output for a playable format; false for anything else.
bool Open(Handle* handle, const Format& format);
bool Prepare(Handle handle, Header* header);
// Queues a prepared buffer; playback runs on its own.
bool Write(Handle handle, Header* header);
bool Close(Handle handle);

// Low 16 bits: left channel, high 16 bits: right; 0 is silence, 0xFFFF full.
void SetDeviceVolume(uint32_t volume);
uint32_t DeviceVolume();

}  // namespace platform::wave

namespace platform {

constexpr uint32_t kSoundAsync = 0x00001;
constexpr uint32_t kSoundLoop = 0x00008;
constexpr uint32_t kSoundFilename = 0x20000;

// Plays a WAV file by its full path, asynchronously; a new sound cuts off the
// one playing; a null path stops playing; a missing file plays nothing and is
// no error (the result is then false).
bool PlaySoundW(const wchar_t* path, uint32_t flags);

}  // namespace platform
