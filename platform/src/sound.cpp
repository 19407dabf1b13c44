/*
 * Passes sound requests to the active backend, by two routes. Raw samples go through a wave
 * device: Open checks the format, Prepare marks a header as ready, Write hands its data to the
 * backend, and Close frees the device. Whole files go through PlaySoundW, which also stops the
 * current one. The device volume is kept here as well, so it can be read back without asking the
 * backend.
 */
#include "platform/sound.h"

#include <cstdio>

#include "backend.h"
#include "platform/file.h"
#include "platform/system.h"
#include "program_layout.h"
#include "sound_state.h"
#include "trace.h"

namespace platform::wave {

struct Device {
  Format format;
};

namespace {

constexpr uint32_t kFullVolume = 0xFFFFFFFF;
uint32_t g_volume = kFullVolume;

}  // namespace

// The decoder relies on these ranges too: at least one channel and 8 bits mean its frame size is
// never zero.
bool IsPlayable(const Format& f) {
  return f.formatTag == kFormatPcm && (f.channels == 1 || f.channels == 2) &&
         (f.bitsPerSample == 8 || f.bitsPerSample == 16) && f.samplesPerSec >= 1000 && f.samplesPerSec <= 192000;
}

bool Open(Handle* handle, const Format& format) {
  if (!handle || !IsPlayable(format)) return false;
  *handle = new Device{format};
  return true;
}

bool Prepare(Handle handle, Header* header) {
  if (!handle || !header || !header->data) return false;
  header->prepared = true;
  header->done = false;
  return true;
}

// Refuses a header that has not been through Prepare. The prepared flag stays set, so the same
// header can be written again.
bool Write(Handle handle, Header* header) {
  if (!handle || !header || !header->prepared) return false;
  // The samples are copied at once, so the caller's buffer is free right away.
  detail::ActiveBackend().QueueWave(handle->format, header->data, header->length);
  header->done = true;
  return true;
}

bool Close(Handle handle) {
  if (!handle) return false;
  delete handle;
  return true;
}

void SetDeviceVolume(uint32_t volume) {
  g_volume = volume;
  char line[32];
  // Eight hex digits with leading zeros: 0x8000 is traced as "volume 00008000".
  std::snprintf(line, sizeof line, "volume %08x", volume);
  detail::Trace(line);
  detail::ActiveBackend().SetVolume(volume);
}

uint32_t DeviceVolume() { return g_volume; }

}  // namespace platform::wave

namespace platform {

bool PlaySoundW(const wchar_t* path, uint32_t flags) {
  char hexFlags[16];
  std::snprintf(hexFlags, sizeof hexFlags, "0x%x", flags);
  // A null path is the request to stop the sound file; it is traced with "-" in place of a name
  // and succeeds.
  if (!path) {
    detail::Trace(std::string("sound - ") + hexFlags);
    detail::ActiveBackend().StopSoundFile();
    return true;
  }
  const std::wstring named(path);
  const std::wstring dir = ProgramDirectory();
  // A path inside the program's directory is traced without that prefix, so the trace does not
  // depend on where the program lies.
  const std::wstring shown = named.compare(0, dir.size(), dir) == 0 ? named.substr(dir.size()) : named;
  const std::wstring full = detail::ReadLocation(named);
  detail::Trace("sound " + ToUtf8(shown) + " " + hexFlags);
  if (!FileExists(full)) {
    // A missing file still ends the sound that was playing, and the call is traced either way.
    detail::ActiveBackend().StopSoundFile();
    return false;
  }
  return detail::ActiveBackend().PlaySoundFile(ToUtf8(full), (flags & kSoundLoop) != 0);
}

}  // namespace platform

namespace platform::detail {

void ResetDeviceVolume() { wave::g_volume = wave::kFullVolume; }

}  // namespace platform::detail
