#include "platform/sound.h"

#include <cstdio>

#include "audio_output.h"
#include "platform/file.h"
#include "platform/system.h"
#include "runtime_state.h"
#include "trace.h"

namespace platform::wave {

struct Device {
  Format format;
};

namespace {

bool Playable(const Format& f) {
  return f.formatTag == kFormatPcm && (f.channels == 1 || f.channels == 2) &&
         (f.bitsPerSample == 8 || f.bitsPerSample == 16) && f.samplesPerSec >= 1000 && f.samplesPerSec <= 192000;
}

bool OnDesktop() { return detail::State().options.backend == BackendKind::kDesktop; }

}  // namespace

bool Open(Handle* handle, const Format& format) {
  if (!handle || !Playable(format)) return false;
  *handle = new Device{format};
  return true;
}

bool Prepare(Handle handle, Header* header) {
  if (!handle || !header || !header->data) return false;
  header->prepared = true;
  header->done = false;
  return true;
}

bool Write(Handle handle, Header* header) {
  if (!handle || !header || !header->prepared) return false;
  // The samples are copied at once, so the caller's buffer is free right away.
  if (OnDesktop()) detail::AudioQueue(handle->format, header->data, header->length);
  header->done = true;
  return true;
}

bool Close(Handle handle) {
  if (!handle) return false;
  delete handle;
  return true;
}

void SetDeviceVolume(uint32_t volume) {
  detail::State().volume = volume;
  char line[32];
  std::snprintf(line, sizeof line, "volume %08x", volume);
  detail::Trace(line);
  if (OnDesktop()) detail::AudioSetVolume(volume);
}

uint32_t DeviceVolume() { return detail::State().volume; }

}  // namespace platform::wave

namespace platform {

bool PlaySoundW(const wchar_t* path, uint32_t flags) {
  char hexFlags[16];
  std::snprintf(hexFlags, sizeof hexFlags, "0x%x", flags);
  const bool desktop = detail::State().options.backend == BackendKind::kDesktop;
  if (!path) {
    detail::Trace(std::string("sound - ") + hexFlags);
    if (desktop) detail::AudioStopFile();
    return true;
  }
  std::wstring full(path);
  const std::wstring dir = ProgramDirectory();
  const std::wstring shown = full.compare(0, dir.size(), dir) == 0 ? full.substr(dir.size()) : full;
  detail::Trace("sound " + ToUtf8(shown) + " " + hexFlags);
  if (!FileExists(full)) {
    if (desktop) detail::AudioStopFile();
    return false;
  }
  if (desktop) return detail::AudioPlayFile(ToUtf8(full), (flags & kSoundLoop) != 0);
  return true;
}

}  // namespace platform
