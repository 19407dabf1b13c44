// The three species as they hang from the line, seen from the side with the
// back to the right: five size classes side by side in each strip, three
// wriggle frames per species, and their name labels. Each fish is fitted so
// that every frame keeps clear of its 100-pixel cell's edges.
#include <cmath>
#include <vector>

#include "draw.h"
#include "families.h"
#include "palettes.h"

namespace assetgen {

namespace {
constexpr int kPieceWidth = 100;  // the keep net's cell width follows from this
constexpr int kPieceHeight = 160;
constexpr int kSizeClasses = 5;
// Before fitting into the cell; even the smallest class fills most of the
// result screen's window, which shows one fish at a time.
constexpr double kLengths[kSizeClasses] = {104, 120, 136, 150, 164};
constexpr int kMargin = 5;  // kept free inside the cell, one more than the least allowed

enum class Tail { kForked, kRounded, kNotched };

struct Species {
  const char* stripPrefix;
  double backDepth, bellyDepth;  // how far back and belly bulge from the spine, as shares of the length
  double hump;                   // where along the body it is deepest, 0 snout .. 1 tail
  double dorsalFrom, dorsalTo;   // the dorsal fin's extent along the back
  Colour back, flank, belly, fin, lowerFin;
  Tail tail;
  bool scales, barbels, stripe;
};

const Species kSpecies[3] = {
    // A slim silvery fish with a dark stripe along its side and a deeply forked tail.
    {"pirami", 0.1, 0.09, 0.38, 0.4, 0.58, Rgb8(64, 92, 122), Rgb8(192, 206, 218), Rgb8(244, 246, 242),
     Rgb8(150, 170, 190), Rgb8(176, 190, 200), Tail::kForked, false, false, true},
    // A deep-bodied bronze fish: a high arched back behind a small head, a long dorsal fin, red fins.
    {"bunga", 0.34, 0.17, 0.42, 0.3, 0.72, Rgb8(100, 62, 30), Rgb8(198, 140, 62), Rgb8(238, 206, 140),
     Rgb8(128, 66, 38), Rgb8(222, 92, 56), Tail::kNotched, true, false, false},
    // A long olive fish with big scales, orange lower fins and barbels at its mouth.
    {"inga", 0.16, 0.14, 0.36, 0.32, 0.74, Rgb8(66, 78, 40), Rgb8(176, 162, 72), Rgb8(238, 224, 164),
     Rgb8(92, 90, 52), Rgb8(222, 128, 62), Tail::kForked, true, true, false},
};

struct Point {
  double x, y;
};

struct Body {
  double length, backDepth, bellyDepth, hump, bend, top, cx;
  Point Spine(double s) const {
    return {cx + bend * length * 0.15 * s * s, top + s * length * 0.78};
  }
  Point Normal(double s) const {  // points to the fish's back (the right)
    const Point a = Spine(std::fmax(0, s - 0.01)), b = Spine(std::fmin(1, s + 0.01));
    const double dx = b.x - a.x, dy = b.y - a.y, n = std::hypot(dx, dy);
    return {dy / n, -dx / n};
  }
  // The profile rises fast behind the snout, is deepest at the hump and narrows to the tail stalk.
  double Profile(double s) const {
    const double u = s < hump ? 0.5 * s / hump : 0.5 + 0.5 * (s - hump) / (1 - hump);
    return std::pow(std::sin(kPi * (0.04 + 0.92 * u)), 0.6);
  }
  double Width(double s, double side = 1) const { return (side >= 0 ? backDepth : bellyDepth) * Profile(s); }
  Point Side(double s, double share) const {  // share +1 = back edge, -1 = belly edge
    const Point p = Spine(s), n = Normal(s);
    const double w = Width(s, share) * share;
    return {p.x + n.x * w, p.y + n.y * w};
  }
};

void BodyPath(cairo_t* cr, const Body& body) {
  constexpr int kSteps = 48;
  for (int i = 0; i <= kSteps; ++i) {
    const Point p = body.Side(i / double(kSteps), 1);
    i == 0 ? cairo_move_to(cr, p.x, p.y) : cairo_line_to(cr, p.x, p.y);
  }
  for (int i = kSteps; i >= 0; --i) {
    const Point p = body.Side(i / double(kSteps), -1);
    cairo_line_to(cr, p.x, p.y);
  }
  cairo_close_path(cr);
}

// A fin whose leading edge rises steeply and whose trailing edge sweeps back
// towards the tail, with a few rays.
void FinPath(cairo_t* cr, const Body& body, double from, double to, double side, double height) {
  const Point a = body.Side(from, side), b = body.Side(to, side);
  const Point n = body.Normal((from + to) / 2);
  const double out = side >= 0 ? 1 : -1;
  const Point peak{a.x + n.x * out * height + (b.x - a.x) * 0.3, a.y + n.y * out * height + (b.y - a.y) * 0.3};
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, peak.x, peak.y);
  cairo_curve_to(cr, peak.x + (b.x - peak.x) * 0.3, peak.y + (b.y - peak.y) * 0.6, b.x + n.x * out * height * 0.3,
                 b.y - (b.y - a.y) * 0.1, b.x, b.y);
  cairo_close_path(cr);
}

void FinRays(cairo_t* cr, const Body& body, double from, double to, double side, double height, Colour colour) {
  const Point a = body.Side(from, side), b = body.Side(to, side);
  const Point n = body.Normal((from + to) / 2);
  const double out = side >= 0 ? 1 : -1;
  cairo_set_line_width(cr, 0.8);
  SetColour(cr, colour);
  for (int ray = 1; ray < 4; ++ray) {
    const double share = ray / 4.0;
    const Point root{a.x + (b.x - a.x) * share, a.y + (b.y - a.y) * share};
    const double reach = height * (1 - share * 0.8) * 0.8;
    cairo_move_to(cr, root.x, root.y);
    cairo_line_to(cr, root.x + n.x * out * reach + (b.x - a.x) * 0.2, root.y + n.y * out * reach + (b.y - a.y) * 0.25);
  }
  cairo_stroke(cr);
}

void TailPath(cairo_t* cr, const Body& body, Tail tail) {
  // Built in the frame of the spine's end, so a bent body swings its tail with it.
  const Point base = body.Spine(1.0), n = body.Normal(1.0);
  const Point along{-n.y, n.x};  // the spine's direction, towards the tail
  const double spread = (body.backDepth + body.bellyDepth) * 0.5 * (tail == Tail::kRounded ? 0.9 : 1.05) + body.length * 0.04;
  const double reach = body.length * 0.24;
  auto at = [&](double forward, double sideways) {
    return Point{base.x + along.x * forward + n.x * sideways, base.y + along.y * forward + n.y * sideways};
  };
  const double stem = body.Width(0.97, -1);
  const Point rootLeft = at(-2, -stem), rootRight = at(-2, stem);
  const Point left = at(reach, -spread * 1.1), right = at(reach, spread * 1.1);
  cairo_move_to(cr, rootLeft.x, rootLeft.y);
  if (tail == Tail::kRounded) {
    cairo_line_to(cr, left.x, left.y);
    const Point c1 = at(reach * 1.25, -spread * 0.6), c2 = at(reach * 1.25, spread * 0.6);
    cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, right.x, right.y);
    cairo_line_to(cr, rootRight.x, rootRight.y);
  } else {
    // Lobes that flare from the stalk in a curve and meet in a notch: deep
    // for a forked tail, shallower but plain for a notched one.
    const Point notch = at(reach * (tail == Tail::kForked ? 0.4 : 0.62), 0);
    const Point flareLeft = at(reach * 0.35, -spread * 0.55), flareRight = at(reach * 0.35, spread * 0.55);
    cairo_curve_to(cr, flareLeft.x, flareLeft.y, at(reach * 0.8, -spread).x, at(reach * 0.8, -spread).y, left.x, left.y);
    const Point inLeft = at(reach * 0.85, -spread * 0.45), inRight = at(reach * 0.85, spread * 0.45);
    cairo_curve_to(cr, inLeft.x, inLeft.y, inLeft.x, inLeft.y, notch.x, notch.y);
    cairo_curve_to(cr, inRight.x, inRight.y, inRight.x, inRight.y, right.x, right.y);
    cairo_curve_to(cr, at(reach * 0.8, spread).x, at(reach * 0.8, spread).y, flareRight.x, flareRight.y, rootRight.x,
                   rootRight.y);
  }
  cairo_close_path(cr);
}

