/*
 * Paints text, shapes and buttons on a cairo context, and supplies noise that depends only on its
 * arguments. RoundedRect and Ellipse just add to the current path, so the caller fills or strokes
 * it; the other shape helpers paint at once. Source colour, font and line settings stay changed
 * after a call, so callers should set what they need before their own drawing. Text is measured
 * only after its font is selected, because cairo measures with the context's current font.
 */
#include "draw.h"

#include <cmath>

namespace assetgen {

namespace {
// If both mono and condensed are set, mono wins.
void SelectFont(cairo_t* cr, Font font) {
  const char* family = font.mono ? "DejaVu Sans Mono" : font.condensed ? "DejaVu Sans Condensed" : "DejaVu Sans";
  cairo_select_font_face(cr, family, CAIRO_FONT_SLANT_NORMAL,
                         font.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, font.size);
  // Fixed options, so that the pack does not depend on the desktop's font settings.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_FULL);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
  cairo_font_options_set_subpixel_order(options, CAIRO_SUBPIXEL_ORDER_DEFAULT);
  cairo_set_font_options(cr, options);
  // The context keeps its own copy of the options, so this one can be released.
  cairo_font_options_destroy(options);
}

// Turns the anchor x into the left edge of the text, using the font already selected. Centred and
// right-aligned text is rounded to a whole pixel: x 60 with an advance of 41 gives 39.5, hence 40.
// Left-aligned text keeps the x it was given.
double AlignedX(cairo_t* cr, const std::string& text, double x, Align align, double* advance) {
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  *advance = extents.x_advance;
  if (align == Align::kCentre) return std::round(x - extents.x_advance / 2);
  if (align == Align::kRight) return std::round(x - extents.x_advance);
  return x;
}
}  // namespace

// Alpha is blended too. A t of 0 gives a and 1 gives b; values outside that range are not clamped.
Colour Mix(Colour a, Colour b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Below 1 the factor scales towards black; above 1 it moves towards white by the excess. A channel
// of 0.4 becomes 0.3 at factor 0.75 and 0.4 + 0.6 * 0.35 = 0.61 at 1.35. Alpha is kept.
Colour Shade(Colour c, double factor) {
  auto f = [factor](double v) { return std::fmin(1.0, std::fmax(0.0, factor < 1 ? v * factor : v + (1 - v) * (factor - 1))); };
  return {f(c.r), f(c.g), f(c.b), c.a};
}

void SetColour(cairo_t* cr, Colour c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

double Text(cairo_t* cr, const std::string& text, double x, double y, Font font, Colour colour, Align align) {
  SelectFont(cr, font);
  double advance = 0;
  const double left = AlignedX(cr, text, x, align, &advance);
  SetColour(cr, colour);
  cairo_move_to(cr, left, y);
  cairo_show_text(cr, text.c_str());
  // Showing text leaves a current point behind it, and a following cairo_arc would draw a line
  // from there.
  cairo_new_path(cr);
  return advance;
}

double TextWidth(cairo_t* cr, const std::string& text, Font font) {
  SelectFont(cr, font);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  return extents.x_advance;
}

void OutlinedText(cairo_t* cr, const std::string& text, double x, double y, Font font, Colour fill, Colour rim,
                  double rimWidth, Align align) {
  SelectFont(cr, font);
  double advance = 0;
  const double left = AlignedX(cr, text, x, align, &advance);
  cairo_move_to(cr, left, y);
  cairo_text_path(cr, text.c_str());
  SetColour(cr, rim);
  // A stroke is centred on the outline, so half of it falls inside the letters. Doubling the width
  // leaves rimWidth visible outside, and the fill, which must come last, covers the inner half.
  cairo_set_line_width(cr, rimWidth * 2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  SetColour(cr, fill);
  cairo_fill(cr);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // Starts without a current point, so no line runs in from an earlier path. The arcs then go
  // clockwise from the top right, and cairo joins them with the straight sides. The radius should
  // be at most half the shorter side.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - radius, y + radius, radius, -kPi / 2, 0);
  cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, kPi / 2);
  cairo_arc(cr, x + radius, y + h - radius, radius, kPi / 2, kPi);
  cairo_arc(cr, x + radius, y + radius, radius, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void FillRect(cairo_t* cr, double x, double y, double w, double h, Colour colour) {
  SetColour(cr, colour);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
}

void VerticalGradient(cairo_t* cr, double x, double y, double w, double h, Colour top, Colour bottom) {
  cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgba(pattern, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(pattern, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  // The context holds its own reference to the pattern, so it may be destroyed below; it stays the
  // source until another is set.
  cairo_set_source(cr, pattern);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
  cairo_pattern_destroy(pattern);
}

// Paints nested shapes from the outside in, each leaving a thin edge of the earlier ones in view.
// Width and height need to be at least 10 for all the corners to fit.
void Button(cairo_t* cr, double x, double y, double w, double h, bool pressed, Colour face) {
  const Colour body = pressed ? Mix(face, ink::kGold, 0.55) : face;
  RoundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, 4);
  SetColour(cr, ink::kOutline);
  cairo_fill(cr);
  RoundedRect(cr, x + 1.5, y + 1.5, w - 3, h - 3, 3);
  SetColour(cr, pressed ? Shade(body, 0.75) : Shade(body, 1.35));
  cairo_fill(cr);
  RoundedRect(cr, x + (pressed ? 2.5 : 1.5), y + (pressed ? 2.5 : 1.5), w - 4, h - 4, 3);
  SetColour(cr, pressed ? body : Shade(body, 0.8));
  cairo_fill(cr);
  RoundedRect(cr, x + 2.5, y + 2.5, w - 5, h - 5, 2);
  SetColour(cr, body);
  cairo_fill(cr);
}

// Scales a unit circle to the two radii, which must not be zero, as cairo cannot invert such a
// transform. Restoring before the caller strokes keeps the line width even all round, while the
// path keeps its shape.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
}

// Unsigned arithmetic wraps by definition, so negative coordinates work and results repeat
// exactly. The low 24 bits divided by 2^24 stay below 1.
double Hash01(int x, int y, int seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xFFFFFF) / 16777216.0;
}

// Blends the hashes of the four corners of the cell around the point; cell must be positive.
double SmoothNoise(double x, double y, double cell, int seed) {
  const double gx = x / cell, gy = y / cell;
  // Floor, unlike a plain cast, rounds downwards for negative coordinates too, which keeps fx and
  // fy between 0 and 1.
  const int ix = static_cast<int>(std::floor(gx)), iy = static_cast<int>(std::floor(gy));
  const double fx = gx - ix, fy = gy - iy;
  // Eases the weights so the slope is zero at cell borders and no creases show: fx 0.25 becomes
  // 0.15625, while 0.5 stays 0.5.
  const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const double top = Hash01(ix, iy, seed) + (Hash01(ix + 1, iy, seed) - Hash01(ix, iy, seed)) * sx;
  const double bottom = Hash01(ix, iy + 1, seed) + (Hash01(ix + 1, iy + 1, seed) - Hash01(ix, iy + 1, seed)) * sx;
  return top + (bottom - top) * sy;
}

}  // namespace assetgen
