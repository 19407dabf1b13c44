// The options panel (195 x 240 at screen (45, 50)) and the parts the game draws
// over it: check mark, slider knob, pressed buttons and lit clock-speed captions.
// Pressed and lit parts are cut from the panel drawn pressed or lit, so they match.
#include <string>

#include "draw.h"
#include "families.h"
#include "palettes.h"
#include "ui_parts.h"

namespace assetgen {

namespace {
constexpr int kWidth = 195, kHeight = 240;
constexpr int kShapedEdge = 6;  // key pixels further in would smear while the panel slides
// Left edges of the four caption boxes. DrawPanel draws at these columns and DrawOptions cuts at
// them, so moving a box here moves both.
constexpr int kSpeedBoxX[4] = {29, 70, 113, 155};
const char* const kSpeedCaptions[4] = {"\u00d71", "\u00d72", "\u00d73", "\u00d74"};

// DrawOptions fills this by position, pressed first and lit second, so the order of the fields
// matters. The default is the panel at rest.
struct Look {
  bool pressed = false;  // every button pressed
  bool lit = false;      // every speed caption lit
};

// The outline spans x + 0.5 to x + 20.5 and y + 0.5 to y + 21.5, which touches 21 x 22 pixels, the
// canvas size of CheckMark. Change one and the other has to follow.
void CheckBox(cairo_t* cr, double x, double y, const char* caption) {
  RoundedRect(cr, x + 0.5, y + 0.5, 20, 21, 3);
  SetColour(cr, ink::kOutline);
  cairo_fill(cr);
  RoundedRect(cr, x + 2, y + 2, 17, 18, 2);
  SetColour(cr, ink::kCream);
  cairo_fill(cr);
  Text(cr, caption, x + 26, y + 15, {10, true}, ink::kCream);
}

// Only the two end buttons react to pressed; the track looks the same in both states. DrawOptions
// repeats the columns 24 and 169 and the size 19 x 20 when it cuts the buttons out.
void Slider(cairo_t* cr, double buttonsY, bool pressed) {
  Button(cr, 24, buttonsY, 19, 20, pressed, ink::kPanelLight);
  Text(cr, "\u2212", 33.5, buttonsY + 15, {14, true}, ink::kCream, Align::kCentre);
  Button(cr, 169, buttonsY, 19, 20, pressed, ink::kPanelLight);
  Text(cr, "+", 178.5, buttonsY + 15, {14, true}, ink::kCream, Align::kCentre);
  // The track, with marks for the 11 levels; the knob is drawn by the game.
  RoundedRect(cr, 47, buttonsY + 7, 118, 6, 3);
  SetColour(cr, ink::kOutline);
  cairo_fill(cr);
  FillRect(cr, 49, buttonsY + 9, 114, 2, Rgb8(120, 170, 186));
  // Marks stand 10 pixels apart, from column 55 for level 0 to column 155 for level 10.
  for (int level = 0; level <= 10; ++level) FillRect(cr, 55 + 10 * level, buttonsY + 15, 1, 3, ink::kPanelLight);
}

void DrawPanel(Canvas& canvas, Look look) {
  cairo_t* cr = canvas.cr();
  // The panel starts 6 pixels in and runs to 6 + 197 = 203, beyond the 195-wide canvas, so its
  // right edge is cut off and only the left side shows its shape.
  Panel(cr, kShapedEdge, 0, kWidth - kShapedEdge + 8, kHeight, 8);
  // The fixed seed gives the resting, pressed and lit panels the same grain, so a part cut from
  // one fits over another. It is applied before the captions and buttons, which cover it.
  Grain(canvas, kShapedEdge + 2, 2, kWidth - kShapedEdge - 2, kHeight - 4, 0.015, 81);
  OutlinedText(cr, "Options", 100, 24, {16, true}, ink::kHighlight, ink::kPanelDark, 1.5, Align::kCentre);
  CheckBox(cr, 22, 34, "Brightness correction");
  Slider(cr, 58, look.pressed);
  Text(cr, "Volume", 100, 96, {10, true}, ink::kCream, Align::kCentre);
  Slider(cr, 104, look.pressed);
  Text(cr, "Clock speed", 100, 146, {10, true}, ink::kCream, Align::kCentre);
  for (int speed = 0; speed < 4; ++speed) {
    const int x = kSpeedBoxX[speed];
    // With its half-pixel offset the box covers x + 0.5 to x + 26.5 and 154.5 to 178.5, just
    // inside the 27 x 25 piece that DrawOptions cuts at (x, 154).
    RoundedRect(cr, x + 0.5, 154.5, 26, 24, 4);
    SetColour(cr, look.lit ? ink::kHighlight : ink::kPanelDark);
    cairo_fill(cr);
    RoundedRect(cr, x + 1.5, 155.5, 24, 22, 3);
    SetColour(cr, look.lit ? Rgb8(250, 190, 64) : Rgb8(54, 104, 122));
    cairo_fill(cr);
    Text(cr, kSpeedCaptions[speed], x + 13.5, 171, {11, true}, look.lit ? ink::kInk : ink::kCream, Align::kCentre);
  }
  CheckBox(cr, 22, 185, "Time-of-day shading");
  Button(cr, 80, 207, 50, 25, look.pressed, Rgb8(86, 150, 80));
  Text(cr, "OK", 105, 224, {12, true}, ink::kCream, Align::kCentre);
}

void CheckMark(Pack& pack) {
  Canvas canvas(21, 22);
  cairo_t* cr = canvas.cr();
  // The same stroke is drawn twice, 5 wide in the outline colour and then 3 wide in green, which
  // leaves a rim of (5 - 3) / 2 = 1 pixel. The path is built again in each pass because
  // cairo_stroke clears it.
  for (auto [width, colour] : {std::pair{5.0, ink::kOutline}, std::pair{3.0, Rgb8(40, 150, 60)}}) {
    cairo_move_to(cr, 4, 11);
    cairo_line_to(cr, 9, 17);
    cairo_line_to(cr, 18, 3);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, colour);
    cairo_stroke(cr);
  }
  pack.Image("ckbxar.shk", ToKeyed16(canvas, kKeyBlue));
}

void Knob(Pack& pack) {
  Canvas canvas(13, 25);
  cairo_t* cr = canvas.cr();
  RoundedRect(cr, 1.5, 1.5, 10, 22, 3);
  SetColour(cr, ink::kOutline);
  cairo_fill(cr);
  RoundedRect(cr, 2.5, 2.5, 8, 20, 2);
  SetColour(cr, ink::kGold);
  cairo_fill(cr);
  FillRect(cr, 3, 3, 2, 19, ink::kHighlight);
  FillRect(cr, 6, 8, 1, 9, ink::kWoodDark);
  pack.Image("sldbx.shk", ToKeyed16(canvas, kKeyBlue));
}
}  // namespace

