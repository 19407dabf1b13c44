/*
 * Draws the matching pictures of a pack directory, each with its name and a note, onto one sheet
 * and returns it as PNG bytes. The files are listed and sorted, then LoadPicture runs in two
 * passes: the first yields sizes and labels for the layout, the second the pixels to paint. The
 * sheet's size is checked between the two, before its surface is allocated. `files`, `tiles` and
 * `places` share one index, so their order must not change once the layout has begun.
 */
#include "contact_sheet.h"

#include <cairo.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "jpeg_file.h"
#include "palette_file.h"
#include "png_file.h"
#include "rgb565.h"
#include "tw_image.h"

namespace kqconvert {

namespace {
// A tile carries two label lines, so its place is 28 pixels taller than its picture.
constexpr int kLabelHeight = 14, kGap = 8;

// What the layout needs of a picture; the pixels are decoded again to draw
// it, so that only one picture is held at a time.
struct Tile {
  std::string name;
  std::string note;  // depth and size, or the error
  std::uint32_t width = 0, height = 0;
  bool broken = false;
};

struct Picture {
  Tile tile;
  assetio::RgbaImage pixels;
};

// Squares of 4 pixels: in row 0, x 0..3 is light and x 4..7 dark, while row 4 starts with dark.
// Counted in picture pixels, so the squares shrink to 2 on a half-size sheet.
bool IsChecker(int x, int y) { return ((x / 4) + (y / 4)) % 2 == 0; }

// Read from the header before the pixels are allocated; a picture this large
// would not fit a sheet anyway.
void CheckTwImageSize(const assetio::Bytes& bytes) {
  // Data too short for a header, or without the magic, is left for DecodeTwImage to deal with.
  if (bytes.size() < assetio::kTwHeaderSize || bytes[0] != 'T' || bytes[1] != 'W') return;
  // Widened before multiplying: 65536 x 65536 would wrap to 0 in 32 bits.
  const std::uint64_t pixels = static_cast<std::uint64_t>(assetio::GetU32(&bytes[2])) * assetio::GetU32(&bytes[6]);
  if (pixels > kMostTilePixels)
    throw assetio::AssetError("too large for a sheet (" + std::to_string(pixels) + " pixels)");
}

// `palette` may be null for 16-bit images only: the depth is tested before each use of it, and
// LoadPicture turns away an 8-bit image that has none.
assetio::RgbaImage Expand(const assetio::TwImage& image, const assetio::Palette* palette, const SheetOptions& options) {
  assetio::RgbaImage picture{image.width, image.height, {}};
  picture.rgba.reserve(static_cast<std::size_t>(image.width) * image.height * 4);
  for (std::uint32_t y = 0; y < image.height; ++y)
    for (std::uint32_t x = 0; x < image.width; ++x) {
      const std::uint16_t value = image.At(x, y);
      const bool inPalette = image.bitsPerPixel == 16 || value < palette->entries.size();
      // An index past the palette shows as a loud colour instead of reading outside the entries:
      // with 16 entries, index 20 becomes 0xF81F, which expands to magenta (255, 0, 255).
      const std::uint16_t colour = image.bitsPerPixel == 16 ? value : inPalette ? palette->entries[value] : 0xF81F;
      // Compared after the palette lookup, so one list of key colours serves both depths.
      const bool keyed =
          std::find(options.checkerKeys.begin(), options.checkerKeys.end(), colour) != options.checkerKeys.end();
      const assetio::Rgb rgb = keyed ? (IsChecker(x, y) ? assetio::Rgb{200, 200, 200} : assetio::Rgb{150, 150, 150})
                                     : assetio::FromRgb565(colour);
      picture.rgba.insert(picture.rgba.end(), {rgb.r, rgb.g, rgb.b, 255});
    }
  return picture;
}

// A broken file is drawn as a red box with its error; a refused one ends the sheet.
Picture LoadPicture(const std::filesystem::path& path, const assetio::Palette* palette, const SheetOptions& options) {
  Picture picture{{path.filename().string(), {}, 0, 0, false}, {}};
  try {
    const assetio::Bytes bytes = assetio::ReadFileBytes(path.string());
    if (path.extension() == ".shj") {
      const assetio::RgbImage rgb = assetio::DecodeJpeg(bytes);
      picture.pixels = {rgb.width, rgb.height, {}};
      picture.pixels.rgba.reserve(static_cast<std::size_t>(rgb.width) * rgb.height * 4);
      for (std::size_t i = 0; i < rgb.rgb.size(); i += 3)
        picture.pixels.rgba.insert(picture.pixels.rgba.end(), {rgb.rgb[i], rgb.rgb[i + 1], rgb.rgb[i + 2], 255});
      picture.tile.note = "jpeg " + std::to_string(rgb.width) + "x" + std::to_string(rgb.height);
    } else {
      CheckTwImageSize(bytes);
      const assetio::TwImage image = assetio::DecodeTwImage(bytes);
      if (image.bitsPerPixel == 8 && !palette) throw assetio::AssetError("8-bit, no palette");
      picture.pixels = Expand(image, palette, options);
      picture.tile.note = std::to_string(image.bitsPerPixel) + "-bit " + std::to_string(image.width) + "x" +
                          std::to_string(image.height);
    }
  } catch (const assetio::RefusedFile&) {
    // This handler has to come first: RefusedFile derives from AssetError, so the one below would
    // otherwise catch it and draw a box.
    throw;
  } catch (const assetio::AssetError& error) {
    picture.tile.note = error.what();
    picture.tile.broken = true;
    picture.pixels = {96, 32, std::vector<std::uint8_t>(96 * 32 * 4, 0)};
    // The pixels start as zeros; raising only the first and fourth byte of each gives opaque red.
    for (std::size_t i = 0; i < picture.pixels.rgba.size(); i += 4)
      picture.pixels.rgba[i] = picture.pixels.rgba[i + 3] = 255;
  }
  picture.tile.width = picture.pixels.width;
  picture.tile.height = picture.pixels.height;
  return picture;
}

struct CairoSurfaceCloser {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Surface = std::unique_ptr<cairo_surface_t, CairoSurfaceCloser>;

// Cairo wants premultiplied BGRA words; our pictures are opaque by now.
Surface ToSurface(const assetio::RgbaImage& picture) {
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(picture.width),
                                             static_cast<int>(picture.height)));
  // Cairo returns a surface in an error state rather than null, so the status has to be asked for.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) throw assetio::AssetError("out of memory for a picture");
  unsigned char* data = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  for (std::uint32_t y = 0; y < picture.height; ++y)
    for (std::uint32_t x = 0; x < picture.width; ++x) {
      const std::uint8_t* p = &picture.rgba[(static_cast<std::size_t>(y) * picture.width + x) * 4];
      // A native-endian word with red in bits 23-16, so pure red is 0xFFFF0000. The RGB24 format
      // ignores the top byte.
      const std::uint32_t word = (0xFFu << 24) | (p[0] << 16) | (p[1] << 8) | p[2];
      // Rows are placed by cairo's own stride, which need not equal width * 4.
      std::copy_n(reinterpret_cast<const unsigned char*>(&word), 4, data + static_cast<std::size_t>(y) * stride + 4 * x);
    }
  // Cairo has to be told that the pixels were written behind its back, or it may go on using what
  // it has cached.
  cairo_surface_mark_dirty(surface.get());
  return surface;
}

// Cairo calls this with one piece of the PNG after another; `closure` is the Bytes handed over
// with the callback, and the pieces are joined in the order they come.
cairo_status_t AppendPng(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<assetio::Bytes*>(closure);
  out->insert(out->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

// In sheet pixels, after scaling. `h` includes the label lines, and `w` can be wider than the
// picture.
struct Place {
  int x, y, w, h;
};
}  // namespace

assetio::Bytes ContactSheet(const std::string& packDirectory, const SheetOptions& options) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (!fs::is_directory(packDirectory, error)) throw assetio::AssetError(packDirectory + " is not a directory");
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(packDirectory)) {
    const fs::path& path = entry.path();
    const std::string name = path.filename().string();
    if ((path.extension() == ".shk" || path.extension() == ".shj") && name.find(options.nameFilter) != std::string::npos)
      files.push_back(path);
  }
  // A directory is listed in no particular order; sorting gives the same layout for the same
  // files.
  std::sort(files.begin(), files.end());
  if (files.empty()) throw assetio::AssetError("no .shk or .shj files in " + packDirectory);

