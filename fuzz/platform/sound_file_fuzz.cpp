// Any bytes as a sound the desktop plays by name: refused, or samples in the
// mixer's format no longer than the longest sound allowed.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "sound_file_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace platform::detail;
  std::vector<int16_t> samples;
  const bool decoded = DecodeSoundFile(data, size, &samples);
  if (!decoded && !samples.empty()) std::abort();
  // The resampler may round a frame or two up.
  const size_t longest = (static_cast<size_t>(kMaxSoundSeconds) * kMixRate + 16) * kMixChannels;
  if (samples.size() > longest || samples.size() % kMixChannels != 0) std::abort();
  return 0;
}
