// The angler, seen from behind on the near bank: 31 sprites on one 240 x 220
// canvas (scene columns 180..419, rows 100..319), the figure in the middle of
// its lowest 100 rows and, round it, only the moonlit rim along the rod where
// the game draws the rod the same every time. The game draws the rod before
// the sprite, so each sprite puts one hand on the butt and the other a third of
// the way up the rod the game draws with that sprite, the body hiding the rod
// behind it. A rim of near-white light on the hat, shoulder, arms and along the
// rod keeps the figure readable when the night subtracts most of its colour.
#include <cmath>
#include <string>

#include "draw.h"
#include "families.h"
#include "palettes.h"
#include "rod_geometry.h"

namespace assetgen {

namespace {
// The figure's own area, the lowest rows of the sprite; coordinates below are in it.
constexpr int kWidth = 120, kHeight = 100;
// Rows of the sprite above the figure and columns either side of it, for the
// rim along the upper rod.
constexpr int kAbove = 120, kSide = 60;

struct Point {
  double x, y;
};

struct Pose {
  double lean;      // the upper body's shift sideways, towards the pull
  Point rightHand;  // screen right; the rod hand
  Point leftHand;
  double twist = 0;  // the shoulders turning: > 0 winds the rod shoulder back, < 0 follows through
};

constexpr Colour kShirt = Rgb8(70, 104, 154);
constexpr Colour kShirtLit = Rgb8(104, 140, 190);
constexpr Colour kShirtShade = Rgb8(46, 70, 112);
constexpr Colour kVest = Rgb8(150, 138, 88);
constexpr Colour kVestLit = Rgb8(186, 172, 116);
constexpr Colour kVestShade = Rgb8(104, 94, 60);
constexpr Colour kSkin = Rgb8(240, 204, 176);  // fair: the night leaves it brown, not red
constexpr Colour kGlove = Rgb8(234, 230, 216);  // pale cotton: not red at night; the hands alone, the tests find them by it
constexpr Colour kHat = Rgb8(232, 210, 146);  // pale straw: it stays faintly lit at night
constexpr Colour kHatShade = Rgb8(170, 146, 90);
constexpr Colour kRim = Rgb8(255, 246, 218);

void Limb(cairo_t* cr, Point from, Point to, double bulge) {
  const double mx = (from.x + to.x) / 2, my = (from.y + to.y) / 2;
  const double dx = to.x - from.x, dy = to.y - from.y, length = std::hypot(dx, dy);
  const Point elbow{mx - dy / length * bulge, my + dx / length * bulge};
  for (auto [width, colour] : {std::pair{10.0, ink::kOutline}, std::pair{7.5, kShirt}}) {
    cairo_move_to(cr, from.x, from.y);
    cairo_line_to(cr, elbow.x, elbow.y);
    cairo_line_to(cr, to.x, to.y);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, colour);
    cairo_stroke(cr);
  }
  // A turned-back cuff at the wrist, then the light on the sleeve's upper edge.
  const double forearm = std::hypot(to.x - elbow.x, to.y - elbow.y), cuff = std::fmin(5.0, forearm / 2);
  const double ux = (to.x - elbow.x) / forearm, uy = (to.y - elbow.y) / forearm;
  cairo_move_to(cr, to.x - ux * cuff, to.y - uy * cuff);
  cairo_line_to(cr, to.x - ux * 2, to.y - uy * 2);
  cairo_set_line_width(cr, 7.5);
  SetColour(cr, kShirtLit);
  cairo_stroke(cr);
  const Point upper = from.y <= to.y ? from : to;
  cairo_move_to(cr, upper.x - 2.5, upper.y - 3);
  cairo_line_to(cr, elbow.x - 2.5, elbow.y - 3);
  cairo_set_line_width(cr, 1.6);
  SetColour(cr, kRim);
  cairo_stroke(cr);
}

void Hand(cairo_t* cr, Point at) {
  cairo_arc(cr, at.x, at.y, 5, 0, 2 * kPi);
  SetColour(cr, ink::kOutline);
  cairo_fill(cr);
  cairo_arc(cr, at.x, at.y, 4, 0, 2 * kPi);
  SetColour(cr, kGlove);
  cairo_fill(cr);
  cairo_arc(cr, at.x - 1.2, at.y - 1.2, 1.6, 0, 2 * kPi);
  SetColour(cr, ink::kWhite);
  cairo_fill(cr);
}

void Figure(cairo_t* cr, const Pose& pose) {
  const double cx = 60 + pose.lean, shoulderY = 46 + std::fabs(pose.lean) * 0.2;
  // A turned torso shows narrower shoulders, the far one lower.
  const double narrow = 5 * std::fabs(pose.twist), tilt = 6 * pose.twist;
  const Point leftShoulder{cx - 19 + narrow, shoulderY + 4 + tilt * 0.5},
      rightShoulder{cx + 19 - narrow, shoulderY + 4 - tilt * 0.5};
  // Torso: a shirt from the shoulders down past the bottom edge, narrower at
  // the waist, under a fishing vest with a big back pocket; lit from the left.
  auto shade = [cr, cx](Colour lit, Colour mid, Colour dark) {
    cairo_pattern_t* light = cairo_pattern_create_linear(cx - 24, 0, cx + 24, 0);
    cairo_pattern_add_color_stop_rgb(light, 0, lit.r, lit.g, lit.b);
    cairo_pattern_add_color_stop_rgb(light, 0.5, mid.r, mid.g, mid.b);
    cairo_pattern_add_color_stop_rgb(light, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, light);
    cairo_fill(cr);
    cairo_pattern_destroy(light);
  };
  auto outline = [cr](double width) {
    SetColour(cr, ink::kOutline);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
  };
  cairo_move_to(cr, cx - 22, 101);
  cairo_curve_to(cr, cx - 21, 90, cx - 18, 84, cx - 20, 74);
  cairo_curve_to(cr, cx - 23, 64, cx - 25 + narrow, leftShoulder.y + 2, cx - 21 + narrow, leftShoulder.y - 3);
  cairo_curve_to(cr, cx - 17 + narrow, leftShoulder.y - 7, cx - 10, leftShoulder.y - 8, cx - 6, leftShoulder.y - 8);
  cairo_line_to(cr, cx + 6, rightShoulder.y - 8);
  cairo_curve_to(cr, cx + 10, rightShoulder.y - 8, cx + 17 - narrow, rightShoulder.y - 7, cx + 21 - narrow, rightShoulder.y - 3);
  cairo_curve_to(cr, cx + 25 - narrow, rightShoulder.y + 2, cx + 23, 64, cx + 20, 74);
  cairo_curve_to(cr, cx + 18, 84, cx + 21, 90, cx + 22, 101);
  cairo_close_path(cr);
  outline(2);
  shade(kShirtLit, kShirt, kShirtShade);
  // The vest: shoulder straps to the collar, armholes cut round the shoulders.
  cairo_move_to(cr, cx - 21, 101);
  cairo_curve_to(cr, cx - 20, 90, cx - 17, 84, cx - 19, 74);
  cairo_curve_to(cr, cx - 21, 66, cx - 18 + narrow, shoulderY + 6, cx - 13 + narrow * 0.6, leftShoulder.y - 7);
  cairo_line_to(cr, cx - 6, leftShoulder.y - 8);
  cairo_line_to(cr, cx + 6, rightShoulder.y - 8);
  cairo_line_to(cr, cx + 13 - narrow * 0.6, rightShoulder.y - 7);
  cairo_curve_to(cr, cx + 18 - narrow, shoulderY + 6, cx + 21, 66, cx + 19, 74);
  cairo_curve_to(cr, cx + 17, 84, cx + 20, 90, cx + 21, 101);
  cairo_close_path(cr);
  outline(1.5);
  shade(kVestLit, kVest, kVestShade);
  const double seam = cx - pose.twist * 6;  // the back's middle, moving with the turn
  RoundedRect(cr, seam - 12, shoulderY + 14, 24, 22, 3);  // the big back pocket and its flap
  SetColour(cr, kVestShade);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  FillRect(cr, seam - 12, shoulderY + 14, 24, 5, kVestShade);
  FillRect(cr, seam - 1, shoulderY + 17, 2, 2, Rgb8(210, 200, 170));  // its press stud
  cairo_move_to(cr, cx - 13 + narrow, leftShoulder.y - 5);  // the rim of light on the lit shoulder
  cairo_curve_to(cr, cx - 22 + narrow, leftShoulder.y - 4, cx - 24, 62, cx - 21, 76);
  cairo_set_line_width(cr, 2.5);
  SetColour(cr, kRim);
  cairo_stroke(cr);

  // Head with a bucket hat; the collar of a shirt shows at the neck.
  const Point head{cx + pose.lean * 0.35 + pose.twist * 4, shoulderY - 14};
  FillRect(cr, head.x - 5, shoulderY - 6, 10, 6, kSkin);
  cairo_move_to(cr, head.x - 8, shoulderY - 3);  // the shirt's collar
  cairo_line_to(cr, head.x, shoulderY - 1);
  cairo_line_to(cr, head.x + 8, shoulderY - 3);
  cairo_line_to(cr, head.x + 7, shoulderY + 1);
  cairo_line_to(cr, head.x - 7, shoulderY + 1);
  cairo_close_path(cr);
  SetColour(cr, kShirtLit);
  cairo_fill(cr);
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
  cairo_move_to(cr, head.x - 8, head.y - 7);
  cairo_curve_to(cr, head.x - 8, head.y - 14, head.x - 3, head.y - 16, head.x + 2, head.y - 16);
  cairo_move_to(cr, head.x - 14, head.y - 3);
  cairo_curve_to(cr, head.x - 12, head.y - 8, head.x - 6, head.y - 9, head.x - 1, head.y - 9.5);
  cairo_set_line_width(cr, 2);
  SetColour(cr, kRim);
  cairo_stroke(cr);

  Limb(cr, leftShoulder, pose.leftHand, pose.leftHand.x < leftShoulder.x ? 4 : -4);
  Limb(cr, rightShoulder, pose.rightHand, pose.rightHand.x > rightShoulder.x ? -4 : 4);
  Hand(cr, pose.leftHand);
  Hand(cr, pose.rightHand);
}

// The figure over what the sprite shows above it (nothing, or the rod's rim).
void WriteSprite(Pack& pack, const std::string& file, const Canvas& figure, const Canvas* above = nullptr) {
  Canvas sprite(kWidth + 2 * kSide, kAbove + kHeight);
  if (above != nullptr) sprite.Paste(*above, 0, 0, sprite.width(), sprite.height(), 0, 0);
  cairo_set_source_surface(sprite.cr(), figure.surface(), kSide, kAbove);
  cairo_paint(sprite.cr());
  pack.Image(file, ToKeyed16(sprite, kKeyBlue));
}

// A float and its bait lying on the bank where the game ends the line before the cast.
void FloatOnTheBank(cairo_t* cr, Point at) {
  cairo_move_to(cr, at.x - 6, at.y + 1);
  cairo_line_to(cr, at.x + 3, at.y - 2);
  cairo_set_line_width(cr, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColour(cr, ink::kOutline);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 1.6);
  SetColour(cr, ink::kFloatRed);
  cairo_stroke(cr);
  cairo_arc(cr, at.x + 5, at.y - 2.5, 1.6, 0, 2 * kPi);
  SetColour(cr, Rgb8(250, 240, 210));
  cairo_fill(cr);
}

// The hands on the rod: one just above the butt, where the whole fist still
// shows on the canvas, the other a third of the way up, or as far up as stays
// on the canvas. Each hand goes to the nearer shoulder's arm.
struct Grip {
  Point lower, upper;
};

Grip GripOn(const std::vector<Point>& rod) {
  auto inside = [](Point p, double margin) {
    return p.x >= margin && p.x <= kWidth - 1 - margin && p.y >= margin && p.y <= kHeight - 1 - margin;
  };
  std::size_t low = 0;
  while (low + 1 < rod.size() && !inside(rod[low], 4)) ++low;
  std::size_t high = std::max(low, rod.size() / 3);
  while (high > low && !inside(rod[high], 5)) --high;
  return {rod[low], rod[high]};
}

Pose Holding(double lean, double twist, const Grip& grip) {
  const double cx = 60 + lean;
  const Point left{cx - 19, 50}, right{cx + 19, 50};
  auto reach = [](Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); };
  const bool crossed = reach(left, grip.lower) + reach(right, grip.upper) < reach(right, grip.lower) + reach(left, grip.upper);
  return crossed ? Pose{lean, grip.upper, grip.lower, twist} : Pose{lean, grip.lower, grip.upper, twist};
}

