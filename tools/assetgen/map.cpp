// The map of the four spots (three frames in which only the water moves), its
// headings, marker, control panel and back button.
// Spot 1 is the reservoir under the hills, spot 2 the reedy pond, spot 3 the
// river and spot 4 the lake with the jetty, as in the scenes they open.
#include <cmath>
#include <string>

#include "draw.h"
#include "families.h"
#include "palettes.h"
#include "ui_parts.h"

namespace assetgen {

namespace {
constexpr int kWidth = 240, kHeight = 320;
constexpr Colour kMapWater = Rgb8(84, 150, 188);

void WaterShapes(cairo_t* cr) {
  Ellipse(cr, 58, 100, 30, 17);    // reservoir, spot 1 at (41, 85)
  Ellipse(cr, 78, 143, 17, 13);    // pond, spot 2 at (62, 128)
  Ellipse(cr, 206, 112, 32, 24);   // lake, spot 4 at (194, 108)
  // River from the lake down past spot 3 at (205, 189) and off the bottom edge.
  cairo_move_to(cr, 196, 130);
  cairo_curve_to(cr, 190, 170, 232, 180, 214, 230);
  cairo_curve_to(cr, 204, 262, 230, 290, 224, 322);
  cairo_line_to(cr, 244, 322);
  cairo_curve_to(cr, 248, 290, 224, 262, 234, 230);
  cairo_curve_to(cr, 250, 180, 214, 166, 222, 130);
  cairo_close_path(cr);
  // A stream from the reservoir's dam down to the pond.
  cairo_move_to(cr, 56, 114);
  cairo_curve_to(cr, 52, 124, 70, 124, 72, 132);
  cairo_line_to(cr, 78, 132);
  cairo_curve_to(cr, 76, 122, 60, 120, 62, 114);
  cairo_close_path(cr);
}

void Land(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  VerticalGradient(cr, 0, 0, kWidth, kHeight, Rgb8(150, 186, 104), Rgb8(112, 158, 84));
  for (int i = 0; i < 5; ++i) {  // hills in the upper left, lit from the left
    const double x = 12 + i * 24, y = 58 - (i % 2) * 10;
    cairo_move_to(cr, x - 26, y + 16);
    cairo_curve_to(cr, x - 12, y - 22, x + 12, y - 22, x + 26, y + 16);
    cairo_close_path(cr);
    SetColour(cr, Rgb8(120, 140, 84));
    cairo_fill(cr);
    cairo_move_to(cr, x - 22, y + 14);
    cairo_curve_to(cr, x - 12, y - 16, x - 2, y - 18, x + 2, y + 14);
    cairo_close_path(cr);
    SetColour(cr, Rgb8(156, 170, 104));
    cairo_fill(cr);
  }
  for (int i = 0; i < 40; ++i) {  // woods
    const double x = 100 + 130 * Hash01(i, 0, 90), y = 40 + 220 * Hash01(i, 1, 90);
    if ((x > 160 && y > 80 && y < 300) || (x < 130 && y > 70 && y < 170)) continue;
    cairo_arc(cr, x + 1, y + 1, 6, 0, 2 * kPi);
    SetColour(cr, ink::kFoliageDark);
    cairo_fill(cr);
    cairo_arc(cr, x, y, 5, 0, 2 * kPi);
    SetColour(cr, ink::kFoliage);
    cairo_fill(cr);
  }
  // A path linking the four spots.
  cairo_move_to(cr, 30, 300);
  cairo_curve_to(cr, 40, 220, 110, 200, 100, 150);
  cairo_curve_to(cr, 96, 120, 150, 90, 170, 140);
  cairo_curve_to(cr, 180, 170, 170, 200, 196, 204);
  const double dashes[] = {3, 3};
  cairo_set_dash(cr, dashes, 2, 0);
  cairo_set_line_width(cr, 2);
  SetColour(cr, Rgb8(214, 190, 140));
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  WaterShapes(cr);
  SetColour(cr, Rgb8(226, 210, 160));  // sandy shores
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

void Details(cairo_t* cr) {
  FillRect(cr, 36, 114, 40, 4, Rgb8(196, 194, 186));  // the dam
  FillRect(cr, 36, 114, 40, 1, Rgb8(236, 234, 226));
  for (int i = 0; i < 8; ++i) {  // reeds round the pond
    const double angle = i * kPi / 4 + 0.3, x = 78 + std::cos(angle) * 19, y = 143 + std::sin(angle) * 15;
    for (int blade = -1; blade <= 1; ++blade) {
      cairo_move_to(cr, x + blade * 2, y + 3);
      cairo_line_to(cr, x + blade * 3, y - 4);
    }
  }
  cairo_set_line_width(cr, 1.2);
  SetColour(cr, Rgb8(92, 120, 52));
  cairo_stroke(cr);
  FillRect(cr, 176, 100, 14, 3, ink::kWood);  // the jetty on the lake
  FillRect(cr, 176, 103, 14, 1, ink::kWoodDark);
  FillRect(cr, 226, 94, 8, 6, Rgb8(176, 70, 50));  // cabin
  for (const auto& rock : {std::pair{218.0, 186.0}, std::pair{211.0, 214.0}, std::pair{226.0, 200.0}}) {
    Ellipse(cr, rock.first, rock.second, 3, 2);
    SetColour(cr, ink::kRock);
    cairo_fill(cr);
  }
}

void MapFrame(Pack& pack, const Canvas& land, int frame, const std::string& file) {
  Canvas water(kWidth, kHeight);  // where the water is, with soft shore edges
  WaterShapes(water.cr());
  SetColour(water.cr(), Rgb8(255, 255, 255));
  cairo_fill(water.cr());
  Canvas picture(kWidth, kHeight);
  picture.Paste(land, 0, 0, kWidth, kHeight, 0, 0);
  const double phase = frame * 1.1;  // frame 2 is the extreme of the movement
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const double cover = water.At(x, y).a / 255.0;
      if (cover == 0) continue;
      const double wave = std::sin((x + y * 0.6) * 0.42 + phase + std::sin(y * 0.3) * 1.5);
      Colour colour = Shade(kMapWater, 1.0 + 0.06 * wave);
      if (wave > 0.96) colour = Mix(colour, ink::kGlint, 0.35);
      const Canvas::Pixel under = picture.At(x, y);
      colour = Mix(Rgb8(under.r, under.g, under.b), colour, cover);
      auto c = [](double v) { return static_cast<std::uint8_t>(std::lround(std::fmin(1, std::fmax(0, v)) * 255)); };
      picture.Set(x, y, {c(colour.r), c(colour.g), c(colour.b), 255});
    }
  Details(picture.cr());
  pack.Image(file, ToOpaque16(picture));
}

void Heading(Pack& pack, const std::string& file, const char* text) {
  Canvas canvas(124, 22);  // an opaque plate: brightening would show any key
  cairo_t* cr = canvas.cr();
  FillRect(cr, 0, 0, 124, 22, ink::kOutline);
  FillRect(cr, 1, 1, 122, 20, ink::kCream);
  FillRect(cr, 1, 19, 122, 2, Rgb8(214, 196, 150));
  Text(cr, text, 62, 15, {10, true, true}, ink::kInk, Align::kCentre);
  pack.Image(file, ToOpaque16(canvas));
}

void Marker(Pack& pack) {
  Canvas canvas(30, 28);
  cairo_t* cr = canvas.cr();
  FillRect(cr, 14, 3, 2, 20, ink::kOutline);  // a flag on a buoy
  cairo_move_to(cr, 16, 3);
  cairo_line_to(cr, 27, 7);
  cairo_line_to(cr, 16, 11);
  cairo_close_path(cr);
  SetColour(cr, ink::kFloatRed);
  cairo_fill_preserve(cr);
  SetColour(cr, ink::kOutline);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  Ellipse(cr, 15, 22, 8, 5);
  SetColour(cr, ink::kOutline);
  cairo_fill(cr);
  Ellipse(cr, 15, 21.5, 7, 4);
  SetColour(cr, ink::kCream);
  cairo_fill(cr);
  FillRect(cr, 8, 20, 14, 2, ink::kFloatRed);
  pack.Image("mark.shk", ToKeyed16(canvas, kKeyBlue));
}

void SlotIcon(cairo_t* cr, int slot, double cx, double cy) {
  if (slot == 3) {  // midnight: a crescent moon
    cairo_arc(cr, cx, cy, 8, 0, 2 * kPi);
    SetColour(cr, Rgb8(244, 236, 170));
    cairo_fill(cr);
    cairo_arc(cr, cx + 4, cy - 3, 7, 0, 2 * kPi);
    SetColour(cr, Rgb8(30, 44, 84));
    cairo_fill(cr);
    return;
  }
  const double lift = slot == 1 ? -4 : 4;  // morning and evening suns sit low
  for (int ray = 0; ray < 8; ++ray) {
    const double a = ray * kPi / 4;
    cairo_move_to(cr, cx + std::cos(a) * 8, cy + lift + std::sin(a) * 8);
    cairo_line_to(cr, cx + std::cos(a) * 11, cy + lift + std::sin(a) * 11);
  }
  cairo_set_line_width(cr, 1.5);
  SetColour(cr, slot == 2 ? Rgb8(250, 140, 60) : ink::kHighlight);
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy + lift, 6, 0, 2 * kPi);
  cairo_fill(cr);
  if (slot != 1) FillRect(cr, cx - 12, cy + 8, 24, 4, Rgb8(70, 120, 150));  // horizon water
}

void ControlPanel(Pack& pack, const std::string& file, bool pressed) {
  Canvas canvas(107, 80);
  cairo_t* cr = canvas.cr();
  RoundedRect(cr, 0, 0, 110, 83, 7);
  SetColour(cr, ink::kOutline);
  cairo_fill(cr);
  RoundedRect(cr, 1, 1, 108, 81, 6);
  SetColour(cr, ink::kPanel);
  cairo_fill(cr);
  Text(cr, "When?", 14.5, 16, {8, true}, ink::kCream, Align::kCentre);
  cairo_arc(cr, 14.5, 30, 9, 0, 2 * kPi);  // a small clock as decoration
  SetColour(cr, ink::kCream);
  cairo_fill(cr);
  cairo_move_to(cr, 14.5, 30);
  cairo_line_to(cr, 14.5, 24);
  cairo_move_to(cr, 14.5, 30);
  cairo_line_to(cr, 19, 31);
  cairo_set_line_width(cr, 1.5);
  SetColour(cr, ink::kInk);
  cairo_stroke(cr);
  // Time slots 1..4: (29, 0), (29, 38), (65, 37), (65, 0) with their sizes.
  const double slots[4][4] = {{29, 0, 36, 38}, {29, 38, 36, 39}, {65, 37, 40, 39}, {65, 0, 40, 38}};
  const Colour faces[4] = {Rgb8(110, 170, 200), Rgb8(120, 180, 220), Rgb8(190, 120, 100), Rgb8(40, 60, 110)};
  for (int i = 0; i < 4; ++i) {
    // The chosen slot keeps its own colours and gains a bright frame, so that midnight stays midnight.
    Button(cr, slots[i][0] + 1, slots[i][1] + 1, slots[i][2] - 2, slots[i][3] - 2, false, faces[i]);
    SlotIcon(cr, i, slots[i][0] + slots[i][2] / 2, slots[i][1] + slots[i][3] / 2 - 2);
    if (pressed) {
      RoundedRect(cr, slots[i][0] + 2.5, slots[i][1] + 2.5, slots[i][2] - 5, slots[i][3] - 5, 3);
      cairo_set_line_width(cr, 2.5);
      SetColour(cr, ink::kHighlight);
      cairo_stroke(cr);
    }
  }
  Button(cr, 1, 50, 27, 27, pressed, Rgb8(86, 150, 80));
  Text(cr, "Go", 14.5, 68, {11, true}, ink::kCream, Align::kCentre);
  pack.Image(file, ToKeyed16(canvas, kKeyBlue));
}

void BackButton(Pack& pack, const std::string& file, bool pressed) {
  Canvas canvas(43, 14);
  Button(canvas.cr(), 0, 0, 43, 14, pressed, ink::kPanelLight);
  Text(canvas.cr(), "Back", 21.5, 11, {9, true}, ink::kCream, Align::kCentre);
  pack.Image(file, ToKeyed16(canvas, kKeyBlue));
}
}  // namespace

void DrawMap(Pack& pack) {
  Canvas land(kWidth, kHeight);
  Land(land);
  const char* frames[3] = {"msa01.shk", "msa02.shk", "msa03.shk"};
  for (int frame = 0; frame < 3; ++frame) MapFrame(pack, land, frame, frames[frame]);
  Heading(pack, "snwg.shk", "New outing");
  Heading(pack, "sldg.shk", "Continue saved outing");
  Marker(pack);
  ControlPanel(pack, "mwcu.shk", false);
  ControlPanel(pack, "mwcd.shk", true);
  BackButton(pack, "mbtnmu.shk", false);
  BackButton(pack, "mbtnmd.shk", true);
}

}  // namespace assetgen