void DrawFish(cairo_t* cr, const Species& species, double length, double bend, double cx) {
  const Body body{length, length * species.backDepth, length * species.bellyDepth, species.hump, bend, 8, cx};
  const Colour rim = Shade(species.back, 0.55);
  cairo_set_line_width(cr, 1.3);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);

  // The line and the hook in the mouth.
  SetColour(cr, Rgb8(230, 232, 236));
  cairo_set_line_width(cr, 1);
  cairo_move_to(cr, cx + 0.5, 0);
  cairo_line_to(cr, cx + 0.5, body.top + 1);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 1.3);

  // Fins behind the body: dorsal on the back, pelvic and anal on the belly.
  const double dorsal = length * 0.11, lower = length * 0.06;
  for (auto [from, to, side, height] : {std::tuple{species.dorsalFrom, species.dorsalTo, 1.0, dorsal},
                                        std::tuple{0.44, 0.54, -1.0, lower},
                                        std::tuple{0.68, 0.8, -1.0, lower * 0.9}}) {
    FinPath(cr, body, from, to, side, height);
    SetColour(cr, side > 0 ? species.fin : species.lowerFin);
    cairo_fill_preserve(cr);
    SetColour(cr, rim);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    FinRays(cr, body, from, to, side, height, Shade(species.fin, 0.75));
  }
  TailPath(cr, body, species.tail);
  SetColour(cr, species.fin);
  cairo_fill_preserve(cr);
  SetColour(cr, rim);
  cairo_stroke(cr);

  // Body: belly on the lit left, back on the right.
  BodyPath(cr, body);
  const double w = std::fmax(body.backDepth, body.bellyDepth) * 1.2;
  cairo_pattern_t* shading = cairo_pattern_create_linear(cx - body.bellyDepth, 0, cx + body.backDepth, 0);
  cairo_pattern_add_color_stop_rgb(shading, 0.0, species.belly.r, species.belly.g, species.belly.b);
  cairo_pattern_add_color_stop_rgb(shading, 0.45, species.flank.r, species.flank.g, species.flank.b);
  cairo_pattern_add_color_stop_rgb(shading, 1.0, species.back.r, species.back.g, species.back.b);
  cairo_set_source(cr, shading);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(shading);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  if (species.scales) {
    const double step = std::fmax(4.0, length / 16);
    SetColour(cr, Colour{species.back.r, species.back.g, species.back.b, 0.45});
    cairo_set_line_width(cr, 0.9);
    for (double y = body.top + length * 0.18; y < body.top + length * 0.8; y += step * 0.8)
      for (double x = cx - w; x < cx + w; x += step) {
        const double offset = std::fmod((y - body.top) / (step * 0.8), 2.0) < 1 ? 0 : step / 2;
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + offset, y, step / 2, 0.15 * kPi, 0.85 * kPi);
        cairo_stroke(cr);
      }
  }
  if (species.stripe) {
    cairo_set_line_width(cr, std::fmax(1.5, length / 45));
    SetColour(cr, Colour{species.back.r, species.back.g, species.back.b, 0.8});
    for (int i = 0; i <= 30; ++i) {
      const Point p = body.Side(0.2 + 0.78 * i / 30.0, 0.15);
      i == 0 ? cairo_move_to(cr, p.x, p.y) : cairo_line_to(cr, p.x, p.y);
    }
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1);
    SetColour(cr, Colour{1, 1, 1, 0.7});  // a glint along the lit flank
    for (int i = 0; i <= 30; ++i) {
      const Point p = body.Side(0.15 + 0.6 * i / 30.0, -0.45);
      i == 0 ? cairo_move_to(cr, p.x, p.y) : cairo_line_to(cr, p.x, p.y);
    }
    cairo_stroke(cr);
  }
  // Gill cover.
  const Point gillA = body.Side(0.17, 0.9), gillB = body.Side(0.17, -0.9), gillMid = body.Spine(0.23);
  cairo_move_to(cr, gillA.x, gillA.y);
  cairo_curve_to(cr, gillMid.x, gillMid.y, gillMid.x, gillMid.y, gillB.x, gillB.y);
  SetColour(cr, Colour{rim.r, rim.g, rim.b, 0.8});
  cairo_set_line_width(cr, 1.1);
  cairo_stroke(cr);
  cairo_restore(cr);
  SetColour(cr, rim);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);

  // Pectoral fin lying on the flank behind the gill cover, then the eye.
  const Point finRoot = body.Side(0.21, -0.35), finTip = body.Side(0.34, -0.8), finBack = body.Side(0.3, -0.2);
  cairo_move_to(cr, finRoot.x, finRoot.y);
  cairo_line_to(cr, finTip.x, finTip.y);
  cairo_line_to(cr, finBack.x, finBack.y);
  cairo_close_path(cr);
  SetColour(cr, Colour{species.lowerFin.r, species.lowerFin.g, species.lowerFin.b, 0.9});
  cairo_fill_preserve(cr);
  SetColour(cr, rim);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // The eye sits close behind the snout, above the mouth's line.
  const Point eye = body.Side(0.065, 0.45);
  const double eyeRadius = std::fmax(2.0, length / 32);
  const Point snout = body.Spine(0.0), jaw = body.Side(0.05, -0.3);
  cairo_move_to(cr, snout.x, snout.y + 1);
  cairo_line_to(cr, jaw.x, jaw.y);
  SetColour(cr, rim);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_arc(cr, eye.x, eye.y, eyeRadius, 0, 2 * kPi);
  SetColour(cr, Rgb8(250, 236, 180));
  cairo_fill(cr);
  cairo_arc(cr, eye.x + 0.4, eye.y + 0.4, eyeRadius * 0.55, 0, 2 * kPi);
  SetColour(cr, Rgb8(16, 16, 20));
  cairo_fill(cr);

  if (species.barbels) {  // two pairs, the long ones at the corner of the mouth
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const Point corner = body.Side(0.04, -0.6), lip = body.Side(0.015, -0.2);
    const double thickness = std::fmax(1.2, length / 70);
    for (auto [width, colour] : {std::pair{thickness + 1.2, rim}, std::pair{thickness, Rgb8(226, 186, 140)}})
      for (auto [from, reach] : {std::pair{corner, 0.16}, std::pair{lip, 0.1}}) {
        cairo_move_to(cr, from.x, from.y);
        cairo_curve_to(cr, from.x - length * reach * 0.5, from.y + length * reach * 0.2, from.x - length * reach * 0.7,
                       from.y + length * reach * 0.6, from.x - length * reach * 0.55, from.y + length * reach);
        cairo_set_line_width(cr, width);
        SetColour(cr, colour);
        cairo_stroke(cr);
      }
  }
}

