/*
 * Reads PCM WAV files by walking their chunks, and writes them back with a fixed header. Both
 * directions pass through the same format check, so a sound that decodes also has a format the
 * encoder accepts. Samples are copied as raw bytes and never converted.
 */
#include "wav_file.h"

#include <cstring>
#include <string>

namespace assetio {

namespace {
constexpr std::uint16_t kFormatPcm = 1;

// Compares four bytes, so the caller must know that they are there.
bool TagIs(const std::uint8_t* at, const char* tag) { return std::memcmp(at, tag, 4) == 0; }

// Besides refusing odd formats, this keeps the frame size between 1 and 4 bytes, so DecodeWav can
// divide by it.
void CheckFormat(const PcmSound& sound) {
  if (sound.channels < 1 || sound.channels > 2) throw AssetError("only mono and stereo sounds are supported");
  if (sound.bitsPerSample != 8 && sound.bitsPerSample != 16) throw AssetError("only 8- and 16-bit PCM is supported");
  if (sound.sampleRate < 1000 || sound.sampleRate > 192000)
    throw AssetError("implausible sample rate " + std::to_string(sound.sampleRate));
}
}  // namespace

Bytes EncodeCanonicalWav(const PcmSound& sound) {
  CheckFormat(sound);
  const std::uint16_t blockAlign = static_cast<std::uint16_t>(sound.channels * sound.bitsPerSample / 8);
  const auto dataSize = static_cast<std::uint32_t>(sound.data.size());
  Bytes out{'R', 'I', 'F', 'F'};
  // The RIFF size leaves out its own 8 bytes of tag and length: 44 - 8 = 36, plus the samples.
  PutU32(out, 36 + dataSize);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  PutU32(out, 16);
  PutU16(out, kFormatPcm);
  PutU16(out, sound.channels);
  PutU32(out, sound.sampleRate);
  PutU32(out, sound.sampleRate * blockAlign);
  PutU16(out, blockAlign);
  PutU16(out, sound.bitsPerSample);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  PutU32(out, dataSize);
  out.insert(out.end(), sound.data.begin(), sound.data.end());
  return out;
}

PcmSound DecodeWav(const Bytes& bytes) {
  if (bytes.size() < 12 || !TagIs(&bytes[0], "RIFF") || !TagIs(&bytes[8], "WAVE"))
    throw AssetError("not a WAV file (it must begin with RIFF....WAVE)");
  PcmSound sound;
  bool haveFormat = false;
  std::size_t at = 12;
  // A chunk is a 4-byte tag, a 4-byte size and the body. The condition guarantees a whole chunk
  // header, which also keeps the subtraction for the available bytes from wrapping.
  while (at + 8 <= bytes.size()) {
    const std::uint8_t* chunk = &bytes[at];
    const std::uint32_t size = GetU32(chunk + 4);
    const std::size_t available = bytes.size() - at - 8;
    if (TagIs(chunk, "fmt ")) {
      // Fields are read up to body offset 16; a longer body is accepted and its extra bytes are
      // skipped.
      if (size < 16 || size > available) throw AssetError("the WAV format chunk is too short");
      if (GetU16(chunk + 8) != kFormatPcm) throw AssetError("only uncompressed PCM WAV files are supported");
      sound.channels = GetU16(chunk + 10);
      sound.sampleRate = GetU32(chunk + 12);
      sound.bitsPerSample = GetU16(chunk + 22);
      CheckFormat(sound);
      haveFormat = true;
    } else if (TagIs(chunk, "data")) {
      // The frame size below comes from the format chunk, so that one must have been read already.
      if (!haveFormat) throw AssetError("the WAV data chunk comes before its format chunk");
      if (size > available)
        throw AssetError("the WAV data chunk is truncated: " + std::to_string(size) + " bytes announced, " +
                         std::to_string(available) + " present");
      const std::size_t frame = static_cast<std::size_t>(sound.channels) * sound.bitsPerSample / 8;
      // Drops an incomplete last frame: 10 bytes of 16-bit stereo have 4-byte frames, so 8 bytes
      // are kept.
      const std::size_t whole = size - size % frame;
      sound.data.assign(chunk + 8, chunk + 8 + whole);
      return sound;
    }
    // A chunk that is neither format nor data may run past the end; the walk then stops and the
    // error below names what was not found.
    if (size > available) break;
    at += 8 + size + (size & 1);  // chunks are padded to an even length
  }
  throw AssetError(haveFormat ? "the WAV file has no data chunk" : "the WAV file has no format chunk");
}

}  // namespace assetio
