/*
 * Builds the colour tables for the 8-bit strips and for the front end. The strips' visible colours
 * are counted as RGB565 values, divided into groups by median cut and averaged, one entry per
 * group; the front end gets a regular colour cube instead. Reserved entries are placed first, then
 * both paths go through AddEntry, which keeps keys and duplicates out, and FillUp, which tops the
 * list up to full size.
 */
#include "palettes.h"

#include <algorithm>
#include <map>

namespace assetgen {

namespace {
struct ColourCount {
  assetio::Rgb colour;
  long count;
};

struct Box {
  std::vector<ColourCount> colours;
  int Range(int channel) const {
    int low = 255, high = 0;
    for (const ColourCount& c : colours) {
      const int v = channel == 0 ? c.colour.r : channel == 1 ? c.colour.g : c.colour.b;
      low = std::min(low, v), high = std::max(high, v);
    }
    return high - low;
  }
  long Weight() const {
    long total = 0;
    for (const ColourCount& c : colours) total += c.count;
    return total;
  }
  // Mean weighted by pixel count, rounded by adding 0.5: three pixels of 10 and one of 20 give 50
  // / 4 = 12.5, stored as 13.
  std::uint16_t Average() const {
    double r = 0, g = 0, b = 0, total = 0;
    for (const ColourCount& c : colours) r += c.colour.r * c.count, g += c.colour.g * c.count, b += c.colour.b * c.count, total += c.count;
    return assetio::ToRgb565({static_cast<std::uint8_t>(r / total + 0.5), static_cast<std::uint8_t>(g / total + 0.5),
                              static_cast<std::uint8_t>(b / total + 0.5)});
  }
};

bool IsKey(std::uint16_t colour) { return colour == kKeyBlue || colour == kKeyNearWhite || colour == kKeyRed; }

// Adds a colour unless it is a key or already present; keys are nudged by one green step.
void AddEntry(std::vector<std::uint16_t>& entries, std::uint16_t colour) {
  // Flips the lowest green bit, so 0x001F becomes 0x003F and 0xF800 becomes 0xF820. No result is
  // itself a key, so one nudge is enough.
  if (IsKey(colour)) colour ^= 0x0020;
  if (std::find(entries.begin(), entries.end(), colour) == entries.end()) entries.push_back(colour);
}

// Spare entries are spread over the whole colour space; they are never chosen by a strip's own colours.
void FillUp(std::vector<std::uint16_t>& entries) {
  // The multiplier is odd, so the products modulo 65536 pass through all 16-bit values before one
  // repeats. A value already present just costs a step, and the loop cannot get stuck on
  // duplicates.
  for (std::uint32_t step = 0; entries.size() < assetio::kPaletteEntries; ++step)
    AddEntry(entries, static_cast<std::uint16_t>((step * 40503u) & 0xFFFF));
}

// Keeps splitting the box with the highest score until there are enough boxes or none can be
// split.
std::vector<std::uint16_t> MedianCut(std::vector<ColourCount> colours, std::size_t wanted) {
  std::vector<Box> boxes{Box{std::move(colours)}};
  while (boxes.size() < wanted) {
    auto widest = boxes.end();
    long bestScore = 0;
    int bestChannel = 0;
    for (auto box = boxes.begin(); box != boxes.end(); ++box) {
      if (box->colours.size() < 2) continue;
      for (int channel = 0; channel < 3; ++channel) {
        // Wide, well-filled boxes go first, with green favoured 4 to 3. In a box of 640 pixels the
        // last factor is 1 + 10 = 11, so a green range of 40 scores 1760 and beats a red range of
        // 50 with 1650.
        const long score = static_cast<long>(box->Range(channel)) * (channel == 1 ? 4 : 3) * (1 + box->Weight() / 64);
        if (score > bestScore) bestScore = score, widest = box, bestChannel = channel;
      }
    }
    // Fewer distinct colours than wanted entries ends here; FillUp supplies the rest.
    if (widest == boxes.end()) break;
    std::vector<ColourCount> all = std::move(widest->colours);
    std::sort(all.begin(), all.end(), [bestChannel](const ColourCount& a, const ColourCount& b) {
      const int va = bestChannel == 0 ? a.colour.r : bestChannel == 1 ? a.colour.g : a.colour.b;
      const int vb = bestChannel == 0 ? b.colour.r : bestChannel == 1 ? b.colour.g : b.colour.b;
      // Ties are settled by the RGB565 value, because std::sort keeps no order among equals and
      // the palette should not depend on that.
      return va != vb ? va < vb : assetio::ToRgb565(a.colour) < assetio::ToRgb565(b.colour);
    });
    // Halves the number of distinct colours, not of pixels: five colours split into two and three,
    // and neither side is empty. The lower half is stored before push_back, which may invalidate
    // widest.
    const std::size_t half = all.size() / 2;
    widest->colours.assign(all.begin(), all.begin() + static_cast<long>(half));
    boxes.push_back(Box{std::vector<ColourCount>(all.begin() + static_cast<long>(half), all.end())});
  }
  std::vector<std::uint16_t> result;
  for (const Box& box : boxes) result.push_back(box.Average());
  return result;
}
}  // namespace

assetio::Palette OutingPalette(const std::vector<Strip>& strips) {
  std::map<std::uint16_t, long> histogram;
  for (const Strip& strip : strips)
    for (int y = 0; y < strip.canvas->height(); ++y)
      for (int x = 0; x < strip.canvas->width(); ++x) {
        const Canvas::Pixel p = strip.canvas->At(x, y);
        // Pixels less than about half opaque have no say in the palette.
        if (p.a >= 128) ++histogram[VisibleColour(p, strip.key)];
      }
  std::vector<ColourCount> colours;
  for (const auto& [colour, count] : histogram) colours.push_back({assetio::FromRgb565(colour), count});

  std::vector<std::uint16_t> entries{kKeyBlue, kKeyNearWhite, 0xFFFF, 0x0000};
  for (std::uint16_t colour : MedianCut(colours, assetio::kPaletteEntries - entries.size())) AddEntry(entries, colour);
  FillUp(entries);
  return {entries};
}

assetio::Palette FrontEndPalette() {
  // The blue key goes in first and directly, as AddEntry would alter it. The cube adds at most 6 *
  // 7 * 6 = 252 colours.
  std::vector<std::uint16_t> entries{kKeyBlue};
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 7; ++g)
      for (int b = 0; b < 6; ++b)
        AddEntry(entries, assetio::ToRgb565({static_cast<std::uint8_t>(r * 51), static_cast<std::uint8_t>(g * 42),
                                             static_cast<std::uint8_t>(b * 51)}));
  FillUp(entries);
  return {entries};
}

}  // namespace assetgen