constexpr double kBends[3] = {-0.6, 0.0, 0.6};  // shown 0, 1, 2, 1: a wriggle from side to side

// The longest fish up to `length` whose every wriggle frame stays inside the
// cell's margin, measured on a scratch canvas with the line hanging at x 120.
// A fish grows about in proportion to its length, so each pass shrinks it by
// its worst overshoot.
double FittedLength(const Species& species, double length) {
  constexpr int kScratch = 240, kLine = 120;
  constexpr double kRoomSideways = kPieceWidth / 2 - kMargin, kRoomDown = kPieceHeight - kMargin;
  for (;;) {
    double overshoot = 0;
    for (double bend : kBends) {
      Canvas scratch(kScratch, kScratch);
      DrawFish(scratch.cr(), species, length, bend, kLine);
      for (int y = 0; y < kScratch; ++y)
        for (int x = 0; x < kScratch; ++x) {
          if (x == kLine || scratch.At(x, y).a == 0) continue;  // the line may run to the top
          const double sideways = x < kLine ? kLine - x : x - kLine + 1;
          overshoot = std::fmax(overshoot, std::fmax(sideways / kRoomSideways, (y + 1) / kRoomDown));
        }
    }
    if (overshoot <= 1) return length;
    length *= std::fmin(0.98, 1 / overshoot);
  }
}
}  // namespace

