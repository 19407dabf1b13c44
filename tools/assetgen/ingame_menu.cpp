// The in-game menu: the panel that slides in from the right (100 wide, key
// red), its lit items, and the bait and float backdrops drawn over it.
// Panel x = screen x - 140.
#include <cmath>

#include "draw.h"
#include "families.h"
#include "palettes.h"
#include "ui_parts.h"

namespace assetgen {

namespace {
constexpr int kPanelWidth = 100, kPanelHeight = 320;
constexpr int kShapedEdge = 8;  // key pixels further in would smear while the panel slides

struct Item {
  const char* label;
  int top;
};
constexpr Item kItems[] = {{"Bait", 38}, {"Float", 83}, {"Keep net", 127}, {"Options", 173}, {"Save", 219}};
// Every label starts after the icon slot at the row's left, where the game
// draws the chosen bait and float and the panel its own small pictures.
constexpr int kLabelX = 50, kSlotX = 36;

// The small pictures of the rows the game puts no icon on.
void RowIcon(cairo_t* cr, int item, double cy) {
  cairo_set_line_width(cr, 1.4);
  SetColour(cr, ink::kCream);
  if (item == 2) {  // a keep net: a hoop and its mesh bag
    Ellipse(cr, kSlotX, cy - 4, 6, 2);
    cairo_stroke(cr);
    cairo_move_to(cr, kSlotX - 6, cy - 4);
    cairo_curve_to(cr, kSlotX - 5, cy + 4, kSlotX + 5, cy + 4, kSlotX + 6, cy - 4);
    cairo_move_to(cr, kSlotX - 2, cy - 2);
    cairo_line_to(cr, kSlotX - 1, cy + 3);
    cairo_move_to(cr, kSlotX + 2, cy - 2);
    cairo_line_to(cr, kSlotX + 1, cy + 3);
    cairo_stroke(cr);
  } else if (item == 3) {  // a cog
    for (int tooth = 0; tooth < 8; ++tooth) {
      const double a = tooth * kPi / 4;
      cairo_move_to(cr, kSlotX + std::cos(a) * 4, cy + std::sin(a) * 4);
      cairo_line_to(cr, kSlotX + std::cos(a) * 7, cy + std::sin(a) * 7);
    }
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    cairo_arc(cr, kSlotX, cy, 4.5, 0, 2 * kPi);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  } else if (item == 4) {  // an arrow down into a tray
    cairo_move_to(cr, kSlotX, cy - 7);
    cairo_line_to(cr, kSlotX, cy + 1);
    cairo_move_to(cr, kSlotX - 4, cy - 3);
    cairo_line_to(cr, kSlotX, cy + 1);
    cairo_line_to(cr, kSlotX + 4, cy - 3);
    cairo_move_to(cr, kSlotX - 7, cy + 2);
    cairo_line_to(cr, kSlotX - 7, cy + 6);
    cairo_line_to(cr, kSlotX + 7, cy + 6);
    cairo_line_to(cr, kSlotX + 7, cy + 2);
    cairo_stroke(cr);
  }
}

void DrawPanel(Canvas& canvas, int litItem) {
  cairo_t* cr = canvas.cr();
  Panel(cr, kShapedEdge - 6, -8, kPanelWidth - kShapedEdge + 14, kPanelHeight + 16, 8);
  Grain(canvas, kShapedEdge, 0, kPanelWidth - kShapedEdge, kPanelHeight, 0.02, 51);
  Button(cr, 61, 0, 39, 20, false, ink::kPanelLight);
  Text(cr, "Close", 80, 14, {10, true}, ink::kCream, Align::kCentre);
  Text(cr, "Menu", 16, 15, {12, true}, ink::kHighlight);
  for (int i = 0; i < 5; ++i) {
    const bool lit = i == litItem;
    const bool saving = lit && i == 4;  // the lit Save item is shown while the file is written
    ItemRow(cr, 24, kItems[i].top, 70, 21, saving ? "Saving\u2026" : kItems[i].label, kLabelX, lit);
    RowIcon(cr, i, kItems[i].top + 10.5);
  }
  Button(cr, 61, 260, 39, 18, false, Rgb8(170, 84, 64));
  Text(cr, "Quit", 80, 273, {10, true}, ink::kCream, Align::kCentre);
  Text(cr, "Tidewick", 52, 306, {10, true}, Colour{1, 1, 1, 0.35}, Align::kCentre);
}

void BaitBackdrop(Pack& pack) {
  Canvas canvas(70, 160);
  cairo_t* cr = canvas.cr();
  Panel(cr, 0, 0, 70, 160, 5);
  // Rows match the tap bands; icons are drawn by the game at x 10, numbers at x 45.
  const int rows[4][2] = {{3, 29}, {31, 27}, {58, 35}, {93, 31}};
  const char* prices[4] = {"free", "4 pts", "5 pts", "7 pts"};
  for (int i = 0; i < 4; ++i) {
    RoundedRect(cr, 3, rows[i][0], 64, rows[i][1] - 1, 3);
    SetColour(cr, Rgb8(54, 104, 122));
    cairo_fill(cr);
    // A price tag in the band's upper right corner, clear of the icon and of the number below it.
    const double tagWidth = TextWidth(cr, prices[i], {7.5, true}) + 6;
    RoundedRect(cr, 66 - tagWidth, rows[i][0] + 2, tagWidth, 10, 3);
    SetColour(cr, ink::kHighlight);
    cairo_fill(cr);
    Text(cr, prices[i], 63, rows[i][0] + 10, {7.5, true}, ink::kInk, Align::kRight);
  }
  Text(cr, "casts", 45, 138, {8}, ink::kCream);
  Text(cr, "you can pay", 35, 148, {8}, ink::kCream, Align::kCentre);
  pack.Image("bgbait.shk", ToOpaque16(canvas));
}

void FloatBackdrop(Pack& pack) {
  Canvas canvas(70, 115);
  cairo_t* cr = canvas.cr();
  Panel(cr, 0, 0, 70, 115, 5);
  // The two floats are drawn by the game at x 20 and 40, rows 13..54.
  RoundedRect(cr, 16, 9, 18, 50, 3);
  RoundedRect(cr, 36, 9, 18, 50, 3);
  SetColour(cr, Rgb8(54, 104, 122));
  cairo_fill(cr);
  Text(cr, "day", 25, 72, {9, true}, ink::kCream, Align::kCentre);
  Text(cr, "night", 46, 84, {9, true}, ink::kHighlight, Align::kCentre);
  Text(cr, "Tap a float", 35, 104, {8}, ink::kCream, Align::kCentre);
  pack.Image("bgfloat.shk", ToOpaque16(canvas));
}
}  // namespace

void DrawInGameMenu(Pack& pack) {
  Canvas panel(kPanelWidth, kPanelHeight);
  DrawPanel(panel, -1);
  pack.Image("choice.shk", ToKeyed16(panel, kKeyRed));
  // The lit items are cut from the panel drawn lit, one pixel up and left of the row.
  const struct {
    const char* file;
    int item;
  } lit[] = {{"tbait.shk", 0}, {"tfloat.shk", 1}, {"tsave.shk", 4}};
  for (const auto& entry : lit) {
    Canvas litPanel(kPanelWidth, kPanelHeight);
    DrawPanel(litPanel, entry.item);
    pack.Image(entry.file, CropOpaque(litPanel, 23, kItems[entry.item].top - 1, 71, 22));
  }
  BaitBackdrop(pack);
  FloatBackdrop(pack);
}

}  // namespace assetgen