  // Stays null when there is no palette file: 8-bit pictures then become red boxes, while the
  // others draw as usual. A palette file that fails to load throws from here and ends the sheet.
  std::unique_ptr<assetio::Palette> palette;
  const fs::path paletteFile = fs::path(packDirectory) / options.paletteFile;
  if (fs::exists(paletteFile))
    palette = std::make_unique<assetio::Palette>(assetio::DecodePalette(assetio::ReadFileBytes(paletteFile.string())));

  // Shelf layout: left to right, a new row when the next tile does not fit.
  // Counted wide, so that no number of tiles can wrap it.
  const double scale = options.half ? 0.5 : 1.0;
  std::vector<Tile> tiles;
  std::vector<Place> places;
  std::int64_t x = kGap, y = kGap, rowHeight = 0;
  for (const fs::path& path : files) {
    Tile tile = LoadPicture(path, palette.get(), options).tile;
    // At least 90 wide, which leaves small pictures some room for their labels. At half size a 240
    // x 320 picture takes 120 x 188.
    const int w = std::max(90, static_cast<int>(tile.width * scale));
    const int h = static_cast<int>(tile.height * scale) + kLabelHeight * 2;
    // On a sheet 800 wide, places of 120 start at 8, 136 and so on to 648; a seventh would need
    // 776 + 120 + 8 = 904, so it opens a new row. Testing x > kGap lets a tile wider than the
    // sheet stay at the start of its row instead of leaving an empty one. y must grow before
    // rowHeight is cleared.
    if (x + w + kGap > options.width && x > kGap) x = kGap, y += rowHeight + kGap, rowHeight = 0;
    // Past the limit already: the sheet is refused below, whatever follows.
    if (y > kMostSheetSide) break;
    tiles.push_back(std::move(tile));
    places.push_back({static_cast<int>(x), static_cast<int>(y), w, h});
    x += w + kGap;
    rowHeight = std::max<std::int64_t>(rowHeight, h);
  }
  const std::int64_t sheetHeight = y + rowHeight + kGap;
  // After the early break y alone is over the limit, so the sheet is certain to be refused here.
  // Drawing therefore starts only when each file has its tile and place.
  if (sheetHeight > kMostSheetSide || sheetHeight * options.width > kMostSheetPixels)
    throw assetio::RefusedFile("the sheet of " + std::to_string(files.size()) + " pictures would be more than " +
                                std::to_string(options.width) + " x " + std::to_string(kMostSheetSide) +
                                " or " + std::to_string(kMostSheetPixels >> 20) +
                                " million pixels: choose fewer with --only, or use --half");

