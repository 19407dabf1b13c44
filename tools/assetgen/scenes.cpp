// The four fishing spots, 480 x 320, eight frames each in which only the water
// moves. Scene 0 is a reservoir under hills, 1 a lake with a jetty, 2 a river
// with rocks and 3 a reedy pond; the map places them accordingly.
// Shared rules: open water over columns 50..430 and rows 150..305, the angler's
// bank along the bottom rows, nothing important under the HUD at the top, and
// a few bright things (pale horizon, sparkles, lights) that survive the night.
#include <cmath>
#include <functional>
#include <string>

#include "draw.h"
#include "families.h"
#include "water.h"

namespace assetgen {

namespace {
constexpr int kWidth = 480, kHeight = 320;
constexpr int kBankTop = 306;

void Sky(cairo_t* cr, int horizon, int seed) {
  VerticalGradient(cr, 0, 0, kWidth, horizon, ink::kSkyHigh, ink::kSkyLow);
  VerticalGradient(cr, 0, horizon - 14, kWidth, 14, Colour{0.92, 0.95, 0.97, 0}, Rgb8(240, 244, 246));
  for (int i = 0; i < 5; ++i) {
    const double cx = 40 + 100 * i + 40 * Hash01(i, 1, seed), cy = 38 + 26 * Hash01(i, 2, seed);
    const double w = 26 + 22 * Hash01(i, 3, seed);
    for (int puff = 0; puff < 5; ++puff) {
      const double px = cx + (puff - 2) * w * 0.4, py = cy - std::sin(puff * kPi / 4) * 6;
      Ellipse(cr, px + 1, py + 3, w * 0.38, w * 0.22);
      SetColour(cr, Rgb8(206, 220, 232));
      cairo_fill(cr);
      Ellipse(cr, px, py, w * 0.36, w * 0.2);
      SetColour(cr, ink::kCloud);
      cairo_fill(cr);
    }
  }
}

void Ridge(cairo_t* cr, int baseline, double amplitude, double wavelength, double phase, Colour top, Colour bottom) {
  cairo_move_to(cr, 0, baseline + 40);
  for (int x = 0; x <= kWidth; x += 4) {
    const double y = baseline - amplitude * (0.6 + 0.4 * std::sin(x * 2 * kPi / wavelength + phase)) -
                     amplitude * 0.3 * std::sin(x * 2 * kPi / (wavelength * 0.43) + phase * 2);
    cairo_line_to(cr, x, y);
  }
  cairo_line_to(cr, kWidth, baseline + 40);
  cairo_close_path(cr);
  cairo_pattern_t* pattern = cairo_pattern_create_linear(0, baseline - amplitude * 1.3, 0, baseline);
  cairo_pattern_add_color_stop_rgb(pattern, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(pattern, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, pattern);
  cairo_fill(cr);
  cairo_pattern_destroy(pattern);
}

void Tree(cairo_t* cr, double x, double base, double size, bool conifer) {
  if (conifer) {
    for (int tier = 0; tier < 3; ++tier) {
      const double w = size * (0.55 - tier * 0.13), top = base - size * (0.45 + tier * 0.28);
      cairo_move_to(cr, x, top);
      cairo_line_to(cr, x + w, top + size * 0.42);
      cairo_line_to(cr, x - w, top + size * 0.42);
      cairo_close_path(cr);
      SetColour(cr, tier == 2 ? Mix(ink::kFoliage, ink::kGrassLight, 0.2) : ink::kFoliageDark);
      cairo_fill(cr);
    }
    return;
  }
  FillRect(cr, x - 1.5, base - size * 0.35, 3, size * 0.35, ink::kWoodDark);
  Ellipse(cr, x, base - size * 0.6, size * 0.38, size * 0.34);
  SetColour(cr, ink::kFoliageDark);
  cairo_fill(cr);
  Ellipse(cr, x - size * 0.08, base - size * 0.66, size * 0.26, size * 0.24);
  SetColour(cr, ink::kFoliage);
  cairo_fill(cr);
  Ellipse(cr, x - size * 0.14, base - size * 0.72, size * 0.12, size * 0.1);
  SetColour(cr, Mix(ink::kFoliage, ink::kGrassLight, 0.6));
  cairo_fill(cr);
}

void ReedClump(cairo_t* cr, double x, double base, double height, int seed) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 9; ++i) {
    const double sx = x + (Hash01(i, 1, seed) - 0.5) * 22, h = height * (0.6 + 0.4 * Hash01(i, 2, seed));
    const double lean = (Hash01(i, 3, seed) - 0.5) * 14;
    cairo_move_to(cr, sx, base);
    cairo_curve_to(cr, sx, base - h * 0.5, sx + lean * 0.5, base - h * 0.8, sx + lean, base - h);
    cairo_set_line_width(cr, 2);
    SetColour(cr, i % 3 == 0 ? ink::kReed : Mix(ink::kGrassDark, ink::kReed, 0.4));
    cairo_stroke(cr);
    if (i % 3 == 1) {  // a bulrush head
      Ellipse(cr, sx + lean * 0.75, base - h * 0.85, 2, 6);
      SetColour(cr, Rgb8(112, 70, 40));
      cairo_fill(cr);
    }
  }
}

void Rock(cairo_t* cr, double x, double y, double w, double h) {
  cairo_move_to(cr, x - w / 2, y);
  cairo_curve_to(cr, x - w / 2, y - h, x + w / 3, y - h * 1.1, x + w / 2, y);
  cairo_close_path(cr);
  SetColour(cr, ink::kRockDark);
  cairo_fill(cr);
  cairo_move_to(cr, x - w / 2 + 2, y - 1);
  cairo_curve_to(cr, x - w / 2 + 2, y - h + 2, x, y - h, x + w / 6, y - 2);
  cairo_close_path(cr);
  SetColour(cr, ink::kRock);
  cairo_fill(cr);
  Ellipse(cr, x - w / 5, y - h * 0.7, w / 7, h / 8);
  SetColour(cr, Rgb8(200, 198, 190));
  cairo_fill(cr);
}

// Scene 0: a reservoir under layered hills, its dam and lamps on the far left.
void ReservoirShore(cairo_t* cr) {
  Ridge(cr, 112, 52, 300, 0.4, Rgb8(150, 178, 190), ink::kHillFar);
  Ridge(cr, 118, 30, 210, 2.1, Rgb8(112, 156, 100), Rgb8(88, 136, 84));
  Ridge(cr, 124, 14, 150, 4.0, Rgb8(80, 128, 70), Rgb8(62, 110, 60));
  for (int i = 0; i < 26; ++i) Tree(cr, 170 + i * 12 + 5 * Hash01(i, 0, 3), 124 - 2 * Hash01(i, 1, 3), 12, i % 3 == 0);
  FillRect(cr, 0, 100, 150, 24, Rgb8(186, 184, 176));  // dam wall, lit face
  FillRect(cr, 0, 100, 150, 3, Rgb8(226, 224, 216));
  for (int x = 6; x < 150; x += 12) FillRect(cr, x, 104, 1, 20, Rgb8(150, 148, 140));
  FillRect(cr, 118, 78, 16, 24, Rgb8(200, 198, 190));  // intake tower
  FillRect(cr, 130, 78, 4, 24, Rgb8(150, 148, 142));
  FillRect(cr, 114, 74, 24, 5, Rgb8(120, 84, 70));
  for (int x = 10; x < 150; x += 22) FillRect(cr, x, 96, 2, 3, Rgb8(255, 244, 210));  // lamps
}

// Scene 1: a lake below snow-capped mountains, a cabin on the far shore.
void LakeShore(cairo_t* cr) {
  cairo_move_to(cr, 0, 120);
  const double peaks[][2] = {{0, 84}, {60, 50}, {110, 80}, {170, 40}, {240, 86}, {300, 56}, {360, 78}, {420, 46}, {480, 80}};
  for (const auto& p : peaks) cairo_line_to(cr, p[0], p[1]);
  cairo_line_to(cr, 480, 126);
  cairo_line_to(cr, 0, 126);
  cairo_close_path(cr);
  SetColour(cr, Rgb8(128, 150, 170));
  cairo_fill(cr);
  for (std::size_t i = 1; i + 1 < std::size(peaks); i += 2) {  // snow caps on the summits
    const double x = peaks[i][0], y = peaks[i][1];
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + 14, y + 12);
    cairo_line_to(cr, x + 4, y + 9);
    cairo_line_to(cr, x - 3, y + 13);
    cairo_line_to(cr, x - 12, y + 11);
    cairo_close_path(cr);
    SetColour(cr, Rgb8(246, 248, 250));
    cairo_fill(cr);
  }
  Ridge(cr, 126, 10, 120, 1.0, Rgb8(70, 110, 76), Rgb8(52, 92, 60));
  for (int i = 0; i < 40; ++i) Tree(cr, 6 + i * 12 + 4 * Hash01(i, 0, 5), 126, 16 + 8 * Hash01(i, 1, 5), true);
  FillRect(cr, 372, 108, 26, 16, Rgb8(168, 70, 50));  // cabin
  cairo_move_to(cr, 368, 109);
  cairo_line_to(cr, 385, 98);
  cairo_line_to(cr, 402, 109);
  cairo_close_path(cr);
  SetColour(cr, Rgb8(90, 60, 50));
  cairo_fill(cr);
  FillRect(cr, 377, 113, 5, 5, Rgb8(255, 228, 140));  // its lit windows
  FillRect(cr, 388, 113, 5, 5, Rgb8(255, 228, 140));
}

