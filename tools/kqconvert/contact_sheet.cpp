/*
 * Draws the pictures of a directory onto one sheet and returns it as PNG bytes. Files are filtered
 * and sorted, each is loaded into an opaque RGBA tile, and a layout pass then fixes all positions,
 * because the sheet's height must be known before its Cairo surface is created. Painting walks
 * tiles and places by the same index, so both lists must stay in the same order. A picture that
 * fails with an AssetError becomes an error tile, while a palette that fails to decode ends the
 * whole sheet.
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
constexpr int kLabelHeight = 14, kGap = 8;

struct Tile {
  std::string name;
  std::string note;  // depth and size, or the error
  assetio::RgbaImage picture;
};

// Squares of 4 x 4 pixels: (0,0) and (4,4) are light, (4,0) is dark. The coordinates are the
// picture's own, so halving the sheet halves the squares too.
bool IsChecker(int x, int y) { return ((x / 4) + (y / 4)) % 2 == 0; }

// The palette may be null, which matters only for 8-bit images. JPEG pictures use neither the
// palette nor the checker keys.
Tile LoadTile(const std::filesystem::path& path, const assetio::Palette* palette, const SheetOptions& options) {
  // The name is set before anything can throw, so an error tile still says which file it stands
  // for.
  Tile tile{path.filename().string(), {}, {}};
  try {
    const assetio::Bytes bytes = assetio::ReadFileBytes(path.string());
    if (path.extension() == ".shj") {
      const assetio::RgbImage rgb = assetio::DecodeJpeg(bytes);
      tile.picture = {rgb.width, rgb.height, {}};
      for (std::size_t i = 0; i < rgb.rgb.size(); i += 3)
        tile.picture.rgba.insert(tile.picture.rgba.end(), {rgb.rgb[i], rgb.rgb[i + 1], rgb.rgb[i + 2], 255});
      tile.note = "jpeg " + std::to_string(rgb.width) + "x" + std::to_string(rgb.height);
      return tile;
    }
    const assetio::TwImage image = assetio::DecodeTwImage(bytes);
    // Thrown to reach the handler below, which turns it into this tile's note; the other tiles are
    // not affected.
    if (image.bitsPerPixel == 8 && !palette) throw assetio::AssetError("8-bit, no palette");
    tile.picture = {image.width, image.height, {}};
    for (std::uint32_t y = 0; y < image.height; ++y)
      for (std::uint32_t x = 0; x < image.width; ++x) {
        const std::uint16_t value = image.At(x, y);
        // The depth is tested first because the palette may be null for a 16-bit image.
        const bool inPalette = image.bitsPerPixel == 16 || value < palette->entries.size();
        // An index beyond the palette is drawn in magenta, so one bad pixel stands out without
        // losing the picture. ShkToPng refuses such an image instead.
        const std::uint16_t colour = image.bitsPerPixel == 16 ? value : inPalette ? palette->entries[value] : 0xF81F;
        const bool keyed =
            std::find(options.checkerKeys.begin(), options.checkerKeys.end(), colour) != options.checkerKeys.end();
        const assetio::Rgb rgb = keyed ? (IsChecker(x, y) ? assetio::Rgb{200, 200, 200} : assetio::Rgb{150, 150, 150})
                                       : assetio::FromRgb565(colour);
        tile.picture.rgba.insert(tile.picture.rgba.end(), {rgb.r, rgb.g, rgb.b, 255});
      }
    tile.note = std::to_string(image.bitsPerPixel) + "-bit " + std::to_string(image.width) + "x" +
                std::to_string(image.height);
  } catch (const assetio::AssetError& error) {
    tile.note = error.what();
    tile.picture = {96, 32, std::vector<std::uint8_t>(96 * 32 * 4, 0)};
    // The buffer starts as zeros, so setting bytes 0 and 3 of each pixel gives opaque red.
    for (std::size_t i = 0; i < tile.picture.rgba.size(); i += 4) tile.picture.rgba[i] = tile.picture.rgba[i + 3] = 255;
  }
  return tile;
}

// Cairo wants premultiplied BGRA words; our pictures are opaque by now.
cairo_surface_t* ToSurface(const assetio::RgbaImage& picture) {
  // The caller owns the surface and must destroy it.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(picture.width),
                                                        static_cast<int>(picture.height));
  unsigned char* data = cairo_image_surface_get_data(surface);
  // Cairo chooses the row length, so rows must be addressed by the stride and not by width times
  // 4.
  const int stride = cairo_image_surface_get_stride(surface);
  for (std::uint32_t y = 0; y < picture.height; ++y)
    for (std::uint32_t x = 0; x < picture.width; ++x) {
      const std::uint8_t* p = &picture.rgba[(static_cast<std::size_t>(y) * picture.width + x) * 4];
      // Cairo defines this format as a native-endian 32-bit word with red in bits 16 to 23.
      // Building the word and copying its bytes gives the right order on either endianness.
      const std::uint32_t word = (0xFFu << 24) | (p[0] << 16) | (p[1] << 8) | p[2];
      std::copy_n(reinterpret_cast<const unsigned char*>(&word), 4, data + y * stride + 4 * x);
    }
  // Cairo must be told that the pixels were changed behind its back, or it may use stale cached
  // contents.
  cairo_surface_mark_dirty(surface);
  return surface;
}
}  // namespace

assetio::Bytes ContactSheet(const std::string& packDirectory, const SheetOptions& options) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (!fs::is_directory(packDirectory, error)) throw assetio::AssetError(packDirectory + " is not a directory");
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(packDirectory)) {
    const fs::path& path = entry.path();
    const std::string name = path.filename().string();
    // An empty filter is found in every name, so it lets all pictures through.
    if ((path.extension() == ".shk" || path.extension() == ".shj") && name.find(options.nameFilter) != std::string::npos)
      files.push_back(path);
  }
  // Directory iteration has no defined order; sorting makes the sheet repeatable.
  std::sort(files.begin(), files.end());
  if (files.empty()) throw assetio::AssetError("no .shk or .shj files in " + packDirectory);

  std::unique_ptr<assetio::Palette> palette;
  // Joining paths drops the pack directory if the palette file is given as an absolute path.
  const fs::path paletteFile = fs::path(packDirectory) / options.paletteFile;
  // A missing palette is no error here, since a pack of 16-bit and JPEG pictures does not need
  // one.
  if (fs::exists(paletteFile))
    palette = std::make_unique<assetio::Palette>(assetio::DecodePalette(assetio::ReadFileBytes(paletteFile.string())));

  std::vector<Tile> tiles;
  for (const fs::path& path : files) tiles.push_back(LoadTile(path, palette.get(), options));

  // Shelf layout: left to right, a new row when the next tile does not fit.
  const double scale = options.half ? 0.5 : 1.0;
  struct Place {
    int x, y, w, h;
  };
  std::vector<Place> places;
  int x = kGap, y = kGap, rowHeight = 0;
  for (const Tile& tile : tiles) {
    // The minimum of 90 leaves a narrow picture some room for its labels.
    const int w = std::max(90, static_cast<int>(tile.picture.width * scale));
    const int h = static_cast<int>(tile.picture.height * scale) + kLabelHeight * 2;
    // The second test keeps a tile wider than the sheet from wrapping forever onto empty rows; it
    // gets its own row and is cut at the edge. At width 1000, 240-pixel tiles start at 8, 256, 504
    // and 752, the last ending exactly at the limit, and the fifth wraps.
    if (x + w + kGap > options.width && x > kGap) x = kGap, y += rowHeight + kGap, rowHeight = 0;
    places.push_back({x, y, w, h});
    x += w + kGap;
    rowHeight = std::max(rowHeight, h);
  }
  const int sheetHeight = y + rowHeight + kGap;

  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, options.width, sheetHeight);
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 0.16, 0.17, 0.19);
  cairo_paint(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 10);
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    const Place& place = places[i];
    cairo_surface_t* picture = ToSurface(tiles[i].picture);
    // Save and restore confine the move and the scale to the picture, so the labels below are
    // placed in sheet pixels and keep their size.
    cairo_save(cr);
    cairo_translate(cr, place.x, place.y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(picture);
    // Text is placed by its baseline: the name 11 pixels below the picture and the note at 24,
    // both within the 28 pixels the layout reserved.
    const double labelY = place.y + tiles[i].picture.height * scale + 11;
    cairo_set_source_rgb(cr, 0.95, 0.95, 0.9);
    cairo_move_to(cr, place.x, labelY);
    cairo_show_text(cr, tiles[i].name.c_str());
    cairo_set_source_rgb(cr, 0.65, 0.68, 0.7);
    cairo_move_to(cr, place.x, labelY + kLabelHeight - 1);
    cairo_show_text(cr, tiles[i].note.c_str());
  }
  cairo_destroy(cr);
  // Pending drawing must be finished before the pixels are read directly.
  cairo_surface_flush(sheet);

  assetio::RgbaImage out{static_cast<std::uint32_t>(options.width), static_cast<std::uint32_t>(sheetHeight), {}};
  const unsigned char* data = cairo_image_surface_get_data(sheet);
  const int stride = cairo_image_surface_get_stride(sheet);
  out.rgba.reserve(static_cast<std::size_t>(out.width) * out.height * 4);
  for (int row = 0; row < sheetHeight; ++row)
    for (int column = 0; column < options.width; ++column) {
      std::uint32_t word = 0;
      std::copy_n(data + row * stride + 4 * column, 4, reinterpret_cast<unsigned char*>(&word));
      // Undoes the word layout of ToSurface. Alpha is written as 255 because this format leaves
      // the top byte undefined.
      out.rgba.insert(out.rgba.end(), {static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 8),
                                       static_cast<std::uint8_t>(word), 255});
    }
  cairo_surface_destroy(sheet);
  return assetio::EncodePng(out);
}

}  // namespace kqconvert
