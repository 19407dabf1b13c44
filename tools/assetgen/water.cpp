#include "water.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {
std::uint8_t Channel(double v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0, 1.0) * 255 + 0.5); }

// The calm is an oval eddy round the landing area, so that it reads as water
// and not as a box: its rim passes through the area's corners.
constexpr double kCalmX = (kCalmLeft + kCalmRight) / 2.0, kCalmY = (kCalmTop + kCalmBottom) / 2.0;
constexpr double kCalmRx = (kCalmRight - kCalmLeft + 1) / 2.0 * 1.42, kCalmRy = (kCalmBottom - kCalmTop + 1) / 2.0 * 1.42;
}  // namespace

double Calmness(int x, int y) {
  const double d = std::hypot((x - kCalmX) / kCalmRx, (y - kCalmY) / kCalmRy);
  return std::clamp((1.15 - d) / 0.35, 0.0, 1.0);
}

namespace {
double Linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double Gamma(double l) { return l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1 / 2.4) - 0.055; }
}  // namespace

void QuietRestingWater(Canvas& frame) {
  // Deep water's blue, in linear light, and its luminance.
  static const double kDeep[3] = {Linear(38 / 255.0), Linear(104 / 255.0), Linear(214 / 255.0)};
  static const double kDeepLuminance = 0.2126 * kDeep[0] + 0.7152 * kDeep[1] + 0.0722 * kDeep[2];
  constexpr double kFade = 16;
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x) {
      // Below the resting water lies the bank, with an edge of its own: no fade there.
      if (y > kRestBottom) break;
      const double dx = std::max({kRestLeft - x, x - kRestRight, 0}), dy = std::max(kRestTop - y, 0);
      const double out = std::hypot(dx, dy) / kFade;
      if (out >= 1) continue;
      const double limit = kRestLuminance + (1 - kRestLuminance) * out * out * (3 - 2 * out);
      const Canvas::Pixel p = frame.At(x, y);
      const double r = Linear(p.r / 255.0), g = Linear(p.g / 255.0), b = Linear(p.b / 255.0);
      const double luminance = 0.2126 * r + 0.7152 * g + 0.0722 * b;
      if (luminance <= limit) continue;
      // Drawn towards deep water just enough to meet the limit: a glint
      // becomes a paler blue, not a grey smudge.
      const double t = (luminance - limit) / (luminance - kDeepLuminance);
      auto towards = [t](double from, double to) { return Channel(Gamma(from + (to - from) * t)); };
      frame.Set(x, y, {towards(r, kDeep[0]), towards(g, kDeep[1]), towards(b, kDeep[2]), p.a});
    }
}

void PaintWater(Canvas& frame, const Canvas& land, const WaterStyle& style, int frameIndex) {
  const double t = 2 * kPi * frameIndex / kWaterFrames;
  const int height = frame.height(), width = frame.width();
  // Deeper towards the viewer: less of the sky's red and green, the blue kept
  // so that the night leaves the water deep blue, not black.
  const Colour deep{style.near.r * 0.7, style.near.g * 0.82, style.near.b};
  for (int y = style.horizon; y < height; ++y) {
    const double depth = (y - style.horizon + 1.0) / (height - style.horizon);  // 0 far .. 1 near
    const int band = static_cast<int>(std::sqrt(y - style.horizon) * 3.2);
    const double bandPhase = 2 * kPi * Hash01(band, 7, style.seed);
    const double wavelength = 7 + 70 * depth;
    const int turns = 1 + band % 2;
    // Pale with the sky's light at the horizon, deepening to the near colour by
    // the first row the float can rest on, darker still at the viewer's feet.
    const double toRest = std::clamp((y - style.horizon) / double(kRestTop - style.horizon), 0.0, 1.0);
    const Colour base = y < kRestTop ? Mix(style.far, style.near, toRest * toRest * (3 - 2 * toRest))
                                     : Mix(style.near, deep, (y - kRestTop) / double(height - kRestTop));
    const double mirrorWeight = style.reflection * std::pow(1 - depth, 1.6);
    // The mirrored shore fades out before the resting water, its lower end
    // broken by the ripples instead of cut along a row.
    const double mirrorEnd = style.horizon + (kRestTop - style.horizon) * 1.1;
    const int mirrorY = style.horizon - 1 - static_cast<int>((y - style.horizon) * 0.9);
    for (int x = 0; x < width; ++x) {
      const double along = 2 * kPi * x / wavelength;
      const double ripple = 0.6 * std::sin(along + bandPhase + turns * t - style.flowTurns * t) +
                            0.4 * std::sin(along * 2.7 + bandPhase * 3 - 2 * t - style.flowTurns * t);
      const double calm = Calmness(x, y);
      Colour colour = Shade(base, 1.0 + 0.09 * ripple * (1 - 0.75 * calm));
      if (mirrorY >= 0) {
        const int wobble = static_cast<int>(std::lround(std::sin(y * 0.8 + x * 0.06 + t) * (1 + 3 * depth)));
        const Canvas::Pixel shore = land.At(std::clamp(x + wobble, 0, width - 1), mirrorY);
        const double edge = mirrorEnd + 10 * (SmoothNoise(x, band, 9, style.seed + 2) - 0.5) + 4 * ripple;
        const double fade = std::clamp((edge - y) / (edge - style.horizon), 0.0, 1.0);
        const double broken = std::clamp(0.8 + 0.5 * ripple, 0.0, 1.0);
        colour = Mix(colour, Shade(Rgb8(shore.r, shore.g, shore.b), 0.85), mirrorWeight * fade * std::sqrt(fade) * broken);
      }
      // Sparkles: sparse everywhere, dense and near white in the moon's path,
      // which narrows towards its middle and widens towards the viewer; the
      // path is what the night leaves brightest on the water.
      const double pathHalfWidth = (14 + 60 * depth) * (0.7 + 0.3 * Hash01(band, 3, style.seed));
      const double fromPath = std::abs(x - style.glitterColumn) / pathHalfWidth;
      const bool inPath = fromPath < 1;
      const double threshold = inPath ? 0.55 + 0.3 * fromPath : 0.9;
      if (calm == 0 && ripple > threshold && Hash01(x / 3, band, style.seed + 1) > (inPath ? 0.3 : 0.7) && depth > 0.04)
        colour = Mix(colour, ink::kGlint, (inPath ? 0.8 : 0.55) + 0.2 * (ripple - threshold) / (1 - threshold));
      frame.Set(x, y, {Channel(colour.r), Channel(colour.g), Channel(colour.b), 255});
    }
  }
}

}  // namespace assetgen
