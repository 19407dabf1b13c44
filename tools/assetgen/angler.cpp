// The angler, seen from behind on the near bank: 31 sprites on one 120 x 100
// canvas (scene columns 240..359, rows 220..319). The game draws the rod from
// the "rod base" upwards before the sprite, so the hands sit on that point.
#include <cmath>
#include <string>

#include "draw.h"
#include "families.h"
#include "palettes.h"

namespace assetgen {

namespace {
constexpr int kWidth = 120, kHeight = 100;

struct Point {
  double x, y;
};

struct Pose {
  double lean;      // the upper body's shift sideways, towards the pull
  Point rightHand;  // screen right; the rod hand
  Point leftHand;
};

constexpr Colour kJacket = Rgb8(88, 112, 64);
constexpr Colour kJacketLit = Rgb8(120, 146, 84);
constexpr Colour kJacketShade = Rgb8(60, 80, 46);
constexpr Colour kSkin = Rgb8(228, 178, 138);
constexpr Colour kHat = Rgb8(196, 174, 112);
constexpr Colour kHatShade = Rgb8(150, 128, 78);

void Limb(cairo_t* cr, Point from, Point to, double bulge) {
  const double mx = (from.x + to.x) / 2, my = (from.y + to.y) / 2;
  const double dx = to.x - from.x, dy = to.y - from.y, length = std::hypot(dx, dy);
  const Point elbow{mx - dy / length * bulge, my + dx / length * bulge};
  for (auto [width, colour] : {std::pair{10.0, ink::kOutline}, std::pair{7.5, kJacket}}) {
    cairo_move_to(cr, from.x, from.y);
    cairo_line_to(cr, elbow.x, elbow.y);
    cairo_line_to(cr, to.x, to.y);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, colour);
    cairo_stroke(cr);
  }
}

void Hand(cairo_t* cr, Point at) {
  cairo_arc(cr, at.x, at.y, 5, 0, 2 * kPi);
  SetColour(cr, ink::kOutline);
  cairo_fill(cr);
  cairo_arc(cr, at.x, at.y, 4, 0, 2 * kPi);
  SetColour(cr, kSkin);
  cairo_fill(cr);
  cairo_arc(cr, at.x - 1.2, at.y - 1.2, 1.6, 0, 2 * kPi);
  SetColour(cr, Shade(kSkin, 1.25));
  cairo_fill(cr);
}

void Figure(cairo_t* cr, const Pose& pose) {
  const double cx = 60 + pose.lean, shoulderY = 46 + std::fabs(pose.lean) * 0.2;
  const Point leftShoulder{cx - 19, shoulderY + 4}, rightShoulder{cx + 19, shoulderY + 4};
  // Torso: a jacket from the shoulders down past the bottom edge, lit from the left.
  cairo_move_to(cr, cx - 24, 101);
  cairo_curve_to(cr, cx - 26, 70, cx - 26, shoulderY, cx - 12, shoulderY - 2);
  cairo_line_to(cr, cx + 12, shoulderY - 2);
  cairo_curve_to(cr, cx + 26, shoulderY, cx + 26, 70, cx + 24, 101);
  cairo_close_path(cr);
  SetColour(cr, ink::kOutline);
  cairo_set_line_width(cr, 2);
  cairo_stroke_preserve(cr);
  cairo_pattern_t* light = cairo_pattern_create_linear(cx - 24, 0, cx + 24, 0);
  cairo_pattern_add_color_stop_rgb(light, 0, kJacketLit.r, kJacketLit.g, kJacketLit.b);
  cairo_pattern_add_color_stop_rgb(light, 0.5, kJacket.r, kJacket.g, kJacket.b);
  cairo_pattern_add_color_stop_rgb(light, 1, kJacketShade.r, kJacketShade.g, kJacketShade.b);
  cairo_set_source(cr, light);
  cairo_fill(cr);
  cairo_pattern_destroy(light);
  FillRect(cr, cx - 1, shoulderY + 6, 2, 50, kJacketShade);  // the back seam
  FillRect(cr, cx - 16, shoulderY + 16, 10, 8, kJacketShade);  // a pocket flap of the vest
  FillRect(cr, cx + 6, shoulderY + 16, 10, 8, kJacketShade);

  // Head with a bucket hat; the collar of a shirt shows at the neck.
  const Point head{cx + pose.lean * 0.35, shoulderY - 14};
  FillRect(cr, head.x - 5, shoulderY - 6, 10, 6, kSkin);
  cairo_arc(cr, head.x, head.y, 10.5, 0, 2 * kPi);
  SetColour(cr, ink::kOutline);
  cairo_fill(cr);
  cairo_arc(cr, head.x, head.y, 9.5, 0, 2 * kPi);
  SetColour(cr, Rgb8(110, 76, 48));  // hair
  cairo_fill(cr);
  Ellipse(cr, head.x - 10, head.y + 1, 2.5, 3.5);  // ears
  Ellipse(cr, head.x + 10, head.y + 1, 2.5, 3.5);
  SetColour(cr, kSkin);
  cairo_fill(cr);
  Ellipse(cr, head.x, head.y - 5, 16, 5);
  SetColour(cr, ink::kOutline);
  cairo_fill(cr);
  Ellipse(cr, head.x, head.y - 5, 15, 4);
  SetColour(cr, kHatShade);
  cairo_fill(cr);
  cairo_move_to(cr, head.x - 9, head.y - 5);
  cairo_curve_to(cr, head.x - 9, head.y - 17, head.x + 9, head.y - 17, head.x + 9, head.y - 5);
  cairo_close_path(cr);
  SetColour(cr, kHat);
  cairo_fill_preserve(cr);
  SetColour(cr, ink::kOutline);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  FillRect(cr, head.x - 9, head.y - 8, 18, 2, Rgb8(150, 60, 44));  // hat band

  Limb(cr, leftShoulder, pose.leftHand, pose.leftHand.x < leftShoulder.x ? 4 : -4);
  Limb(cr, rightShoulder, pose.rightHand, pose.rightHand.x > rightShoulder.x ? -4 : 4);
  Hand(cr, pose.leftHand);
  Hand(cr, pose.rightHand);
}

void Bait(cairo_t* cr, Point at) {
  cairo_arc(cr, at.x - 2, at.y - 5, 2.5, 0, 2 * kPi);
  SetColour(cr, Rgb8(240, 220, 170));
  cairo_fill(cr);
}

void SmallFish(cairo_t* cr, Point mouth, double swing) {
  cairo_save(cr);
  cairo_translate(cr, mouth.x, mouth.y);
  cairo_rotate(cr, swing);
  Ellipse(cr, 0, 10, 4.5, 10);
  SetColour(cr, ink::kOutline);
  cairo_fill(cr);
  Ellipse(cr, 0, 10, 3.5, 9);
  SetColour(cr, Rgb8(210, 196, 150));
  cairo_fill(cr);
  cairo_move_to(cr, 0, 18);
  cairo_line_to(cr, -5, 25);
  cairo_line_to(cr, 5, 25);
  cairo_close_path(cr);
  SetColour(cr, Rgb8(170, 140, 80));
  cairo_fill(cr);
  cairo_arc(cr, -1, 4, 1, 0, 2 * kPi);
  SetColour(cr, ink::kOutline);
  cairo_fill(cr);
  cairo_restore(cr);
}

void WriteSprite(Pack& pack, const std::string& file, const Canvas& canvas) {
  pack.Image(file, ToKeyed16(canvas, kKeyBlue));
}
}  // namespace

