// Draws and synthesises the whole default asset pack into one directory.
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <exception>
#include <filesystem>

#include "canvas.h"
#include "families.h"
#include "palettes.h"

namespace {

// The palette must be the one fitted to these same strips, so main builds it from the same vector
// just before this call. One quantizer serves the whole batch, while the key is passed strip by
// strip because each strip carries its own.
void WriteStrips(assetgen::Pack& pack, const std::vector<assetgen::Strip>& strips, const assetio::Palette& palette) {
  const assetio::PaletteQuantizer quantizer(palette, {assetgen::kKeyBlue, assetgen::kKeyNearWhite, assetgen::kKeyRed});
  for (const assetgen::Strip& strip : strips) pack.Image(strip.file, assetgen::ToIndexed(*strip.canvas, quantizer, strip.key));
}

}  // namespace

// Exit status is 2 for wrong usage, 1 when an exception stopped the run and 0 when the pack was
// finished. Files written before an exception stay on disk.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: assetgen OUTPUT_DIRECTORY\n");
    return 2;
  }
  try {
    // Must come before the Pack, whose constructor only stores the path. A directory that already
    // exists is accepted.
    std::filesystem::create_directories(argv[1]);
    assetgen::Pack pack(argv[1]);

    // The strips are 8-bit, so the outing's palette is fitted to them first.
    std::vector<assetgen::Strip> strips = assetgen::DrawFishStrips();
    // Digits and clock join the vector before OutingPalette counts colours, otherwise theirs would
    // have no share in the fitted entries.
    strips.push_back(assetgen::DrawDigitStrip());
    strips.push_back(assetgen::DrawClockStrip());
    const assetio::Palette outing = assetgen::OutingPalette(strips);
    pack.PaletteFile("palette.shp", outing);
    WriteStrips(pack, strips, outing);
    const assetio::Palette frontEnd = assetgen::FrontEndPalette();
    for (const char* file : {"option.shp", "map.shp", "credit.shp"}) pack.PaletteFile(file, frontEnd);

    assetgen::DrawScenes(pack);
    assetgen::DrawCloseUp(pack);
    assetgen::DrawBankAndLoading(pack);
    assetgen::DrawAngler(pack);
    assetgen::DrawSpeciesLabels(pack);
    assetgen::DrawGaugeAndTab(pack);
    assetgen::DrawInGameMenu(pack);
    assetgen::DrawBaitAndFloatIcons(pack);
    assetgen::DrawKeepNetAndResults(pack);
    assetgen::DrawTitleAndMainMenu(pack);
    assetgen::DrawOptions(pack);
    assetgen::DrawMap(pack);
    assetgen::DrawCredits(pack);
    assetgen::DrawHelp(pack);
    assetgen::SynthesiseSounds(pack);
    // Gets a plain path instead of the pack, so the count printed below does not include the
    // icons.
    assetgen::DrawIcons((std::filesystem::path(argv[1]) / "icons").string());
    std::printf("assetgen: wrote %d files to %s\n", pack.filesWritten(), argv[1]);
    // Hand back the font caches, so that leak checkers in sanitizer builds see a clean exit.
    cairo_debug_reset_static_data();
    // Fontconfig goes last because cairo's font caches hold Fontconfig patterns; nothing may be
    // drawn after this point.
    FcFini();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "assetgen: %s\n", error.what());
    return 1;
  }
  return 0;
}
