// The four fishing spots, 480 x 320, eight frames each in which only the water
// moves. Scene 0 is a reservoir below its dam, 1 a lake with a jetty and a
// cabin, 2 a river under a stone bridge and 3 a pond of lilies under a willow;
// the map places them accordingly. Each keeps its landmark inside the resting
// view (columns 120..359), its own water and its own bank.
// Shared rules: open water over columns 50..430 and rows 150..305, calm where
// casts land, the angler's bank along the bottom rows, nothing important under
// the HUD at the top. At night only what is drawn near full brightness stays:
// the blue of sky and water, the pale lower sky, the moon and its path, lamps.
#include <cmath>
#include <functional>
#include <string>

#include "families.h"
#include "scenery.h"
#include "water.h"

namespace assetgen {

namespace {
constexpr int kBankTop = 306;
constexpr double kLoop = 2 * kPi / kWaterFrames;

// Scene 0: a reservoir under layered hills; the dam crosses the far end with
// lamps on its crest, the intake tower lit, water pouring from its spillway.
void ReservoirShore(cairo_t* cr) {
  Ridge(cr, 112, 52, 300, 0.4, Rgb8(150, 178, 190), ink::kHillFar);
  Ridge(cr, 118, 30, 210, 2.1, Rgb8(112, 156, 100), Rgb8(88, 136, 84));
  Ridge(cr, 124, 14, 150, 4.0, Rgb8(80, 128, 70), Rgb8(62, 110, 60));
  for (int i = 0; i < 14; ++i) Tree(cr, 272 + i * 14 + 5 * Hash01(i, 0, 3), 124 - 2 * Hash01(i, 1, 3), 13, i % 3 == 0);
  FillRect(cr, 60, 98, 196, 26, Rgb8(188, 186, 178));  // the wall, its lit face
  FillRect(cr, 60, 98, 196, 3, Rgb8(232, 230, 222));
  for (int x = 66; x < 256; x += 12) FillRect(cr, x, 102, 1, 22, Rgb8(152, 150, 142));
  FillRect(cr, 124, 101, 22, 23, Rgb8(232, 240, 246));  // the spillway's falling sheet
  for (int x = 126; x < 146; x += 4) FillRect(cr, x, 103, 1, 20, Rgb8(196, 214, 226));
  FillRect(cr, 214, 64, 20, 36, Rgb8(204, 202, 194));  // intake tower
  FillRect(cr, 229, 64, 5, 36, Rgb8(150, 148, 142));
  FillRect(cr, 210, 59, 28, 6, Rgb8(124, 86, 70));
  Light(cr, 219, 72, 5, 7);
  Light(cr, 219, 86, 5, 7);
  for (int x = 68; x < 256; x += 20) Light(cr, x, 93, 2, 3);  // lamps on the crest
}

// Foam at the spillway's foot and rings spreading from it across the water.
void ReservoirOutflow(cairo_t* cr, int frame) {
  for (int i = 0; i < 7; ++i) {
    Ellipse(cr, 127 + i * 3 + 2 * std::sin(kLoop * frame + i), 126 + (i % 2), 5, 2.5);
    SetColour(cr, Rgb8(246, 250, 252));
    cairo_fill(cr);
  }
  cairo_set_line_width(cr, 1.2);
  for (int ring = 0; ring < 4; ++ring) {
    const double grow = (ring + frame / double(kWaterFrames)) / 4.0;  // each ring takes the next one's place
    const double rx = 16 + 84 * grow;
    cairo_save(cr);
    cairo_translate(cr, 135, 127);
    cairo_scale(cr, 1, 0.22);
    cairo_arc(cr, 0, 0, rx, 0.05 * kPi, 0.95 * kPi);
    cairo_restore(cr);
    SetColour(cr, Colour{0.94, 0.97, 1.0, 0.6 * (1 - grow)});
    cairo_stroke(cr);
  }
}

// A bank of pale concrete blocks laid against the reservoir's edge.
void Riprap(cairo_t* cr) {
  BankCorners(cr, Rgb8(244, 242, 234), Rgb8(150, 148, 140), kBankTop, 31);
  FillRect(cr, 0, kBankTop - 4, kSceneWidth, 18, Rgb8(120, 118, 110));
  for (int row = 0; row < 3; ++row)
    for (int i = 0; i < 36; ++i) {
      const double x = i * 14 + (row % 2) * 7 + 3 * Hash01(i, row, 31), y = kBankTop - 4 + row * 6;
      RoundedRect(cr, x, y, 12, 6, 2);
      SetColour(cr, Mix(Rgb8(230, 228, 220), Rgb8(240, 238, 230), Hash01(i, row + 5, 31)));
      cairo_fill(cr);
      FillRect(cr, x + 2, y + 1, 6, 1, Rgb8(244, 244, 238));  // moonlit top edges
    }
  FillRect(cr, 0, kBankTop + 14, kSceneWidth, kSceneHeight - kBankTop - 14, Rgb8(238, 236, 228));
}

// Scene 1: a lake below snow-capped mountains, a cabin with lit windows on the far shore.
void LakeShore(cairo_t* cr) {
  cairo_move_to(cr, 0, 120);
  const double peaks[][2] = {{0, 84}, {60, 50}, {110, 80}, {170, 46}, {240, 86}, {300, 52}, {360, 78}, {420, 46}, {480, 80}};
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
  for (int i = 0; i < 40; ++i)
    if (i < 22 || i > 27) Tree(cr, 6 + i * 12 + 4 * Hash01(i, 0, 5), 126, 16 + 8 * Hash01(i, 1, 5), true);
  FillRect(cr, 286, 104, 34, 20, Rgb8(168, 70, 50));  // the cabin in its clearing
  cairo_move_to(cr, 281, 105);
  cairo_line_to(cr, 303, 92);
  cairo_line_to(cr, 325, 105);
  cairo_close_path(cr);
  SetColour(cr, Rgb8(90, 60, 50));
  cairo_fill(cr);
  FillRect(cr, 311, 90, 4, 9, Rgb8(90, 60, 50));
  FillRect(cr, 299, 113, 8, 11, Rgb8(96, 56, 40));
  Light(cr, 290, 110, 6, 6);
  Light(cr, 311, 110, 6, 6);
}

// A wooden jetty reaching out from the near bank, left of where casts land,
// with a lantern on its end post.
void Jetty(cairo_t* cr) {
  const double nearLeft = 118, nearRight = 178, farLeft = 140, farRight = 164, farY = 196;
  for (int post = 0; post < 5; ++post) {
    const double t = post / 4.0, y = farY + (kBankTop - farY) * t;
    const double left = farLeft + (nearLeft - farLeft) * t, right = farRight + (nearRight - farRight) * t;
    const double w = 3 + 3 * t, drop = 8 + 10 * t;
    FillRect(cr, left, y, w, drop, ink::kWoodDark);
    FillRect(cr, right - w, y, w, drop, ink::kWoodDark);
  }
  cairo_move_to(cr, farLeft, farY);
  cairo_line_to(cr, farRight, farY);
  cairo_line_to(cr, nearRight, kBankTop);
  cairo_line_to(cr, nearLeft, kBankTop);
  cairo_close_path(cr);
  SetColour(cr, ink::kWood);
  cairo_fill(cr);
  for (double y = farY + 3; y < kBankTop; y += 3 + (y - farY) * 0.05) {
    const double t = (y - farY) / (kBankTop - farY);
    FillRect(cr, farLeft + (nearLeft - farLeft) * t, y, farRight - farLeft + (nearRight - nearLeft - farRight + farLeft) * t, 1,
             ink::kWoodDark);
  }
  cairo_move_to(cr, farLeft, farY);
  cairo_line_to(cr, nearLeft, kBankTop);
  cairo_set_line_width(cr, 1.5);
  SetColour(cr, Rgb8(226, 196, 140));  // the lit edge
  cairo_stroke(cr);
  // The lantern stands at the jetty's foot, below the water the float reaches.
  FillRect(cr, nearRight + 3, kBankTop + 6, 2, 10, ink::kWoodDark);
  Light(cr, nearRight + 1, kBankTop + 1, 6, 5);
}

// A pale sandy beach with pebbles and a darker line of wet sand.
void Beach(cairo_t* cr) {
  BankCorners(cr, Rgb8(248, 240, 216), Rgb8(196, 178, 140), kBankTop, 2);
  cairo_move_to(cr, 0, kSceneHeight);
  for (int x = 0; x <= kSceneWidth; x += 8) cairo_line_to(cr, x, kBankTop + 1.5 * std::sin(x * 0.07));
  cairo_line_to(cr, kSceneWidth, kSceneHeight);
  cairo_close_path(cr);
  SetColour(cr, Rgb8(246, 238, 212));
  cairo_fill(cr);
  FillRect(cr, 0, kBankTop + 1, kSceneWidth, 2, Rgb8(196, 178, 140));
  for (int i = 0; i < 60; ++i) {
    Ellipse(cr, Hash01(i, 4, 2) * kSceneWidth, kBankTop + 5 + 12 * Hash01(i, 5, 2), 1.5 + Hash01(i, 6, 2), 1);
    SetColour(cr, Hash01(i, 7, 2) > 0.5 ? Rgb8(150, 130, 104) : Rgb8(246, 238, 214));
    cairo_fill(cr);
  }
}

// Scene 2: a river; the far bank is near and wooded, a stone bridge spans it.
void RiverBank(cairo_t* cr) {
  Ridge(cr, 88, 20, 260, 0.8, Rgb8(130, 162, 160), Rgb8(116, 150, 146));
  for (int i = 0; i < 24; ++i) Tree(cr, i * 21 + 8 * Hash01(i, 0, 9), 104, 30 + 16 * Hash01(i, 1, 9), i % 4 == 1);
  cairo_move_to(cr, 0, 100);
  for (int x = 0; x <= kSceneWidth; x += 8) cairo_line_to(cr, x, 98 + 4 * std::sin(x * 0.05));
  cairo_line_to(cr, kSceneWidth, 112);
  cairo_line_to(cr, 0, 112);
  cairo_close_path(cr);
  SetColour(cr, ink::kEarth);
  cairo_fill(cr);
  FillRect(cr, 0, 108, kSceneWidth, 4, Rgb8(176, 150, 104));  // pale gravel at the waterline
  // The bridge: a deck on three arches, its stones lit from the left.
  const double left = 150, right = 350, deck = 74;
  cairo_rectangle(cr, left, deck, right - left, 112 - deck);
  for (int arch = 0; arch < 3; ++arch) {
    const double cx = left + 36 + arch * 64;
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, 104, 24, 0, kPi);
    cairo_line_to(cr, cx - 24, 112);
    cairo_line_to(cr, cx + 24, 112);
    cairo_close_path(cr);
  }
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  SetColour(cr, Rgb8(170, 160, 142));
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  for (int course = 0; course < 4; ++course) FillRect(cr, left, deck + 5 + course * 8, right - left, 1, Rgb8(136, 126, 112));
  FillRect(cr, left - 4, deck - 6, right - left + 8, 6, Rgb8(196, 188, 170));  // parapet
  FillRect(cr, left - 4, deck - 6, right - left + 8, 1, Rgb8(236, 232, 220));
  for (double x = left + 10; x < right; x += 40) {
    FillRect(cr, x, deck - 16, 2, 10, Rgb8(60, 60, 64));
    Light(cr, x - 2, deck - 20, 6, 5);
  }
  for (int i = 0; i < 12; ++i) Rock(cr, 20 + i * 40 + 12 * Hash01(i, 2, 9), 112, 14 + 8 * Hash01(i, 3, 9), 8);
}

// The current: pale streaks drifting downstream (to the right) and foam
// piling up on the upstream side of the rocks.
void RiverCurrent(cairo_t* cr, int frame) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 220; ++i) {
    const double y = 118 + 186 * Hash01(i, 1, 61);
    const double depth = (y - 112) / 208, length = 10 + 40 * depth;
    const double speed = (1 + 2 * depth) * 60;  // a whole number of scene widths per loop when wrapped
    const double x = std::fmod(kSceneWidth * Hash01(i, 2, 61) + speed * frame, kSceneWidth + 60) - 30;
    const int row = static_cast<int>(y);
    if (Calmness(static_cast<int>(x), row) > 0 || Calmness(static_cast<int>(x + length / 2), row) > 0 ||
        Calmness(static_cast<int>(x + length), row) > 0)
      continue;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + length, y + 0.5);
    cairo_set_line_width(cr, 1 + 1.5 * depth);
    SetColour(cr, Colour{0.92, 0.96, 1.0, 0.6 + 0.4 * Hash01(i, 3, 61)});
    cairo_stroke(cr);
  }
  const double rocks[][3] = {{140, 196, 26}, {350, 176, 20}, {132, 286, 24}, {440, 240, 30}, {30, 262, 22}};
  for (const auto& rock : rocks) {
    const double wobble = std::sin(kLoop * frame + rock[0]) * 2;
    Ellipse(cr, rock[0] - rock[2] * 0.35 + wobble, rock[1] - 1, rock[2] * 0.55, 4);
    SetColour(cr, Rgb8(246, 250, 252));
    cairo_fill(cr);
    for (int k = 0; k < 3; ++k) {  // the wake trailing downstream
      const double x = rock[0] + rock[2] * (0.6 + 0.5 * k) + std::fmod(frame * 3.0 + k * 8, 24);
      if (Calmness(static_cast<int>(x + 10), static_cast<int>(rock[1])) > 0) continue;
      FillRect(cr, x, rock[1] - 2 + k % 2 * 3, 6 + k * 2, 1.5, Rgb8(236, 244, 250));
    }
    Rock(cr, rock[0], rock[1], rock[2], rock[2] * 0.6);
  }
}