// Scene 2: a river; the far bank is near and wooded, rocks stand at the edges.
void RiverBank(cairo_t* cr) {
  Ridge(cr, 88, 20, 260, 0.8, Rgb8(130, 162, 160), Rgb8(116, 150, 146));
  for (int i = 0; i < 24; ++i) Tree(cr, i * 21 + 8 * Hash01(i, 0, 9), 104, 30 + 16 * Hash01(i, 1, 9), i % 4 == 1);
  cairo_move_to(cr, 0, 100);
  for (int x = 0; x <= kWidth; x += 8) cairo_line_to(cr, x, 98 + 4 * std::sin(x * 0.05));
  cairo_line_to(cr, kWidth, 112);
  cairo_line_to(cr, 0, 112);
  cairo_close_path(cr);
  SetColour(cr, ink::kEarth);
  cairo_fill(cr);
  FillRect(cr, 0, 108, kWidth, 4, Rgb8(176, 150, 104));  // pale gravel at the waterline
  for (int i = 0; i < 12; ++i) Rock(cr, 20 + i * 40 + 12 * Hash01(i, 2, 9), 112, 14 + 8 * Hash01(i, 3, 9), 8);
}

// Scene 3: a small pond ringed by reeds, a willow and a pale daytime moon.
void PondShore(cairo_t* cr) {
  cairo_arc(cr, 404, 50, 10, 0, 2 * kPi);
  SetColour(cr, Rgb8(246, 246, 240));
  cairo_fill(cr);
  cairo_arc(cr, 408, 47, 9, 0, 2 * kPi);
  SetColour(cr, Rgb8(200, 222, 238));
  cairo_fill(cr);
  Ridge(cr, 122, 18, 180, 2.5, Rgb8(92, 140, 86), Rgb8(72, 122, 70));
  for (int i = 0; i < 14; ++i) Tree(cr, 20 + i * 34 + 10 * Hash01(i, 0, 11), 122, 26 + 14 * Hash01(i, 1, 11), false);
  // The willow's trunk and drooping curtain on the right.
  FillRect(cr, 350, 70, 6, 52, ink::kWoodDark);
  cairo_set_line_width(cr, 1.5);
  for (int i = 0; i < 34; ++i) {
    const double x = 320 + i * 2.2;
    cairo_move_to(cr, 353, 64);
    cairo_curve_to(cr, x, 50, x + 4, 70, x + 2 + 3 * Hash01(i, 2, 11), 104 + 16 * Hash01(i, 3, 11));
    SetColour(cr, i % 2 ? Rgb8(120, 160, 70) : Rgb8(90, 134, 58));
    cairo_stroke(cr);
  }
  for (int i = 0; i < 30; ++i) ReedClump(cr, 8 + i * 16, 124, 12 + 6 * Hash01(i, 4, 11), 100 + i);
}

