// Drawing helpers shared by every family of pictures: the pack's colours, text
// in the pack's typeface, common shapes and a reproducible noise.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

namespace assetgen {

struct Colour {
  double r, g, b, a = 1.0;
};

constexpr Colour Rgb8(int r, int g, int b, double a = 1.0) { return {r / 255.0, g / 255.0, b / 255.0, a}; }
Colour Mix(Colour a, Colour b, double t);
Colour Shade(Colour c, double factor);  // < 1 darker, > 1 lighter
void SetColour(cairo_t* cr, Colour c);

// The world's colours. The sun stands to the upper left in every picture.
namespace ink {
constexpr Colour kSkyHigh = Rgb8(104, 164, 220);
constexpr Colour kSkyLow = Rgb8(214, 232, 242);
constexpr Colour kCloud = Rgb8(246, 248, 250);
constexpr Colour kWaterFar = Rgb8(122, 170, 190);
constexpr Colour kWaterNear = Rgb8(58, 112, 138);
constexpr Colour kGlint = Rgb8(250, 252, 240);
constexpr Colour kGrass = Rgb8(104, 150, 64);
constexpr Colour kGrassDark = Rgb8(62, 104, 50);
constexpr Colour kGrassLight = Rgb8(150, 186, 92);
constexpr Colour kFoliage = Rgb8(56, 110, 62);
constexpr Colour kFoliageDark = Rgb8(34, 74, 48);
constexpr Colour kHillFar = Rgb8(132, 164, 170);
constexpr Colour kEarth = Rgb8(140, 108, 70);
constexpr Colour kEarthDark = Rgb8(94, 70, 48);
constexpr Colour kRock = Rgb8(142, 140, 132);
constexpr Colour kRockDark = Rgb8(90, 90, 88);
constexpr Colour kWood = Rgb8(150, 104, 62);
constexpr Colour kWoodDark = Rgb8(96, 64, 40);
constexpr Colour kReed = Rgb8(170, 160, 88);
constexpr Colour kOutline = Rgb8(28, 34, 44);
constexpr Colour kPanel = Rgb8(40, 86, 104);
constexpr Colour kPanelLight = Rgb8(74, 132, 150);
constexpr Colour kPanelDark = Rgb8(22, 52, 66);
constexpr Colour kCream = Rgb8(246, 236, 206);
constexpr Colour kInk = Rgb8(34, 40, 52);
constexpr Colour kGold = Rgb8(236, 178, 56);
constexpr Colour kHighlight = Rgb8(255, 214, 96);
constexpr Colour kFloatRed = Rgb8(236, 58, 40);
constexpr Colour kGlow = Rgb8(120, 255, 90);
constexpr Colour kWhite = Rgb8(255, 255, 255);
}  // namespace ink

enum class Align { kLeft, kCentre, kRight };
struct Font {
  double size = 11;
  bool bold = false;
  bool condensed = false;
  bool mono = false;  // for tables
};

// Draws text with its baseline at y; returns the advance width.
double Text(cairo_t* cr, const std::string& text, double x, double y, Font font, Colour colour,
            Align align = Align::kLeft);
double TextWidth(cairo_t* cr, const std::string& text, Font font);
// Light text with a dark rim, readable over any picture.
void OutlinedText(cairo_t* cr, const std::string& text, double x, double y, Font font, Colour fill, Colour rim,
                  double rimWidth, Align align = Align::kLeft);

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void FillRect(cairo_t* cr, double x, double y, double w, double h, Colour colour);
void VerticalGradient(cairo_t* cr, double x, double y, double w, double h, Colour top, Colour bottom);
// A raised button face lit from the upper left; pressed ones are sunk and warmer.
void Button(cairo_t* cr, double x, double y, double w, double h, bool pressed, Colour face);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);

// Reproducible noise in [0, 1) from integer coordinates and a seed.
double Hash01(int x, int y, int seed);
// Smooth value noise in [0, 1) on a grid of the given cell size.
double SmoothNoise(double x, double y, double cell, int seed);

constexpr double kPi = 3.14159265358979323846;

}  // namespace assetgen