std::vector<Strip> DrawFishStrips() {
  std::vector<Strip> strips;
  for (const Species& species : kSpecies) {
    double lengths[kSizeClasses];
    for (int size = 0; size < kSizeClasses; ++size) lengths[size] = FittedLength(species, kLengths[size]);
    for (int frame = 0; frame < 3; ++frame) {
      auto canvas = std::make_unique<Canvas>(kSizeClasses * kPieceWidth, kPieceHeight);
      for (int size = 0; size < kSizeClasses; ++size)
        DrawFish(canvas->cr(), species, lengths[size], kBends[frame], size * kPieceWidth + kPieceWidth / 2);
      strips.push_back({std::string(species.stripPrefix) + "0" + std::to_string(frame + 1) + ".shk", std::move(canvas),
                        kKeyBlue});
    }
  }
  return strips;
}

void DrawSpeciesLabels(Pack& pack) {
  struct Label {
    const char* file;
    const char* name;
    int width;
  };
  for (const Label& label : {Label{"cornet.shk", "Cornet", 70}, Label{"crucian.shk", "Crucian", 78},
                             Label{"carp.shk", "Carp", 54}}) {
    Canvas canvas(label.width, 18);
    cairo_t* cr = canvas.cr();
    RoundedRect(cr, 0.5, 0.5, label.width - 1, 17, 4);
    SetColour(cr, ink::kOutline);
    cairo_fill(cr);
    RoundedRect(cr, 1.5, 1.5, label.width - 3, 15, 3);
    SetColour(cr, ink::kCream);
    cairo_fill(cr);
    Text(cr, label.name, label.width / 2.0, 13, {11, true}, ink::kInk, Align::kCentre);
    pack.Image(label.file, ToKeyed16(canvas, kKeyBlue));
  }
}

}  // namespace assetgen