// A gravel bar of round pebbles, pale and washed.
void GravelBank(cairo_t* cr) {
  BankCorners(cr, Rgb8(240, 236, 222), Rgb8(140, 128, 108), kBankTop, 71);
  FillRect(cr, 0, kBankTop - 2, kSceneWidth, kSceneHeight - kBankTop + 2, Rgb8(238, 232, 218));
  for (int i = 0; i < 260; ++i) {
    const double x = Hash01(i, 1, 71) * kSceneWidth, y = kBankTop - 2 + 16 * Hash01(i, 2, 71);
    const double r = 1.5 + 2 * Hash01(i, 3, 71);
    Ellipse(cr, x, y, r * 1.3, r);
    SetColour(cr, Mix(Rgb8(150, 140, 124), Rgb8(242, 238, 226), Hash01(i, 4, 71)));
    cairo_fill(cr);
    FillRect(cr, x - r * 0.6, y - r * 0.7, r * 0.8, 1, Rgb8(222, 216, 200));
  }
}

// Scene 3: a small pond ringed by reeds, a willow on the far shore.
void PondShore(cairo_t* cr) {
  Ridge(cr, 122, 18, 180, 2.5, Rgb8(92, 140, 86), Rgb8(72, 122, 70));
  for (int i = 0; i < 14; ++i) Tree(cr, 20 + i * 34 + 10 * Hash01(i, 0, 11), 122, 26 + 14 * Hash01(i, 1, 11), false);
  FillRect(cr, 318, 62, 7, 60, ink::kWoodDark);  // the willow's trunk and drooping curtain
  cairo_set_line_width(cr, 1.5);
  for (int i = 0; i < 44; ++i) {
    const double x = 276 + i * 2.2;
    cairo_move_to(cr, 321, 56);
    cairo_curve_to(cr, x, 40, x + 4, 64, x + 2 + 3 * Hash01(i, 2, 11), 100 + 18 * Hash01(i, 3, 11));
    SetColour(cr, i % 3 == 0 ? Rgb8(150, 186, 84) : i % 3 == 1 ? Rgb8(120, 160, 70) : Rgb8(90, 134, 58));
    cairo_stroke(cr);
  }
  for (int i = 0; i < 30; ++i) ReedClump(cr, 8 + i * 16, 124, 12 + 6 * Hash01(i, 4, 11), 100 + i);
}

