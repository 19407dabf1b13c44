// The program's icon in the pack's style: a red-tipped float standing in calm
// evening water under the moon, bold enough to read at 48 px. Drawn once as
// paths, written as PNGs of several sizes and as a scalable SVG.
#include <cairo-svg.h>
#include <cairo.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "draw.h"
#include "families.h"

namespace assetgen {

namespace {
// Being a double, it keeps size / kDesign from being an integer division: 48 / 256 gives 0.1875,
// not 0.
constexpr double kDesign = 256;  // the drawing's own units
constexpr double kWaterline = 156;
constexpr int kPngSizes[] = {48, 128, 256};

// Fills the full width of the drawing and relies on the caller's clip to round the corners. The
// context holds its own reference to the pattern, so it can be released here.
void Gradient(cairo_t* cr, double top, double bottom, Colour from, Colour to) {
  cairo_pattern_t* pattern = cairo_pattern_create_linear(0, top, 0, bottom);
  cairo_pattern_add_color_stop_rgb(pattern, 0, from.r, from.g, from.b);
  cairo_pattern_add_color_stop_rgb(pattern, 1, to.r, to.g, to.b);
  cairo_rectangle(cr, 0, top, kDesign, bottom - top);
  cairo_set_source(cr, pattern);
  cairo_fill(cr);
  cairo_pattern_destroy(pattern);
}

void Ripple(cairo_t* cr, double rx, double ry, double width, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, 118, kWaterline + 8);
  cairo_scale(cr, 1, ry / rx);
  cairo_arc(cr, 0, 0, rx, 0, 2 * kPi);
  // The path keeps its flattened shape after the restore, while the pen goes back to being round.
  // Stroked under the scale, the 92 by 20 ripple's line of 5 would thin to about 1.1 at top and
  // bottom.
  cairo_restore(cr);
  cairo_set_line_width(cr, width);
  SetColour(cr, Colour{1, 1, 1, alpha});
  cairo_stroke(cr);
}

// Paints back to front in 256 units, so the order of the steps decides what hides what; the caller
// sets any scale.
void DrawIcon(cairo_t* cr) {
  const Colour outline = ink::kOutline;
  RoundedRect(cr, 8, 8, kDesign - 16, kDesign - 16, 44);
  cairo_clip(cr);
  Gradient(cr, 0, kWaterline, ink::kSkyHigh, Rgb8(250, 226, 190));
  cairo_arc(cr, 188, 62, 24, 0, 2 * kPi);  // the moon
  SetColour(cr, Rgb8(252, 250, 236));
  cairo_fill(cr);
  Ellipse(cr, 64, 150, 90, 16);  // the far shore
  Ellipse(cr, 210, 154, 70, 10);
  SetColour(cr, Rgb8(62, 110, 60));
  cairo_fill(cr);
  // Comes after the shore so that the water covers the parts of the ellipses reaching below the
  // waterline.
  Gradient(cr, kWaterline, kDesign, Rgb8(62, 132, 226), Rgb8(28, 66, 150));
  FillRect(cr, 150, 176, 76, 5, Rgb8(250, 248, 232));  // the moon's path
  FillRect(cr, 166, 194, 50, 5, Rgb8(226, 236, 248));
  Ripple(cr, 92, 20, 5, 0.45);
  Ripple(cr, 56, 12, 6, 0.75);

  // The float: a red antenna, a white collar, the orange body breaking the surface.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_move_to(cr, 100, kWaterline + 8);
  cairo_curve_to(cr, 100, 128, 106, 122, 118, 122);
  cairo_curve_to(cr, 130, 122, 136, 128, 136, kWaterline + 8);
  cairo_close_path(cr);
  SetColour(cr, Rgb8(240, 150, 40));
  cairo_fill_preserve(cr);
  SetColour(cr, outline);
  cairo_set_line_width(cr, 7);
  cairo_stroke(cr);
  RoundedRect(cr, 106, 46, 24, 84, 8);
  SetColour(cr, outline);
  cairo_set_line_width(cr, 7);
  // Stroking before filling lets the red cover the inner half of the outline, leaving 3.5 of its 7
  // units visible outside the antenna.
  cairo_stroke_preserve(cr);
  SetColour(cr, ink::kFloatRed);
  cairo_fill(cr);
  FillRect(cr, 107, 104, 22, 14, Rgb8(250, 250, 246));
  FillRect(cr, 110, 52, 6, 46, Rgb8(255, 132, 108));  // its lit side
  // The border is centred on the clip's own edge, so with the clip still set its outer 3 units
  // would be lost.
  cairo_reset_clip(cr);
  RoundedRect(cr, 8, 8, kDesign - 16, kDesign - 16, 44);
  cairo_set_line_width(cr, 6);
  SetColour(cr, outline);
  cairo_stroke(cr);
}

// Cairo reports failures through a status instead of throwing, so this turns them into an
// exception naming the file.
void Check(cairo_status_t status, const std::string& file) {
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(file + ": " + cairo_status_to_string(status));
}
}  // namespace

void DrawIcons(const std::string& directory) {
  std::filesystem::create_directories(directory);
  for (int size : kPngSizes) {
    // A new image surface starts fully transparent, and so the corners outside the rounded tile
    // stay that way.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, size / kDesign, size / kDesign);
    DrawIcon(cr);
    cairo_destroy(cr);
    const std::string file = directory + "/tidewick-" + std::to_string(size) + ".png";
    Check(cairo_surface_write_to_png(surface, file.c_str()), file);
    cairo_surface_destroy(surface);
  }
  const std::string file = directory + "/tidewick.svg";
  cairo_surface_t* surface = cairo_svg_surface_create(file.c_str(), kDesign, kDesign);
  cairo_t* cr = cairo_create(surface);
  DrawIcon(cr);
  cairo_destroy(cr);
  // Finishing writes out the rest of the SVG, so the status is read only afterwards, when it also
  // covers errors from that last write.
  cairo_surface_finish(surface);
  Check(cairo_surface_status(surface), file);
  cairo_surface_destroy(surface);
}

}  // namespace assetgen
