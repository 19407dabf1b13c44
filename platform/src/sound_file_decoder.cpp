/*
 * Turns sound bytes into the samples the mixer plays. DecodeSoundFile walks the chunks of a RIFF
 * WAVE file, fills a format from "fmt " and passes the bytes of "data" to ConvertPcm. That
 * function checks the format and length before SDL converts rate, width and channels, and it can
 * be called directly with raw PCM. Both clear the output first, so a refusal leaves it empty.
 */
#include "sound_file_decoder.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstring>

namespace platform::detail {
namespace {

constexpr size_t kChunkHeadBytes = 8;
constexpr size_t kFormatBodyBytes = 16;

uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

uint32_t Le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

bool IsChunk(const uint8_t* head, const char (&id)[5]) { return std::memcmp(head, id, 4) == 0; }

bool Refuse(std::vector<int16_t>* samples) {
  samples->clear();
  return false;
}

}  // namespace

bool ConvertPcm(const wave::Format& format, const uint8_t* data, size_t length, std::vector<int16_t>* samples) {
  samples->clear();
  if (!wave::IsPlayable(format)) return false;
  const size_t frameBytes = static_cast<size_t>(format.channels) * (format.bitsPerSample / 8);
  // The division drops a partial frame: 10 bytes of 16-bit stereo, at 4 bytes a frame, give 2
  // frames and 8 usable bytes.
  const uint64_t frames = length / frameBytes;
  // Measured at the source's own rate, before any buffer is allocated: at 22050 Hz the limit is 60
  // * 22050 = 1 323 000 frames.
  if (frames > static_cast<uint64_t>(kMaxSoundSeconds) * format.samplesPerSec) return false;
  const size_t usable = static_cast<size_t>(frames) * frameBytes;
  // No whole frame is a valid, silent sound: true with no samples.
  if (usable == 0) return true;

  SDL_AudioCVT cvt;
  const SDL_AudioFormat from = format.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
  if (SDL_BuildAudioCVT(&cvt, from, static_cast<Uint8>(format.channels), static_cast<int>(format.samplesPerSec), AUDIO_S16SYS,
                        kMixChannels, kMixRate) < 0) {
    return false;
  }
  // The converter works in place in a buffer of its expansion factor times the input.
  const uint64_t workBytes = static_cast<uint64_t>(usable) * static_cast<uint64_t>(std::max(cvt.len_mult, 1));
  // SDL counts the buffer's bytes in an int, so a larger buffer could not be described to it.
  if (workBytes > static_cast<uint64_t>(INT_MAX)) return false;
  std::vector<uint8_t> buffer(static_cast<size_t>(workBytes));
  std::memcpy(buffer.data(), data, usable);
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(usable);
  // When the source already has the mixer's format SDL has nothing to convert, and the copied
  // bytes are the result as they are.
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return false;
  const size_t outBytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : usable;
  if (outBytes > buffer.size()) return false;
  samples->resize(outBytes / 2);
  if (!samples->empty()) std::memcpy(samples->data(), buffer.data(), samples->size() * 2);
  return true;
}

bool DecodeSoundFile(const uint8_t* bytes, size_t size, std::vector<int16_t>* samples) {
  samples->clear();
  if (size < 12 || !IsChunk(bytes, "RIFF") || !IsChunk(bytes + 8, "WAVE")) return false;
  // The RIFF size is not trusted: the chunks are walked over the bytes held.
  wave::Format format;
  bool haveFormat = false;
  size_t at = 12;
  // at starts at 12 and moves only to places within size, so this subtraction cannot wrap below
  // zero.
  while (size - at >= kChunkHeadBytes) {
    const uint8_t* head = bytes + at;
    const size_t bodyAt = at + kChunkHeadBytes;
    const uint64_t declared = Le32(head + 4);
    // Cuts the claimed length to the bytes present: with 100 bytes, a body at 44 and a claim of
    // 1000, held is 56.
    const size_t held = static_cast<size_t>(std::min<uint64_t>(declared, size - bodyAt));
    const uint8_t* body = bytes + bodyAt;
    if (IsChunk(head, "fmt ")) {
      // A second "fmt " chunk is refused, as is one too short for the fields read below.
      if (haveFormat || held < kFormatBodyBytes) return Refuse(samples);
      format.formatTag = Le16(body);
      format.channels = Le16(body + 2);
      format.samplesPerSec = Le32(body + 4);
      format.blockAlign = Le16(body + 12);
      format.bitsPerSample = Le16(body + 14);
      // The frame size in the file must agree with its channels and bits: 16-bit stereo needs 4.
      if (format.blockAlign != format.channels * (format.bitsPerSample / 8)) return Refuse(samples);
      haveFormat = true;
    } else if (IsChunk(head, "data")) {
      if (!haveFormat) return Refuse(samples);
      return ConvertPcm(format, body, held, samples);
    }
    // Bodies are padded to an even length.
    const uint64_t next = bodyAt + declared + (declared & 1);
    if (next > size) break;
    at = static_cast<size_t>(next);
  }
  return Refuse(samples);
}

}  // namespace platform::detail