// Lily pads around the calm water, some in flower, gently bobbing.
void LilyPads(cairo_t* cr, int frame) {
  const double pads[][3] = {{132, 214, 8}, {152, 226, 10}, {128, 244, 12}, {160, 262, 9}, {140, 284, 13},
                            {316, 162, 7}, {336, 172, 9},  {312, 184, 8},  {352, 196, 10}, {96, 196, 8}};
  for (std::size_t i = 0; i < std::size(pads); ++i) {
    const double bob = 0.6 * std::sin(kLoop * frame + i);
    const double x = pads[i][0], y = pads[i][1] + bob, r = pads[i][2];
    cairo_move_to(cr, x, y);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1, 0.42);
    cairo_arc(cr, 0, 0, r, 0.15 * kPi, 1.95 * kPi);  // the notch of a lily pad
    cairo_restore(cr);
    cairo_close_path(cr);
    SetColour(cr, Rgb8(62, 120, 54));
    cairo_fill(cr);
    Ellipse(cr, x - 1, y - 1, r * 0.75, r * 0.26);
    SetColour(cr, Rgb8(108, 166, 74));
    cairo_fill(cr);
    if (i % 3 == 1) {
      for (int petal = 0; petal < 5; ++petal) {
        Ellipse(cr, x + (petal - 2) * 1.6, y - 3 - (petal % 2), 1.8, 3);
        SetColour(cr, petal % 2 ? Rgb8(255, 226, 238) : Rgb8(255, 244, 248));
        cairo_fill(cr);
      }
      Ellipse(cr, x, y - 3, 1.3, 1);
      SetColour(cr, Rgb8(255, 220, 90));
      cairo_fill(cr);
    }
  }
}

