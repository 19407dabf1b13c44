// The angler, the rod and the line, drawn as the tick's pull or animation left them.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "play/game_wnd.h"
#include "shell/sprite_drawing.h"

namespace {

// Turns the AnglerPicture of a tick into pixels on the back buffer. DrawAngler picks the routine
// for the pose, and the poses share DrawRod, which both computes the tip and paints the rod. Where
// a line is shown, DrawRod is called first with draw 0 for the tip, then the line is drawn from
// it, then the rod goes over the line and the angler's picture comes last. Scene columns become
// screen columns by subtracting m_viewX; rows are the same in both.
constexpr uint16_t kRodColour = 0x0000;
constexpr uint16_t kLineColour = 0xFFFF;
constexpr uint16_t kFloatMarkColour = 0xFFE0;

// Where each angler pose holds the rod, in scene columns and screen rows.
constexpr platform::Point kPoseBase[4] = {{265, 280}, {280, 277}, {290, 277}, {310, 277}};

void SetRodPixel(_KQBMP& dest, int column, int row) {
  // Clipped pixel by pixel: a column past the width would otherwise land in the next row.
  if (row < 0 || column < 0 || row >= static_cast<int>(dest.dwHeight) || column >= static_cast<int>(dest.dwWidth)) return;
  static_cast<uint16_t*>(static_cast<void*>(dest.pBits))[row * static_cast<int>(dest.dwWidth) + column] = kRodColour;
}

}  // namespace

platform::Point CGameWnd::DrawRod(_KQBMP& dest, platform::Point base, int bend, float curve, int length, int draw,
                                  int whip) {
  const int s = std::abs(bend) / 5;
  // A bent rod stands lower. The tightest case is a pull of 99 up and to the left: length 81 and
  // bend 258 leave 81 - 51 = 30 rows.
  const int L = length - s;
  const int E = whip ? 10 : 0;
  // No caller passes a rod shorter than its bend; the square roots and the
  // divisions below need a positive body.
  if (L <= 0) return base;

  const int x0 = base.x - static_cast<int>(std::sqrt(static_cast<double>(L)) * static_cast<double>(curve));
  const float q = static_cast<float>(L - E + 1) * static_cast<float>(bend) / static_cast<float>(L);
  const int r = static_cast<int>(std::sqrt(static_cast<double>(E)) * static_cast<double>(curve) + static_cast<double>(q));
  // With bend 60, no curve, length 165 and no whip, L is 153 and the tip lies 60 columns left of
  // the base and 153 rows above it.
  const platform::Point tip{x0 - r, base.y - L + E};
  if (!draw || dest.pBits == nullptr || dest.wBitCount != 16) return tip;

  for (int i = 0; i < L; ++i) {
    const float o = static_cast<float>(L - i) * static_cast<float>(bend) / static_cast<float>(L);
    const int u = static_cast<int>(std::sqrt(static_cast<double>(i)) * curve - o);
    const int w = static_cast<int>(std::sqrt(static_cast<double>(i + 1)) * curve - o);
    // The rod thickens from the tip (0) to the base (4).
    const int t = -static_cast<int>(static_cast<float>(i) / static_cast<float>(L) * (-5.0));
    const int left = std::min(u, w);
    // The run spans from this row's column to the next row's, so a strongly curved rod has no
    // gaps.
    const int run = std::abs(w - u) + t;
    const int row = base.y - L + i;
    for (int j = 0; j <= run; ++j) SetRodPixel(dest, x0 + left + j, row);
  }
  if (E == 10) {
    // The whip bends the other way over the top ten rows.
    for (int i = 0; i < 10; ++i) {
      const float o = static_cast<float>(L - i + 1) * static_cast<float>(bend) / static_cast<float>(L);
      const int u = static_cast<int>(std::sqrt(static_cast<double>(i)) * curve + o);
      const int w = static_cast<int>(std::sqrt(static_cast<double>(i + 1)) * curve + o);
      const int left = std::min(u, w);
      const int run = std::abs(w - u);
      const int row = base.y - L + i;
      // Mirrored about x0, this strand leads down to the returned tip, ten rows below the rod's
      // top, where the line is tied.
      for (int j = 0; j <= run; ++j) SetRodPixel(dest, x0 - left - j, row);
    }
  }
  return tip;
}

void CGameWnd::DrawAngler(const AnglerPicture& angler) {
  const OutingState& rules = m_outing.State();
  const int viewX = rules.m_viewX;
  switch (angler.pose) {
    case AnglerPose::kNone:
      return;
    case AnglerPose::kCasting:
      DrawCastAnimation(angler.step);
      return;
    case AnglerPose::kLanding:
      // Landing steps 0 to 5 show each of three pictures for two ticks.
      DrawOnAnglerSpot(m_getFish[angler.step / 2]);
      return;
    case AnglerPose::kReady: {
      const platform::Point base{320 - viewX, 300};
      const platform::Point tip = DrawRod(m_back, base, 0, 0.0f, 180, 0, 1);
      CKQBitmapProc::DrawLine(&m_back, tip.x, tip.y, 255 - viewX, 315, kLineColour);
      DrawRod(m_back, base, 0, 0.0f, 180, 1, 1);
      DrawOnAnglerSpot(m_throw[0]);
      return;
    }
    case AnglerPose::kResting: {
      const int floatX = rules.m_fish.x - viewX;
      CKQBitmapProc::DrawLine(&m_back, floatX, rules.m_fish.y, floatX, rules.m_fish.y - 2, kFloatMarkColour);
      DrawRod(m_back, {270 - viewX, 320}, 60, 0.0f, 165, 1, 0);
      DrawOnAnglerSpot(m_down[7]);
      return;
    }
    case AnglerPose::kRaising:
      DrawRodRaising(angler.step);
      return;
    case AnglerPose::kFighting:
      DrawRodInFight(angler);
      return;
  }
}