void LilyPads(cairo_t* cr) {
  const double pads[][3] = {{70, 260, 9}, {92, 270, 7}, {60, 282, 11}, {396, 178, 7}, {414, 190, 9}, {380, 196, 6}};
  for (const auto& pad : pads) {
    Ellipse(cr, pad[0], pad[1], pad[2], pad[2] * 0.4);
    SetColour(cr, Rgb8(70, 128, 58));
    cairo_fill(cr);
    Ellipse(cr, pad[0] - 1, pad[1] - 1, pad[2] * 0.8, pad[2] * 0.3);
    SetColour(cr, Rgb8(104, 160, 72));
    cairo_fill(cr);
  }
  for (const auto& flower : {pads[0], pads[4]}) {
    Ellipse(cr, flower[0] + 2, flower[1] - 3, 3.5, 2.5);
    SetColour(cr, Rgb8(255, 236, 244));
    cairo_fill(cr);
  }
}

void Jetty(cairo_t* cr) {
  // Planks from the left edge out to column 44, seen from the shore.
  for (int post = 0; post < 4; ++post) FillRect(cr, 8 + post * 11, 196 + post * 22, 4, 26, ink::kWoodDark);
  cairo_move_to(cr, 0, 180);
  cairo_line_to(cr, 30, 180);
  cairo_line_to(cr, 46, 270);
  cairo_line_to(cr, 0, 270);
  cairo_close_path(cr);
  SetColour(cr, ink::kWood);
  cairo_fill(cr);
  for (int plank = 0; plank < 14; ++plank) {
    const double y = 182 + plank * 6.5;
    FillRect(cr, 0, y, 30 + (y - 180) * 0.18, 1, ink::kWoodDark);
  }
  FillRect(cr, 0, 180, 32, 2, Rgb8(214, 178, 120));  // sunlit edge
}

