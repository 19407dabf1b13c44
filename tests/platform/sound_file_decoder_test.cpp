// Sound files as the desktop plays them by name: what a file claims is checked
// before anything is allocated for it, and a refused file costs nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "sound_file_decoder.h"

namespace {

using platform::detail::ConvertPcm;
using platform::detail::DecodeSoundFile;
using platform::detail::kMaxSoundSeconds;
using platform::detail::kMixChannels;
using platform::detail::kMixRate;
using Bytes = std::vector<uint8_t>;

// Appends the low 16 bits of v, low byte first as RIFF stores numbers; higher bits are dropped.
void Put16(Bytes& b, uint32_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
// The low half goes first, so 0x12345678 is stored as 78 56 34 12.
void Put32(Bytes& b, uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}
// The declared size is passed apart from the body so that a chunk can claim more than it holds.
// Four characters are copied from id without a check, so it must have at least that many. RIFF
// chunks start at even offsets, hence the pad byte after an odd body, which the declared size does
// not count.
void PutChunk(Bytes& b, const char* id, const Bytes& body, uint32_t declared) {
  b.insert(b.end(), id, id + 4);
  Put32(b, declared);
  b.insert(b.end(), body.begin(), body.end());
  if (body.size() % 2) b.push_back(0);
}

// Describes one file for Make. The defaults are 16-bit mono PCM at 22050 Hz without samples, so a
// case names only what differs; its designated initialisers must follow the order of the fields
// here.
struct Wav {
  uint16_t tag = 1;
  uint16_t channels = 1;
  uint32_t rate = 22050;
  uint16_t bits = 16;
  // Added to the correct alignment, so a nonzero value gives a frame size that contradicts the
  // channels and bits.
  int blockAlignError = 0;
  size_t dataBytes = 0;
  uint32_t dataClaims = 0;  // 0: what it holds
  bool listFirst = false;   // an odd-sized chunk before the format
  bool dataFirst = false;
};

// Builds the file in memory, with the data chunk on either side of the format. The RIFF size stays
// 0, so the playable cases pass only if the decoder does not rely on that field.
Bytes Make(const Wav& w) {
  Bytes fmt;
  Put16(fmt, w.tag);
  Put16(fmt, w.channels);
  Put32(fmt, w.rate);
  Put32(fmt, w.rate * w.channels * (w.bits / 8));
  Put16(fmt, static_cast<uint16_t>(w.channels * (w.bits / 8) + w.blockAlignError));
  Put16(fmt, w.bits);
  const Bytes data(w.dataBytes, 0x40);
  const uint32_t claims = w.dataClaims ? w.dataClaims : static_cast<uint32_t>(data.size());
  Bytes b = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
  if (w.listFirst) PutChunk(b, "LIST", Bytes(5, 'x'), 5);
  if (w.dataFirst) PutChunk(b, "data", data, claims);
  PutChunk(b, "fmt ", fmt, 16);
  if (!w.dataFirst) PutChunk(b, "data", data, claims);
  return b;
}

// The cast cuts to whole frames before the channels are multiplied in, so the count cannot end
// inside a frame.
size_t MixSamplesFor(double seconds) { return static_cast<size_t>(seconds * kMixRate) * kMixChannels; }

TEST(SoundFileDecoderTest, PlayableFilesComeInTheMixersFormatAndLength) {
  struct Case {
    const char* name;
    Wav wav;
    double seconds;
  };
  // dataBytes is frame size * rate * seconds: 16-bit stereo has 4-byte frames, so 4 * 4800 bytes
  // at 48 kHz last 0.1 s. An oversized claim is cut to the bytes present, and an incomplete last
  // frame does not make the file unplayable.
  const Case cases[] = {
      {"the pack's own format", {.dataBytes = 2 * 22050}, 1.0},
      {"8 kHz 8-bit mono", {.rate = 8000, .bits = 8, .dataBytes = 4000}, 0.5},
      {"48 kHz 16-bit stereo", {.channels = 2, .rate = 48000, .dataBytes = 4 * 4800}, 0.1},
      {"a chunk before the format", {.dataBytes = 2 * 2205, .listFirst = true}, 0.1},
      {"data that claims more than the file holds", {.dataBytes = 2 * 2205, .dataClaims = 0xFFFFFFF0}, 0.1},
      {"a trailing half frame", {.dataBytes = 2 * 2205 + 1}, 0.1},
      {"no samples", {.dataBytes = 0}, 0.0},
      {"the longest sound taken", {.rate = 1000, .bits = 8, .dataBytes = 1000 * kMaxSoundSeconds},
       double(kMaxSoundSeconds)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes file = Make(c.wav);
    std::vector<int16_t> samples;
    ASSERT_TRUE(DecodeSoundFile(file.data(), file.size(), &samples));
    const double expected = static_cast<double>(MixSamplesFor(c.seconds));
    // Resampling need not hit the exact count, so 1% is allowed; the fixed 4 samples leave a
    // margin where the expected count is 0.
    EXPECT_NEAR(static_cast<double>(samples.size()), expected, expected * 0.01 + 4);
    EXPECT_EQ(samples.size() % kMixChannels, 0u);
  }
}

TEST(SoundFileDecoderTest, HostileOrUnplayableFilesAreRefused) {
  struct Case {
    const char* name;
    Wav wav;
  };
  // A very low rate makes a small file long: 20000 one-byte samples at 1 Hz last 20000 seconds,
  // over five hours to be filled at the mixer's rate.
  const Case cases[] = {
      {"1 Hz with 20 KB", {.rate = 1, .bits = 8, .dataBytes = 20000}},
      {"1 Hz with 2 MB", {.rate = 1, .bits = 8, .dataBytes = 2000000}},
      {"8 kHz just over the longest sound", {.rate = 8000, .bits = 8, .dataBytes = 8000 * kMaxSoundSeconds + 1}},
      {"above 192 kHz", {.rate = 384000, .dataBytes = 64}},
      {"ADPCM", {.tag = 2, .dataBytes = 64}},
      {"floating point", {.tag = 3, .bits = 32, .dataBytes = 64}},
      {"three channels", {.channels = 3, .dataBytes = 64}},
      {"no channels", {.channels = 0, .dataBytes = 64}},
      {"24 bits", {.bits = 24, .dataBytes = 64}},
      {"a block alignment that is not a frame", {.blockAlignError = 1, .dataBytes = 64}},
      {"data before the format", {.dataBytes = 64, .dataFirst = true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes file = Make(c.wav);
    // Starts with content so that the check below proves a refusal empties the vector instead of
    // leaving old samples in it.
    std::vector<int16_t> samples = {1, 2};
    EXPECT_FALSE(DecodeSoundFile(file.data(), file.size(), &samples));
    EXPECT_TRUE(samples.empty());
  }
}

// 50 MB of valid 8 kHz samples, over thirteen minutes: refused before the conversion.
TEST(SoundFileDecoderTest, ALongValidFileIsRefusedWithoutConverting) {
  const Bytes file = Make({.rate = 8000, .bits = 8, .dataBytes = 50'000'000});
  std::vector<int16_t> samples;
  EXPECT_FALSE(DecodeSoundFile(file.data(), file.size(), &samples));
}

TEST(SoundFileDecoderTest, WhatIsNotACompleteWaveFileIsRefused) {
  const Bytes whole = Make({.dataBytes = 64});
  // The cuts follow Make's layout: 12 bytes of RIFF head, 8 of chunk header and 16 of format. Byte
  // 30 therefore falls inside the format, and byte 36 is the first one after it.
  const std::vector<std::pair<const char*, Bytes>> cases = {
      {"empty", {}},
      {"the RIFF head alone", Bytes(whole.begin(), whole.begin() + 12)},
      {"cut inside the format", Bytes(whole.begin(), whole.begin() + 30)},
      {"no data chunk", Bytes(whole.begin(), whole.begin() + 36)},
      {"not RIFF", Bytes(whole.size(), 'R')},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    std::vector<int16_t> samples;
    EXPECT_FALSE(DecodeSoundFile(bytes.data(), bytes.size(), &samples));
  }
}

// The library's queued buffers go through the same conversion and its bounds.
TEST(SoundFileDecoderTest, QueuedBuffersOfAnUnplayableFormatAreRefused) {
  // 0x80 is the midpoint of unsigned 8-bit samples, so this is silence; 2000 of them at 8 kHz last
  // 0.25 s.
  const Bytes data(2000, 0x80);
  std::vector<int16_t> samples;
  EXPECT_TRUE(ConvertPcm({.formatTag = 1, .channels = 1, .samplesPerSec = 8000, .bitsPerSample = 8}, data.data(),
                         data.size(), &samples));
  EXPECT_NEAR(static_cast<double>(samples.size()), static_cast<double>(MixSamplesFor(0.25)), 30);
  EXPECT_FALSE(ConvertPcm({.formatTag = 1, .channels = 1, .samplesPerSec = 1, .bitsPerSample = 8}, data.data(),
                          data.size(), &samples));
  EXPECT_FALSE(ConvertPcm({.formatTag = 0, .channels = 1, .samplesPerSec = 8000, .bitsPerSample = 8}, data.data(),
                          data.size(), &samples));
}

}  // namespace
