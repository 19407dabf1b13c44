// Reads a WAV file's samples and queues them on the wave output.
#include <cstdint>

#include "fuzz_file.h"
#include "kqlib.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kqfuzz::StartOnce();
  CKQSound sound;
  uint32_t length = 0;
  uint8_t* samples = sound.LoadWave(kqfuzz::WriteInput(data, size).c_str(), &length);
  if (samples == nullptr) return 0;
  // The samples must fit in the file beside at least 44 other bytes: a 100-byte input may yield at
  // most 56.
  if (length + 44 > size) __builtin_trap();
  platform::wave::Format format;
  format.formatTag = 1;
  format.channels = 1;
  format.samplesPerSec = 8000;
  format.avgBytesPerSec = 8000;
  format.blockAlign = 1;
  format.bitsPerSample = 8;
  if (sound.InitSound(&format) != 0) {
    sound.PlaySoundW(samples, length);
    sound.CloseSound();
  }
  // Touching every sample lets a memory checker notice a reported length that runs past the
  // buffer.
  uint64_t sum = 0;
  for (uint32_t i = 0; i < length; ++i) sum += samples[i];
  sound.ClearBuffer(samples);
  return static_cast<int>(sum & 0);
}
