#include "desktop_audio.h"

#include <SDL.h>

#include <deque>
#include <vector>

#include "platform/file.h"
#include "sound_cache.h"
#include "sound_file_decoder.h"

namespace platform::detail {
namespace {

struct Mixer {
  SDL_AudioDeviceID device = 0;
  bool failed = false;
  SharedSamples file;  // the sound played by name, in the device's format; may be null
  size_t filePos = 0;
  bool fileLoop = false;
  std::deque<std::vector<int16_t>> queue;  // wave buffers, in order
  size_t queuePos = 0;
  // Left level in the low 16 bits, right in the high; 0xFFFF is full.
  uint32_t volume = 0xFFFFFFFF;
};

Mixer& TheMixer() {
  static Mixer mixer;
  return mixer;
}

// A converted minute is about 5 MB: room for a dozen long replacements.
constexpr size_t kMostKeptSoundBytes = 64u << 20;

SoundCache& DecodedSounds() {
  static SoundCache cache(kMostKeptSoundBytes);
  return cache;
}

// Null when the file cannot be read or is not a playable sound. Asked of the
// file's name first, so that a sound played again reads nothing.
SharedSamples SamplesOf(const std::string& path) {
  uint64_t size = 0;
  int64_t changed = 0;
  if (!FileStamp(FromUtf8(path), &size, &changed)) return nullptr;
  const SoundFileVersion version{path, size, changed};
  if (SharedSamples kept = DecodedSounds().Find(version)) return kept;
  File file;
  std::vector<uint8_t> bytes;
  auto samples = std::make_shared<std::vector<int16_t>>();
  if (!file.Open(FromUtf8(path), File::Mode::kRead) || !file.ReadAll(kMaxSoundFileBytes, &bytes) ||
      !DecodeSoundFile(bytes.data(), bytes.size(), samples.get())) {
    return nullptr;
  }
  DecodedSounds().Keep(version, samples);
  return samples;
}

int16_t Clamp(int v) { return static_cast<int16_t>(v < -32768 ? -32768 : (v > 32767 ? 32767 : v)); }

void Mix(void*, Uint8* stream, int bytes) {
  Mixer& m = TheMixer();
  auto* out = reinterpret_cast<int16_t*>(stream);
  const int samples = bytes / 2;
  const int left = static_cast<int>(m.volume & 0xFFFF);
  const int right = static_cast<int>(m.volume >> 16);
  for (int i = 0; i < samples; ++i) {
    int v = 0;
    if (m.file && m.filePos < m.file->size()) {
      v += (*m.file)[m.filePos++];
      if (m.filePos == m.file->size() && m.fileLoop) m.filePos = 0;
    }
    while (!m.queue.empty() && m.queuePos >= m.queue.front().size()) {
      m.queue.pop_front();
      m.queuePos = 0;
    }
    if (!m.queue.empty()) v += m.queue.front()[m.queuePos++];
    const int level = (i % 2 == 0) ? left : right;
    out[i] = Clamp(static_cast<int>(static_cast<int64_t>(v) * level / 0xFFFF));
  }
}

// A failed opening is remembered, so later sounds give up at once instead of retrying, until
// AudioShutdown clears the flag.
bool EnsureDevice() {
  Mixer& m = TheMixer();
  if (m.device) return true;
  if (m.failed) return false;
  if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    m.failed = true;
    return false;
  }
  SDL_AudioSpec want{};
  want.freq = kMixRate;
  want.format = AUDIO_S16SYS;
  want.channels = kMixChannels;
  want.samples = 512;
  want.callback = Mix;
  m.device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (!m.device) {
    m.failed = true;
    return false;
  }
  SDL_PauseAudioDevice(m.device, 0);
  return true;
}

}  // namespace

bool AudioPlayFile(const std::string& path, bool loop) {
  if (!EnsureDevice()) return false;
  SharedSamples samples = SamplesOf(path);
  // A sound that is refused does not play, and cuts off the one playing as any new sound does.
  if (!samples) {
    AudioStopFile();
    return false;
  }
  Mixer& m = TheMixer();
  SDL_LockAudioDevice(m.device);
  // Swapped, so that the old sound is let go of outside the mixer's lock.
  std::swap(m.file, samples);
  m.filePos = 0;
  m.fileLoop = loop;
  SDL_UnlockAudioDevice(m.device);
  return true;
}

void AudioStopFile() {
  Mixer& m = TheMixer();
  if (!m.device) return;
  SharedSamples playing;
  SDL_LockAudioDevice(m.device);
  std::swap(m.file, playing);
  m.filePos = 0;
  SDL_UnlockAudioDevice(m.device);
}

void AudioQueue(const wave::Format& format, const uint8_t* data, uint32_t length) {
  if (!EnsureDevice()) return;
  std::vector<int16_t> samples;
  if (!ConvertPcm(format, data, length, &samples)) return;
  Mixer& m = TheMixer();
  SDL_LockAudioDevice(m.device);
  m.queue.push_back(std::move(samples));
  SDL_UnlockAudioDevice(m.device);
}

// Without a device no callback runs, so no lock is needed; the level is kept for when one opens.
void AudioSetVolume(uint32_t volume) {
  Mixer& m = TheMixer();
  if (m.device) SDL_LockAudioDevice(m.device);
  m.volume = volume;
  if (m.device) SDL_UnlockAudioDevice(m.device);
}

void AudioShutdown() {
  Mixer& m = TheMixer();
  if (m.device) SDL_CloseAudioDevice(m.device);
  m.device = 0;
  m.failed = false;
  m.file.reset();
  m.queue.clear();
  DecodedSounds().Clear();
}

}  // namespace platform::detail