void DrawAngler(Pack& pack) {
  // Casting: the rod hand stays on (80, 80) while the body winds up; the other
  // hand holds the bait at (15, 95) until the release.
  for (int step = 0; step < 8; ++step) {
    Canvas canvas(kWidth, kHeight);
    Figure(canvas.cr(), {-1.2 * step, {80, 80}, {15, 95}});
    if (step < 7) Bait(canvas.cr(), {15, 95});
    WriteSprite(pack, "throw" + std::to_string(step) + ".shk", canvas);
  }
  // Lowering the rod: the hands slide down to the bottom edge.
  const double downHandX[8] = {50, 40, 30, 30, 30, 30, 30, 30};
  for (int step = 0; step < 8; ++step) {
    Canvas canvas(kWidth, kHeight);
    const Point hands{downHandX[step], 100};
    Figure(canvas.cr(), {-2.0 - std::fmin(step, 5) * 0.6, hands, {hands.x - 6, 97}});
    WriteSprite(pack, "down" + std::to_string(step) + ".shk", canvas);
  }
  // Fighting: four leans following the pull; only the first of each three is
  // ever drawn, the others are shipped as the same pose.
  const Pose fights[4] = {{-10, {25, 60}, {31, 70}}, {-4, {40, 57}, {45, 67}}, {2, {50, 57}, {54, 67}},
                          {9, {70, 57}, {73, 67}}};
  for (int pose = 0; pose < 4; ++pose)
    for (int variant = 0; variant < 3; ++variant) {
      Canvas canvas(kWidth, kHeight);
      Figure(canvas.cr(), fights[pose]);
      WriteSprite(pack, "player" + std::to_string(pose) + std::to_string(variant) + ".shk", canvas);
    }
  // Landing: the game draws no rod or line here, so the rod, the line and a fish
  // are painted in, the fish rising out of the water towards the angler.
  const Point tips[3] = {{6, 2}, {16, 1}, {34, 1}};
  const Point fish[3] = {{10, 50}, {18, 34}, {30, 26}};
  for (int frame = 0; frame < 3; ++frame) {
    Canvas canvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr();
    const Point hands{66.0 - frame * 2, 60.0 - frame * 4};
    cairo_move_to(cr, hands.x, hands.y + 6);
    cairo_line_to(cr, tips[frame].x, tips[frame].y);
    cairo_set_line_width(cr, 2.5);
    SetColour(cr, ink::kOutline);
    cairo_stroke(cr);
    cairo_move_to(cr, tips[frame].x, tips[frame].y);
    cairo_line_to(cr, fish[frame].x, fish[frame].y);
    cairo_set_line_width(cr, 1);
    SetColour(cr, Rgb8(246, 246, 246));
    cairo_stroke(cr);
    SmallFish(cr, fish[frame], (frame - 1) * 0.35);
    Figure(cr, {-3.0 + frame, hands, {hands.x - 9, hands.y + 12}});
    WriteSprite(pack, "getfish" + std::to_string(frame) + ".shk", canvas);
  }
}

}  // namespace assetgen