std::vector<Point> Middles(const std::vector<RodRow>& rows) {
  std::vector<Point> points;
  for (const RodRow& row : rows) points.push_back({row.Middle(), static_cast<double>(row.y)});
  return points;
}

// Moonlight along the rod's upper left edge, where the body does not hide
// it, on a canvas of the whole sprite: up to its top where the game draws the
// rod the same every time, only beside the figure where the pull bends it.
enum class Rim { kWholeRod, kBesideFigure };
void RodRim(Canvas& sprite, const std::vector<RodRow>& rows, Rim reach) {
  cairo_t* cr = sprite.cr();
  SetColour(cr, kRim);
  const int top = reach == Rim::kWholeRod ? -kAbove : 0;
  for (const RodRow& row : rows) {
    if (row.y < top || row.y >= kHeight) continue;
    cairo_rectangle(cr, row.left - 1 + kSide, row.y + kAbove, 1, 1);
  }
  cairo_fill(cr);
}

// A sprite drawn over the rod the game draws for it.
void AnglerOnRod(Pack& pack, const std::string& file, const RodPose& rod, double lean, double twist,
                 bool floatOnBank, Rim rim) {
  Canvas figure(kWidth, kHeight), above(kWidth + 2 * kSide, kAbove + kHeight);
  const std::vector<RodRow> rows = RodRows(rod);
  RodRim(above, rows, rim);
  if (floatOnBank) FloatOnTheBank(figure.cr(), {15, 95});
  Figure(figure.cr(), Holding(lean, twist, GripOn(Middles(rows))));
  WriteSprite(pack, file, figure, &above);
}