void RiverRocks(cairo_t* cr, int frame) {
  const double rocks[][3] = {{24, 210, 26}, {452, 250, 30}, {440, 170, 18}, {30, 292, 22}};
  for (const auto& rock : rocks) {
    const double wobble = std::sin(2 * kPi * frame / kWaterFrames + rock[0]) * 2;
    Ellipse(cr, rock[0] + wobble, rock[1], rock[2] * 0.75 + 3, 4);
    SetColour(cr, Rgb8(242, 248, 250));
    cairo_fill(cr);
    Rock(cr, rock[0], rock[1], rock[2], rock[2] * 0.6);
  }
}

// The near bank under the angler, and the grass on both sides of the view.
void NearBank(cairo_t* cr, Colour soil, int seed) {
  cairo_move_to(cr, 0, kHeight);
  for (int x = 0; x <= kWidth; x += 6)
    cairo_line_to(cr, x, kBankTop + 2 * Hash01(x, 0, seed) + (x < 50 || x > 430 ? -6 : 0));
  cairo_line_to(cr, kWidth, kHeight);
  cairo_close_path(cr);
  SetColour(cr, soil);
  cairo_fill(cr);
  for (int x = 0; x < kWidth; x += 3) {
    const double h = 3 + 5 * Hash01(x, 1, seed);
    const double base = kBankTop + 3 + (x < 50 || x > 430 ? -6 : 0);
    cairo_move_to(cr, x, base);
    cairo_line_to(cr, x + 1 + Hash01(x, 2, seed), base - h);
    cairo_set_line_width(cr, 1.2);
    SetColour(cr, Hash01(x, 3, seed) > 0.5 ? ink::kGrassLight : ink::kGrass);
    cairo_stroke(cr);
  }
  for (int i = 0; i < 30; ++i) {
    Ellipse(cr, Hash01(i, 4, seed) * kWidth, kBankTop + 6 + 10 * Hash01(i, 5, seed), 2.5, 1.5);
    SetColour(cr, Rgb8(170, 158, 136));
    cairo_fill(cr);
  }
}

struct SceneDesign {
  WaterStyle water;
  std::function<void(cairo_t*)> shore;
  std::function<void(cairo_t*, int)> foreground;
};

void DrawScene(Pack& pack, int scene, const SceneDesign& design) {
  Canvas land(kWidth, kHeight);
  Sky(land.cr(), design.water.horizon, scene);
  design.shore(land.cr());
  for (int frame = 0; frame < kWaterFrames; ++frame) {
    Canvas picture(kWidth, kHeight);
    picture.Paste(land, 0, 0, kWidth, kHeight, 0, 0);
    PaintWater(picture, land, design.water, frame);
    design.foreground(picture.cr(), frame);
    pack.Picture("bg" + std::to_string(scene) + std::to_string(frame) + ".shj", picture);
  }
}
}  // namespace

void DrawScenes(Pack& pack) {
  const Colour soil = ink::kEarth;
  DrawScene(pack, 0,
            {{124, Rgb8(196, 220, 230), Rgb8(62, 116, 140), 0.5, 0, 21, 110}, ReservoirShore,
             [soil](cairo_t* cr, int) { NearBank(cr, soil, 1); }});
  DrawScene(pack, 1,
            {{126, Rgb8(190, 216, 230), Rgb8(54, 106, 134), 0.6, 0, 22, 140}, LakeShore,
             [soil](cairo_t* cr, int) {
               Jetty(cr);
               NearBank(cr, soil, 2);
             }});
  DrawScene(pack, 2,
            {{112, Rgb8(186, 212, 214), Rgb8(66, 120, 130), 0.35, 1, 23, 120}, RiverBank,
             [](cairo_t* cr, int frame) {
               RiverRocks(cr, frame);
               NearBank(cr, Rgb8(150, 132, 104), 3);
             }});
  DrawScene(pack, 3,
            {{124, Rgb8(190, 214, 206), Rgb8(60, 112, 112), 0.55, 0, 24, 400}, PondShore,
             [soil](cairo_t* cr, int) {
               LilyPads(cr);
               ReedClump(cr, 18, 312, 120, 77);
               ReedClump(cr, 34, 314, 90, 78);
               ReedClump(cr, 456, 312, 110, 79);
               NearBank(cr, soil, 4);
             }});
}

}  // namespace assetgen