void DrawOptions(Pack& pack) {
  // Three complete panels are drawn, but only the resting one is stored whole; the others just
  // supply cut-outs.
  Canvas panel(kWidth, kHeight), pressed(kWidth, kHeight), lit(kWidth, kHeight);
  DrawPanel(panel, {});
  DrawPanel(pressed, {true, false});
  DrawPanel(lit, {false, true});
  pack.Image("ob01.shk", ToKeyed16(panel, kKeyBlue));
  // These rectangles repeat the button positions in DrawPanel and Slider and have to change with
  // them. The slider buttons come from the upper slider, at y 58.
  pack.Image("sldms.shk", CropOpaque(pressed, 24, 58, 19, 20));
  pack.Image("sldps.shk", CropOpaque(pressed, 169, 58, 19, 20));
  pack.Image("obtno.shk", CropOpaque(pressed, 80, 207, 50, 25));
  const char* files[4] = {"sctxt1d.shk", "sctxt30d.shk", "sctxt60d.shk", "sctxt90d.shk"};
  // File names and columns share the index, so the first file gets the first caption.
  for (int speed = 0; speed < 4; ++speed) pack.Image(files[speed], CropOpaque(lit, kSpeedBoxX[speed], 154, 27, 25));
  CheckMark(pack);
  Knob(pack);
}

}  // namespace assetgen