// Grass on a pale trodden path at the water's edge, reeds at the sides.
void GrassyBank(cairo_t* cr, Colour soil, int seed) {
  BankCorners(cr, Rgb8(242, 234, 204), Rgb8(120, 100, 72), kBankTop, seed);
  cairo_move_to(cr, 0, kSceneHeight);
  for (int x = 0; x <= kSceneWidth; x += 6) cairo_line_to(cr, x, kBankTop + 2 * Hash01(x, 0, seed));
  cairo_line_to(cr, kSceneWidth, kSceneHeight);
  cairo_close_path(cr);
  SetColour(cr, soil);
  cairo_fill(cr);
  for (int x = 0; x < kSceneWidth; x += 3) {
    if (Hash01(x, 4, seed) < 0.45) continue;  // the path shows between the tufts
    const double h = 3 + 6 * Hash01(x, 1, seed), base = kBankTop + 4;
    cairo_move_to(cr, x, base);
    cairo_line_to(cr, x + 1 + Hash01(x, 2, seed), base - h);
    cairo_set_line_width(cr, 1.2);
    SetColour(cr, Hash01(x, 3, seed) > 0.5 ? ink::kGrassLight : ink::kGrass);
    cairo_stroke(cr);
  }
}

struct SceneDesign {
  WaterStyle water;
  Moon moon;
  std::function<void(cairo_t*)> shore;
  std::function<void(cairo_t*, int)> foreground;
};

