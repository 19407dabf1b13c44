// The in-game menu: the panel that slides in from the right (100 wide, key
// red), its lit items, and the bait and float backdrops drawn over it.
// Panel x = screen x - 140.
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
  int labelX;
};
constexpr Item kItems[] = {{"Bait", 38, 52}, {"Float", 83, 46}, {"Keep net", 127, 30}, {"Options", 173, 30},
                           {"Save", 219, 30}};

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
    ItemRow(cr, 24, kItems[i].top, 70, 21, saving ? "Saving\u2026" : kItems[i].label, kItems[i].labelX, lit);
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
