#include "desktop_audio.h"

#include <SDL.h>

#include <deque>
#include <vector>

namespace platform::detail {
namespace {

constexpr int kRate = 22050;
constexpr int kChannels = 2;

struct Mixer {
  SDL_AudioDeviceID device = 0;
  bool failed = false;
  std::vector<int16_t> file;  // the sound played by name, in the device's format
  size_t filePos = 0;
  bool fileLoop = false;
  std::deque<std::vector<int16_t>> queue;  // wave buffers, in order
  size_t queuePos = 0;
  uint32_t volume = 0xFFFFFFFF;
};

Mixer& TheMixer() {
  static Mixer mixer;
  return mixer;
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
    if (m.filePos < m.file.size()) {
      v += m.file[m.filePos++];
      if (m.filePos == m.file.size() && m.fileLoop) m.filePos = 0;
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

bool EnsureDevice() {
  Mixer& m = TheMixer();
  if (m.device) return true;
  if (m.failed) return false;
  if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    m.failed = true;
    return false;
  }
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_S16SYS;
  want.channels = kChannels;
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

std::vector<int16_t> Convert(SDL_AudioFormat format, int channels, int rate, const uint8_t* data, uint32_t length) {
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(channels), rate, AUDIO_S16SYS, kChannels, kRate) < 0) return {};
  std::vector<uint8_t> buffer(static_cast<size_t>(length) * static_cast<size_t>(cvt.len_mult));
  if (length) SDL_memcpy(buffer.data(), data, length);
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(length);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return {};
  const size_t outBytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length;
  std::vector<int16_t> samples(outBytes / 2);
  SDL_memcpy(samples.data(), buffer.data(), samples.size() * 2);
  return samples;
}

}  // namespace

bool AudioPlayFile(const std::string& path, bool loop) {
  if (!EnsureDevice()) return false;
  SDL_AudioSpec fileFormat;
  Uint8* data = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(path.c_str(), &fileFormat, &data, &length)) {
    AudioStopFile();
    return false;
  }
  std::vector<int16_t> samples = Convert(fileFormat.format, fileFormat.channels, fileFormat.freq, data, length);
  SDL_FreeWAV(data);
  Mixer& m = TheMixer();
  SDL_LockAudioDevice(m.device);
  m.file = std::move(samples);
  m.filePos = 0;
  m.fileLoop = loop;
  SDL_UnlockAudioDevice(m.device);
  return true;
}

void AudioStopFile() {
  Mixer& m = TheMixer();
  if (!m.device) return;
  SDL_LockAudioDevice(m.device);
  m.file.clear();
  m.filePos = 0;
  SDL_UnlockAudioDevice(m.device);
}

void AudioQueue(const wave::Format& format, const uint8_t* data, uint32_t length) {
  if (!EnsureDevice()) return;
  const SDL_AudioFormat sdlFormat = format.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
  std::vector<int16_t> samples =
      Convert(sdlFormat, format.channels, static_cast<int>(format.samplesPerSec), data, length);
  Mixer& m = TheMixer();
  SDL_LockAudioDevice(m.device);
  m.queue.push_back(std::move(samples));
  SDL_UnlockAudioDevice(m.device);
}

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
  m.file.clear();
  m.queue.clear();
}

}  // namespace platform::detail