void DrawScene(Pack& pack, int scene, const SceneDesign& design) {
  Canvas land(kSceneWidth, kSceneHeight);
  Sky(land.cr(), design.water.horizon, design.moon, scene);
  design.shore(land.cr());
  for (int frame = 0; frame < kWaterFrames; ++frame) {
    Canvas picture(kSceneWidth, kSceneHeight);
    picture.Paste(land, 0, 0, kSceneWidth, kSceneHeight, 0, 0);
    PaintWater(picture, land, design.water, frame);
    design.foreground(picture.cr(), frame);
    QuietRestingWater(picture);
    pack.Picture("bg" + std::to_string(scene) + std::to_string(frame) + ".shj", picture);
  }
}
}  // namespace

void DrawScenes(Pack& pack) {
  // Water keeps its blue channel near full scale, so the night leaves it deep blue, not black:
  // cobalt under the dam, clear blue on the lake, light and quick in the river, teal in the pond.
  DrawScene(pack, 0,
            {{124, Rgb8(190, 214, 240), Rgb8(40, 98, 224), 0.5, 0, 21, 330}, {326, 50, 11}, ReservoirShore,
             [](cairo_t* cr, int frame) {
               ReservoirOutflow(cr, frame);
               Riprap(cr);
             }});
  DrawScene(pack, 1,
            {{126, Rgb8(200, 230, 240), Rgb8(36, 112, 206), 0.6, 0, 22, 156}, {156, 48, 10}, LakeShore,
             [](cairo_t* cr, int) {
               Beach(cr);
               Jetty(cr);
             }});
  DrawScene(pack, 2,
            {{112, Rgb8(190, 222, 228), Rgb8(32, 84, 212), 0.35, 1, 23, 380}, {380, 44, 10}, RiverBank,
             [](cairo_t* cr, int frame) {
               RiverCurrent(cr, frame);
               GravelBank(cr);
             }});
  DrawScene(pack, 3,
            {{124, Rgb8(186, 216, 214), Rgb8(34, 108, 204), 0.55, 0, 24, 150}, {150, 52, 10}, PondShore,
             [](cairo_t* cr, int frame) {
               LilyPads(cr, frame);
               ReedClump(cr, 126, 312, 70, 77);
               ReedClump(cr, 40, 314, 90, 78);
               ReedClump(cr, 456, 312, 110, 79);
               GrassyBank(cr, Rgb8(240, 230, 198), 4);
             }});
}

}  // namespace assetgen