  const Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, options.width, static_cast<int>(sheetHeight)));
  if (cairo_surface_status(sheet.get()) != CAIRO_STATUS_SUCCESS) throw assetio::AssetError("out of memory for the sheet");
  cairo_t* cr = cairo_create(sheet.get());
  cairo_set_source_rgb(cr, 0.16, 0.17, 0.19);
  cairo_paint(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 10);
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    const Place& place = places[i];
    const Picture picture = LoadPicture(files[i], palette.get(), options);
    // A file that changed since it was laid out is drawn as it is now, clipped to its place.
    const Surface drawn = ToSurface(picture.pixels);
    // The clip is set in sheet pixels, before the translation and scale apply. The restore drops
    // all three, so the labels below are placed in sheet pixels and keep their full size with
    // --half.
    cairo_save(cr);
    cairo_rectangle(cr, place.x, place.y, place.w, place.h - kLabelHeight * 2);
    cairo_clip(cr);
    cairo_translate(cr, place.x, place.y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, drawn.get(), 0, 0);
    // The filter belongs to the pattern that cairo_set_source_surface has just made, so it cannot
    // be set earlier.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    // Text stands on its baseline. For a place at y 8 with h 188, the picture ends at 168, the
    // name stands at 179 and the note at 192, inside the place's end at 196.
    const double labelY = place.y + place.h - kLabelHeight * 2 + 11;
    cairo_set_source_rgb(cr, 0.95, 0.95, 0.9);
    cairo_move_to(cr, place.x, labelY);
    cairo_show_text(cr, tiles[i].name.c_str());
    cairo_set_source_rgb(cr, 0.65, 0.68, 0.7);
    cairo_move_to(cr, place.x, labelY + kLabelHeight - 1);
    cairo_show_text(cr, tiles[i].note.c_str());
  }
  cairo_destroy(cr);
  cairo_surface_flush(sheet.get());

  // Straight from the surface: a copy of its pixels would double the sheet's memory.
  assetio::Bytes png;
  if (cairo_surface_write_to_png_stream(sheet.get(), AppendPng, &png) != CAIRO_STATUS_SUCCESS)
    throw assetio::AssetError("PNG encoding of the sheet failed");
  return png;
}

}  // namespace kqconvert
