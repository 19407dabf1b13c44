// WAV -> sound file: any chunk layout in, the canonical 44-byte header out.
#include <gtest/gtest.h>

#include <functional>

#include "commands.h"
#include "wav_file.h"

namespace kqconvert {
namespace {

using assetio::Bytes;

// Builds a chunk from a four-letter tag, the body's size and the body. An odd body gets a padding
// byte that the size leaves out: "abc" is stored with size 3 but takes 12 bytes.
Bytes Chunk(const char* tag, const Bytes& body) {
  Bytes out(tag, tag + 4);
  assetio::PutU32(out, static_cast<std::uint32_t>(body.size()));
  out.insert(out.end(), body.begin(), body.end());
  if (body.size() % 2) out.push_back(0);
  return out;
}

// The 16-byte body of a format chunk. Two channels of 16 bits at 8000 give 32000 bytes per second
// and 4 bytes per frame.
Bytes Format(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
  Bytes body;
  assetio::PutU16(body, tag);
  assetio::PutU16(body, channels);
  assetio::PutU32(body, rate);
  assetio::PutU32(body, rate * channels * bits / 8);
  assetio::PutU16(body, static_cast<std::uint16_t>(channels * bits / 8));
  assetio::PutU16(body, bits);
  return body;
}

// The whole file is itself a chunk whose body opens with WAVE, so its size leaves out the first 8
// bytes.
Bytes Riff(const std::vector<Bytes>& chunks) {
  Bytes body{'W', 'A', 'V', 'E'};
  for (const Bytes& chunk : chunks) body.insert(body.end(), chunk.begin(), chunk.end());
  return Chunk("RIFF", body);
}

TEST(WavToShw, RewritesAnyLayoutWithTheCanonicalHeader) {
  const Bytes samples{1, 2, 3, 4, 5, 6};
  // An odd-sized extra chunk before the format, as some editors write.
  const Bytes wav = Riff({Chunk("LIST", {'a', 'b', 'c'}), Chunk("fmt ", Format(1, 1, 22050, 16)), Chunk("data", samples)});
  const Bytes shw = WavToShw(wav);
  ASSERT_EQ(shw.size(), assetio::kCanonicalWavHeaderSize + samples.size());
  // In the canonical header the data tag stands at 36, its size at 40, and the samples begin at
  // 44.
  EXPECT_EQ(std::string(shw.begin() + 36, shw.begin() + 40), "data");
  EXPECT_EQ(assetio::GetU32(&shw[40]), samples.size());
  EXPECT_EQ(Bytes(shw.begin() + 44, shw.end()), samples);
  EXPECT_EQ(WavToShw(shw), shw);  // already canonical: unchanged
}

TEST(WavToShw, DropsAHalfFrameAtTheEnd) {
  // A stereo 16-bit frame takes 4 bytes, so these 6 hold one and a half.
  const Bytes wav = Riff({Chunk("fmt ", Format(1, 2, 8000, 16)), Chunk("data", {1, 2, 3, 4, 5, 6})});
  EXPECT_EQ(assetio::GetU32(&WavToShw(wav)[40]), 4u);
}

TEST(WavToShw, RefusesWhatIsNotPlainPcm) {
  const Bytes fmt = Chunk("fmt ", Format(1, 1, 8000, 8));
  Bytes truncated = Riff({fmt, Chunk("data", {1, 2, 3, 4})});
  // The size fields stay as they were: the data chunk still claims 4 bytes, but 2 are left.
  truncated.resize(truncated.size() - 2);
  // "data before format" holds both needed chunks and fails on their order alone.
  const std::pair<const char*, Bytes> cases[] = {
      {"not RIFF", Bytes{'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}},
      {"compressed", Riff({Chunk("fmt ", Format(2, 1, 8000, 4)), Chunk("data", {1})})},
      {"24-bit", Riff({Chunk("fmt ", Format(1, 1, 8000, 24)), Chunk("data", {1, 2, 3})})},
      {"data before format", Riff({Chunk("data", {1}), fmt})},
      {"no data", Riff({fmt})},
      {"no format", Riff({Chunk("LIST", {})})},
      {"truncated data", truncated},
      {"short format chunk", Riff({Chunk("fmt ", {1, 0, 1, 0}), Chunk("data", {1})})},
  };
  for (const auto& [what, wav] : cases) EXPECT_THROW(WavToShw(wav), assetio::AssetError) << what;
}

}  // namespace
}  // namespace kqconvert