// A fish swinging on the line, head up: olive back, silver flank, forked tail.
void LandedFish(cairo_t* cr, Point mouth, double swing, double size) {
  cairo_save(cr);
  cairo_translate(cr, mouth.x, mouth.y);
  cairo_rotate(cr, swing);
  cairo_scale(cr, size, size);
  cairo_move_to(cr, 0, 0);  // the body, from snout to tail stalk
  cairo_curve_to(cr, 7, 3, 7, 16, 1.5, 24);
  cairo_line_to(cr, -1.5, 24);
  cairo_curve_to(cr, -7, 16, -7, 3, 0, 0);
  cairo_close_path(cr);
  SetColour(cr, ink::kOutline);
  cairo_set_line_width(cr, 2);
  cairo_stroke_preserve(cr);
  cairo_pattern_t* flank = cairo_pattern_create_linear(-6, 0, 6, 0);
  cairo_pattern_add_color_stop_rgb(flank, 0, 0.94, 0.94, 0.88);
  cairo_pattern_add_color_stop_rgb(flank, 0.5, 0.74, 0.72, 0.52);
  cairo_pattern_add_color_stop_rgb(flank, 1, 0.36, 0.40, 0.24);
  cairo_set_source(cr, flank);
  cairo_fill(cr);
  cairo_pattern_destroy(flank);
  cairo_move_to(cr, 0, 23);  // tail
  cairo_line_to(cr, -6, 31);
  cairo_line_to(cr, 0, 28);
  cairo_line_to(cr, 6, 31);
  cairo_close_path(cr);
  cairo_move_to(cr, 5.5, 8);  // dorsal fin on the back
  cairo_line_to(cr, 9, 11);
  cairo_line_to(cr, 5.5, 15);
  cairo_close_path(cr);
  SetColour(cr, Rgb8(196, 110, 64));
  cairo_fill_preserve(cr);
  SetColour(cr, ink::kOutline);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_move_to(cr, -4, 6);  // gill cover
  cairo_curve_to(cr, -1, 8, 1, 8, 4, 6);
  cairo_stroke(cr);
  cairo_arc(cr, 1.8, 3.2, 1.3, 0, 2 * kPi);  // the eye, near the snout
  SetColour(cr, Rgb8(16, 16, 20));
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace

void DrawAngler(Pack& pack) {
  // Casting: the game whips the rod from (80, 80), bending it further left
  // each frame; the angler turns and leans into the bend with it. Before the
  // release the line runs to the float lying on the bank.
  for (int step = 0; step < 7; ++step)
    AnglerOnRod(pack, "throw" + std::to_string(step) + ".shk", {80, 80, step, static_cast<double>(step), 180},
                -1.6 * step, -0.11 * step, true, Rim::kWholeRod);
  // The last frame stays up while the line flies out, the whip spent (no
  // curve) and the bend growing from 7 to 16: held for the middle of that.
  AnglerOnRod(pack, "throw7.shk", {80, 80, 12, 0.0, 180}, -9, -0.6, false, Rim::kBesideFigure);
  // Lowering the rod to rest: its butt slides from column 50 down to 30 on the bottom edge.
  const int downButt[8] = {50, 40, 30, 30, 30, 30, 30, 30};
  for (int step = 0; step < 8; ++step)
    AnglerOnRod(pack, "down" + std::to_string(step) + ".shk", {downButt[step], 100, 60, 0.0, 165},
                -8.0 - std::fmin(step, 5) * 1.2, -0.1 * std::fmin(step, 3), false, Rim::kWholeRod);
  // Fighting: four leans following the pull, on the rod as the game bends it
  // for a fish straight out in front of the pose with the pen held still; only
  // the first of each three is ever drawn, the others are the same pose.
  const RodPose fights[4] = {{25, 60, 60, 5.0, 180}, {40, 57, 60, 1.0, 180}, {50, 57, 60, -1.0, 180},
                             {70, 57, 60, -5.0, 180}};
  const double fightLeans[4] = {-10, -4, 2, 9}, fightTwists[4] = {-0.5, -0.2, 0.2, 0.5};
  for (int pose = 0; pose < 4; ++pose)
    for (int variant = 0; variant < 3; ++variant)
      AnglerOnRod(pack, "player" + std::to_string(pose) + std::to_string(variant) + ".shk", fights[pose],
                  fightLeans[pose], fightTwists[pose], false, Rim::kBesideFigure);
  // Landing: the game draws no rod or line here, so the rod, the line and a fish
  // are painted in: the rod sweeps up and back, the fish swings out of the
  // water and in towards the angler's free hand.
  const Point tips[3] = {{4, 4}, {22, 1}, {58, 1}};
  const Point fish[3] = {{16, 54}, {16, 26}, {34, 22}};
  const double swings[3] = {0.15, -0.2, -0.45};
  const Point butts[3] = {{68, 72}, {66, 60}, {70, 50}};
  for (int frame = 0; frame < 3; ++frame) {
    Canvas canvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr();
    for (auto [width, colour] : {std::pair{3.0, ink::kOutline}, std::pair{1.0, kRim}}) {
      cairo_move_to(cr, butts[frame].x, butts[frame].y);
      cairo_line_to(cr, tips[frame].x, tips[frame].y);
      cairo_set_line_width(cr, width);
      SetColour(cr, colour);
      cairo_stroke(cr);
    }
    cairo_move_to(cr, tips[frame].x, tips[frame].y);
    cairo_line_to(cr, fish[frame].x, fish[frame].y);
    cairo_set_line_width(cr, 1);
    SetColour(cr, Rgb8(246, 246, 246));
    cairo_stroke(cr);
    if (frame == 0) {  // still breaking the surface
      Ellipse(cr, fish[frame].x + 2, 92, 12, 3);
      SetColour(cr, Rgb8(236, 246, 252));
      cairo_fill(cr);
    }
    LandedFish(cr, fish[frame], swings[frame], 1.0 + 0.1 * frame);
    const Point butt = butts[frame], tip = tips[frame];
    const Grip grip{{butt.x + (tip.x - butt.x) * 0.06, butt.y + (tip.y - butt.y) * 0.06},
                    {butt.x + (tip.x - butt.x) * 0.36, butt.y + (tip.y - butt.y) * 0.36}};
    Figure(cr, Holding(-3.0 + 2 * frame, -0.3 + 0.3 * frame, grip));
    WriteSprite(pack, "getfish" + std::to_string(frame) + ".shk", canvas);
  }
}

}  // namespace assetgen