void CGameWnd::DrawCastAnimation(int s) {
  const OutingState& rules = m_outing.State();
  const int viewX = rules.m_viewX;
  if (s <= 16) {
    const platform::Point base{320 - viewX, 300};
    const int frame = s < 8 ? s : 7;
    const float curve = s < 8 ? static_cast<float>(s) : 0.0f;
    const platform::Point tip = DrawRod(m_back, base, s, curve, 180, 0, 1);
    if (s < 8) {
      CKQBitmapProc::DrawLine(&m_back, tip.x, tip.y, 255 - viewX, 315, kLineColour);
    } else {
      // The line flies out to the float in eight steps.
      const int endX = ((viewX - 280 + rules.m_fish.x) / 8) * (s - 8);
      const int endY = (rules.m_fish.y / 8) * (s - 8);
      CKQBitmapProc::DrawLine(&m_back, tip.x, tip.y, endX, endY, kLineColour);
    }
    DrawRod(m_back, base, s, curve, 180, 1, 1);
    DrawOnAnglerSpot(m_throw[frame]);
    return;
  }
  // Steps 17, 18 and 19 put the base at scene column 290, 280 and 270; the last is where the
  // resting pose holds it.
  const int k = s <= 18 ? 24 - s : 5;
  const platform::Point base{(k + 22) * 10 - viewX, 320};
  const platform::Point tip = DrawRod(m_back, base, 60, 0.0f, (k + 28) * 5, 0, 0);
  CKQBitmapProc::DrawLine(&m_back, tip.x, tip.y, rules.m_fish.x - viewX, rules.m_fish.y, kLineColour);
  DrawRod(m_back, base, 60, 0.0f, 165, 1, 0);
  DrawOnAnglerSpot(m_down[s - 17]);
}

void CGameWnd::DrawRodInFight(const AnglerPicture& angler) {
  const OutingState& rules = m_outing.State();
  const FishRecord& fish = rules.m_fish;
  const int direction = angler.direction;
  const int strength = angler.strength;
  // The angler leans with the pull.
  const int column = direction % 3;
  int bend = 60;
  // UpdateTension keeps x within 50 to 430, so this gives 0 to 3, the range of kPoseBase.
  int pose = fish.x / 120;
  if (column == 1) {
    // A positive bend leans the rod left. A strength of 50 gives 160 for a pull to the left and
    // -40, a lean to the right, for one to the right.
    bend = (strength + 30) * 2;
    pose = strength > 30 ? 0 : 1;
  } else if (column == 0) {
    bend = (30 - strength) * 2;
    pose = strength > 30 ? 3 : 2;
  }
  // Pulling down lengthens the rod and pulling up shortens it, from 279 to 81 at a strength of 99.
  const int length = direction <= 3 ? 180 + strength : direction <= 6 ? 180 : 180 - strength;
  // The row is at least 150 after UpdateTension, so the divisor is at least 21. Fish at x 50, y
  // 210 with bend 60: 190 / 30 gives a curve of 6.
  const float curve = angler.hooked ? static_cast<float>((300 - fish.x - bend) / (fish.y / 7)) : 0.0f;
  const int whip = angler.hooked ? 1 : 0;
  const platform::Point base{kPoseBase[pose].x - rules.m_viewX, kPoseBase[pose].y};
  const platform::Point tip = DrawRod(m_back, base, bend, curve, length, 0, whip);
  CKQBitmapProc::DrawLine(&m_back, tip.x, tip.y, fish.x - rules.m_viewX, fish.y, kLineColour);
  DrawRod(m_back, base, bend, curve, length, 1, whip);
  DrawOnAnglerSpot(m_player[pose][0]);
}

// The rod lifted (or lowered) step by step while the float waits; `step` is 0 to 7 here.
void CGameWnd::DrawRodRaising(int step) {
  const OutingState& rules = m_outing.State();
  // Below step 5 the rod keeps its resting place and only the angler's picture changes; the line
  // appears from step 6.
  const int n = std::max(step, 5);
  const platform::Point base{(n + 22) * 10 - rules.m_viewX, 320};
  if (step > 5) {
    const platform::Point tip = DrawRod(m_back, base, 60, 0.0f, (n + 28) * 5, 0, 0);
    CKQBitmapProc::DrawLine(&m_back, tip.x, tip.y, rules.m_fish.x - rules.m_viewX, rules.m_fish.y, kLineColour);
  }
  DrawRod(m_back, base, 60, 0.0f, 165, 1, 0);
  // The pictures are those of the cast's end played backwards: step 7 shows picture 0, step 0 the
  // resting picture 7.
  DrawOnAnglerSpot(m_down[7 - step]);
}
