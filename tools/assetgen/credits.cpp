// The credits: three backgrounds with their subject on the left (the scroll
// covers the right half) and the scroll itself, light text with a dark rim.
#include <cmath>
#include <string>
#include <vector>

#include "draw.h"
#include "families.h"
#include "palettes.h"
#include "ui_parts.h"

namespace assetgen {

namespace {
// The scroll rises from top y 240 to y -570; at the end its rows 570..889
// rest on screen, so the closing lines are placed to stand there.
constexpr int kScrollWidth = 120, kScrollHeight = 890;
// The scroll starts at y 240 on a screen 320 high, which leaves 80 rows in view.
constexpr int kScrollLeadIn = 80;  // the first 80 rows are on screen at once, so they stay empty
// Each group takes this gap plus 15 per line, so a group with one line moves the next heading down
// by 63.
constexpr double kGroupGap = 48;  // spreads the groups down to the closing lines

void Sunset(cairo_t* cr) {
  VerticalGradient(cr, 0, 0, 240, 200, Rgb8(70, 60, 110), Rgb8(236, 150, 90));
  cairo_arc(cr, 70, 196, 24, 0, 2 * kPi);
  SetColour(cr, Rgb8(255, 214, 130));
  cairo_fill(cr);
  // Drawn after the sun, whose disc reaches down to y 220, so the water hides everything below y
  // 200 and the sun appears to be setting.
  VerticalGradient(cr, 0, 200, 240, 120, Rgb8(180, 110, 90), Rgb8(40, 40, 70));
  // The sun's reflection: the streaks narrow from 40 to 22 pixels towards the viewer and wander
  // sideways with the sine.
  for (int i = 0; i < 10; ++i) FillRect(cr, 50 + 8 * std::sin(i), 206 + i * 9, 40 - i * 2, 2, Rgb8(255, 200, 120));
  const Colour silhouette = Rgb8(26, 22, 36);
  FillRect(cr, 0, 262, 100, 8, silhouette);  // jetty and angler against the sun
  Ellipse(cr, 50, 226, 6, 7);
  // This colour also serves the body and the rod below, since neither RoundedRect nor the curve
  // sets one.
  SetColour(cr, silhouette);
  cairo_fill(cr);
  RoundedRect(cr, 41, 233, 18, 30, 4);
  cairo_fill(cr);
  // The rod ends at x 110, just where the veil added by Background begins.
  cairo_move_to(cr, 56, 240);
  cairo_curve_to(cr, 80, 200, 100, 170, 110, 160);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void LeapingFish(cairo_t* cr) {
  VerticalGradient(cr, 0, 0, 240, 320, Rgb8(40, 90, 110), Rgb8(14, 40, 56));
  // Each ring is wider and fainter than the last, with alpha falling from 0.5 to 0.18.
  for (int i = 0; i < 5; ++i) {  // the splash rings
    Ellipse(cr, 70, 250, 20 + i * 12, 5 + i * 3);
    cairo_set_line_width(cr, 1.5);
    SetColour(cr, Colour{0.8, 0.95, 1, 0.5 - i * 0.08});
    cairo_stroke(cr);
  }
  cairo_save(cr);
  // From here to the restore, coordinates are relative to the middle of the fish, with the head at
  // negative x and the tail at positive x.
  cairo_translate(cr, 70, 170);
  // Y grows downwards, so a negative angle turns the fish anticlockwise: the tail swings up and
  // the head dips.
  cairo_rotate(cr, -0.6);
  Ellipse(cr, 0, 0, 40, 15);
  SetColour(cr, ink::kGold);
  cairo_fill(cr);
  Ellipse(cr, -4, 4, 32, 8);
  SetColour(cr, Rgb8(250, 220, 150));
  cairo_fill(cr);
  cairo_move_to(cr, 36, 0);
  cairo_line_to(cr, 58, -14);
  cairo_line_to(cr, 54, 0);
  cairo_line_to(cr, 58, 14);
  cairo_close_path(cr);
  SetColour(cr, Rgb8(200, 120, 50));
  cairo_fill(cr);
  cairo_arc(cr, -28, -3, 3, 0, 2 * kPi);
  SetColour(cr, Rgb8(20, 20, 20));
  cairo_fill(cr);
  // The drops below use canvas coordinates again, so the shift and turn must be undone first.
  cairo_restore(cr);
  for (int i = 0; i < 12; ++i) {  // drops
    cairo_arc(cr, 40 + 60 * Hash01(i, 0, 95), 200 + 50 * Hash01(i, 1, 95), 1.5, 0, 2 * kPi);
    SetColour(cr, Rgb8(220, 240, 250));
    cairo_fill(cr);
  }
}

void MoonlitLake(cairo_t* cr) {
  VerticalGradient(cr, 0, 0, 240, 190, Rgb8(14, 20, 46), Rgb8(40, 56, 96));
  // The stars come from Hash01 and so fall in the same places on every run. The moon is painted
  // later and covers any behind it.
  for (int i = 0; i < 40; ++i) {
    cairo_arc(cr, 240 * Hash01(i, 0, 97), 150 * Hash01(i, 1, 97), 0.8, 0, 2 * kPi);
    SetColour(cr, Rgb8(230, 230, 210));
    cairo_fill(cr);
  }
  cairo_arc(cr, 64, 70, 18, 0, 2 * kPi);
  SetColour(cr, Rgb8(246, 240, 206));
  cairo_fill(cr);
  cairo_move_to(cr, 0, 190);
  // The ridge swings between y 174 and 194, so in places it dips below the shoreline at 190; the
  // water painted next hides that part.
  for (int x = 0; x <= 240; x += 6) cairo_line_to(cr, x, 184 - 10 * std::sin(x * 0.03));
  cairo_line_to(cr, 240, 192);
  cairo_close_path(cr);
  SetColour(cr, Rgb8(16, 26, 36));
  cairo_fill(cr);
  VerticalGradient(cr, 0, 190, 240, 130, Rgb8(30, 46, 80), Rgb8(10, 16, 30));
  for (int i = 0; i < 12; ++i) FillRect(cr, 50 + 10 * Hash01(i, 2, 97), 196 + i * 9, 30 - i, 2, Rgb8(220, 214, 170));
  FillRect(cr, 92, 262, 4, 6, ink::kFloatRed);  // a float with its glow stick
  FillRect(cr, 92, 256, 4, 6, ink::kGlow);
}

void Background(Pack& pack, const std::string& file, void (*subject)(cairo_t*)) {
  Canvas canvas(240, 320);
  subject(canvas.cr());
  // Calm and darker behind the text on the right, eased in over most of the
  // width so that no edge of it shows.
  cairo_pattern_t* veil = cairo_pattern_create_linear(40, 0, 230, 0);
  for (int stop = 0; stop <= 8; ++stop) {
    const double t = stop / 8.0;
    cairo_pattern_add_color_stop_rgba(veil, t, 0.04, 0.06, 0.1, 0.55 * t * t * (3 - 2 * t));
  }
  cairo_set_source(canvas.cr(), veil);
  cairo_paint(canvas.cr());
  cairo_pattern_destroy(veil);
  pack.Image(file, ToOpaque16(canvas));
}

void Scroll(Pack& pack) {
  Canvas canvas(kScrollWidth, kScrollHeight);
  cairo_t* cr = canvas.cr();
  const Colour fill = ink::kCream, rim = Rgb8(20, 26, 40), heading = ink::kHighlight;
  struct Group {
    const char* heading;
    std::vector<const char*> lines;
  };
  const Group groups[] = {{"Tidewick", {"A day at the water"}},
                          {"Made by", {"the Tidewick team"}},
                          {"Pictures", {"drawn line by line", "by the Tidewick team"}},
                          {"Sounds and music", {"made note by note", "by the Tidewick team"}},
                          {"Game and library", {"the Tidewick team"}},
                          {"The fish", {"Cornet", "Crucian", "Carp"}},
                          {"The spots", {"the reservoir", "the lake", "the river", "the pond"}},
                          {"With thanks to", {"everyone who waits", "for a float to dip"}},
                          {"Thank you", {"for playing!"}}};
  // The baseline of the first heading is at 120, which leaves room for its letters below the empty
  // rows.
  double y = kScrollLeadIn + 40;
  for (const Group& group : groups) {
    OutlinedText(cr, group.heading, kScrollWidth / 2.0, y, {12, true, true}, heading, rim, 1.6, Align::kCentre);
    // The first line's baseline comes 17 below the heading's, and further lines follow 15 apart.
    double lineY = y + 2;
    for (const char* line : group.lines)
      OutlinedText(cr, line, kScrollWidth / 2.0, lineY += 15, {10, true, true}, fill, rim, 1.6, Align::kCentre);
    // The headings fall at 120, 183, 246 and so on to 744 for the last. With the scroll at rest at
    // y -570, that one stands at screen row 174. Adding or removing a line moves every later
    // group, so check the closing position and the scroll's height afterwards.
    y += kGroupGap + 15.0 * group.lines.size();
  }
  // Whatever the text leaves transparent becomes the key, and the soft edges of the rim turn hard
  // at half alpha.
  pack.Image("cdscr.shk", ToKeyed16(canvas, kKeyBlue));
}
}  // namespace

void DrawCredits(Pack& pack) {
  Background(pack, "cdbk1.shk", Sunset);
  Background(pack, "cdbk2.shk", LeapingFish);
  Background(pack, "cdbk3.shk", MoonlitLake);
  Scroll(pack);
}

}  // namespace assetgen
