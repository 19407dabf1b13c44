// PNG <-> raw image conversions: exact round trips, key colours kept exact, and
// clear refusals of bad input.
#include <gtest/gtest.h>

#include <functional>

#include "commands.h"
#include "jpeg_file.h"
#include "png_file.h"
#include "rgb565.h"
#include "tw_image.h"

namespace kqconvert {
namespace {

using assetio::AssetError;

// Encodes the colours row by row, all with the same alpha. The height is the count divided by the
// width, so the count must be a multiple of the width: 65536 colours at width 256 make 256 rows.
assetio::Bytes PngOf(const std::vector<std::uint16_t>& colours, std::uint32_t width, std::uint8_t alpha = 255) {
  assetio::RgbaImage picture{width, static_cast<std::uint32_t>(colours.size() / width), {}};
  for (std::uint16_t colour : colours) {
    const assetio::Rgb rgb = assetio::FromRgb565(colour);
    picture.rgba.insert(picture.rgba.end(), {rgb.r, rgb.g, rgb.b, alpha});
  }
  return assetio::EncodePng(picture);
}

// Puts the two key colours at the fixed places 3 and 4. Multiplying by 257 repeats the index in
// both bytes, so 5 gives 0x0505 and 255 gives 0xFFFF, and neither key equals another entry.
assetio::Palette SmallPalette() {
  assetio::Palette palette{std::vector<std::uint16_t>(256, 0)};
  for (int i = 0; i < 256; ++i) palette.entries[i] = static_cast<std::uint16_t>(i * 257);  // all distinct
  palette.entries[3] = 0x001F;
  palette.entries[4] = 0xFFDF;
  return palette;
}

TEST(ImageRoundTrip, SixteenBitIsExactForEveryColour) {
  std::vector<std::uint16_t> colours(65536);
  for (std::uint32_t i = 0; i < colours.size(); ++i) colours[i] = static_cast<std::uint16_t>(i);
  // The 256 x 256 picture holds each 16-bit value once, so a loss in any single colour shows.
  const assetio::Bytes shk = PngToShk(PngOf(colours, 256), {});
  EXPECT_EQ(assetio::DecodeTwImage(shk).pixels, colours);
  EXPECT_EQ(PngToShk(ShkToPng(shk, {}), {}), shk);
}

TEST(ImageRoundTrip, KeyedSixteenBitComesBackWithItsTransparency) {
  const assetio::TwImage sprite{3, 1, 16, {0x001F, 0x1234, 0x001F}};
  const assetio::Bytes shk = assetio::EncodeTwImage(sprite);
  const assetio::Bytes png = ShkToPng(shk, {0x001F, std::nullopt});
  EXPECT_EQ(assetio::DecodePng(png).rgba[3], 0);  // the key is transparent in the PNG
  // The key has to be named again, because a PNG with transparent pixels and no key is refused.
  EXPECT_EQ(PngToShk(png, {{0x001F}, std::nullopt}), shk);
}

TEST(ImageRoundTrip, EightBitIsExactAgainstItsPalette) {
  const assetio::Palette palette = SmallPalette();
  std::vector<std::uint16_t> indices(256);
  for (int i = 0; i < 256; ++i) indices[i] = static_cast<std::uint16_t>(i);
  // Each index appears once, and since the palette's entries all differ, each colour leads back to
  // one index only.
  const assetio::Bytes shk = assetio::EncodeTwImage({16, 16, 8, indices});
  const assetio::Bytes png = ShkToPng(shk, {std::nullopt, palette});
  EXPECT_EQ(PngToShk(png, {{}, palette}), shk);
}

TEST(Quantising, KeyEntriesAreReachedOnlyByTheirExactColour) {
  const assetio::Palette palette = SmallPalette();
  // 0x001E and 0xFFBF are one step from the keys; they must land on other entries.
  const assetio::Bytes shk = PngToShk(PngOf({0x001F, 0x001E, 0xFFDF, 0xFFBF}, 4), {{}, palette});
  const assetio::TwImage image = assetio::DecodeTwImage(shk);
  EXPECT_EQ(image.pixels[0], 3);
  // A plain nearest-colour search would pick entry 3, which is one blue step away.
  EXPECT_NE(image.pixels[1], 3);
  EXPECT_EQ(image.pixels[2], 4);
  // Entry 4 is one green step away and the white at 255 is two, so a plain search would pick 4.
  EXPECT_NE(image.pixels[3], 4);
}

// The key takes the form of the output: index 3 with the palette, the colour 0x001F without it. A
// visible 0x001F becomes 0x003F, one green step away.
TEST(Quantising, TransparentPixelsBecomeTheKeyAndVisibleOnesNever) {
  const assetio::Bytes transparent = PngOf({0x1234, 0x1234}, 2, 0);
  EXPECT_EQ(assetio::DecodeTwImage(PngToShk(transparent, {{0x001F}, SmallPalette()})).pixels,
            (std::vector<std::uint16_t>{3, 3}));
  EXPECT_EQ(assetio::DecodeTwImage(PngToShk(transparent, {{0x001F}, std::nullopt})).pixels,
            (std::vector<std::uint16_t>{0x001F, 0x001F}));
  // A visible pixel of exactly the key colour would vanish when drawn: it is moved off it.
  EXPECT_EQ(assetio::DecodeTwImage(PngToShk(PngOf({0x001F}, 1), {{0x001F}, std::nullopt})).pixels[0], 0x003F);
}

TEST(ImageErrors, BadInputIsRefusedWithAReason) {
  // A complete header for 2 x 2 pixels at 16 bits, with none of the 8 pixel bytes it promises.
  const assetio::Bytes header{'T', 'W', 2, 0, 0, 0, 2, 0, 0, 0, 16, 0};
  struct Case {
    const char* what;
    std::function<void()> run;
  };
  // Each case is meant to break one rule, so the other arguments stay valid: the quality case has
  // a width of 4, and the width case a quality of 90. In the absurd size, both sides are
  // 0xFFFFFFFF, and the byte count passes even 64 bits.
  const Case cases[] = {
      {"transparency without a key", [] { PngToShk(PngOf({0x1234}, 1, 0), {}); }},
      {"not a PNG", [] { PngToShk({'n', 'o', 'p', 'e'}, {}); }},
      {"key missing from the palette", [] { PngToShk(PngOf({1}, 1, 0), {{0xF800}, SmallPalette()}); }},
      {"8-bit without a palette", [] { ShkToPng(assetio::EncodeTwImage({1, 1, 8, {0}}), {}); }},
      {"index beyond a short palette",
       [] { ShkToPng(assetio::EncodeTwImage({1, 1, 8, {9}}), {std::nullopt, assetio::Palette{{1, 2}}}); }},
      {"truncated pixels", [&header] { ShkToPng(header, {}); }},
      {"24 bits per pixel", [] { ShkToPng({'T', 'W', 1, 0, 0, 0, 1, 0, 0, 0, 24, 0, 1, 2, 3}, {}); }},
      {"absurd size", [] { ShkToPng({'T', 'W', 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 16, 0}, {}); }},
      {"JPEG width not a multiple of 4", [] { PngToShj(PngOf({1, 2, 3}, 3), 90); }},
      {"JPEG quality out of range", [] { PngToShj(PngOf({1, 2, 3, 4}, 4), 0); }},
      {"not a colour", [] { ParseColour("blue"); }},
  };
  // All cases share this one assertion, so the label tells which of them failed.
  for (const Case& c : cases) EXPECT_THROW(c.run(), AssetError) << c.what;
}

TEST(JpegPictures, DecodeAtTheirSize) {
  // JPEG is lossy, so the test compares only the size. The width of 480 meets the multiple-of-4
  // rule.
  std::vector<std::uint16_t> colours(480 * 320, 0x4A69);
  const assetio::RgbImage decoded = assetio::DecodeJpeg(PngToShj(PngOf(colours, 480), 94));
  EXPECT_EQ(decoded.width, 480u);
  EXPECT_EQ(decoded.height, 320u);
}

}  // namespace
}  // namespace kqconvert
