// Sounds in the desktop mixer's format: 16-bit stereo at kMixRate, interleaved.
// What a file or a caller claims is checked before anything is allocated for
// it, so a sound costs at most kMaxSoundSeconds of mixer samples.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/sound.h"

namespace platform::detail {

constexpr int kMixRate = 22050;
constexpr int kMixChannels = 2;
// The pack's longest sound is about 3 s; a minute leaves replacements room
// and bounds a converted sound to about 5 MB.
constexpr uint32_t kMaxSoundSeconds = 60;
// Room for the longest sound at the highest rate, with chunks beside it.
constexpr uint64_t kMaxSoundFileBytes = 64u << 20;

// The samples of PCM data in the mixer's format; false, with `samples`
// empty, for a format that is not playable or a sound longer than
// kMaxSoundSeconds. A trailing partial frame is dropped.
bool ConvertPcm(const wave::Format& format, const uint8_t* data, size_t length, std::vector<int16_t>* samples);

// The samples of a RIFF WAVE file's bytes in the mixer's format. Only PCM is
// taken; chunks may come in any order, and a data chunk that claims more than
// the bytes hold gives what they hold. False, with `samples` empty, otherwise.
bool DecodeSoundFile(const uint8_t* bytes, size_t size, std::vector<int16_t>* samples);

}  // namespace platform::detail
