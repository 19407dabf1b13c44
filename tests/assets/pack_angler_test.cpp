// The angler's sprites against the rod the game draws with each of them: both
// hands on the rod, one at its butt, in every frame of the cast, the rest and
// the fight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "no_frame.h"
#include "pack_support.h"
#include "play/game_wnd.h"
#include "rgb565.h"

namespace packtest {
namespace {

// The gloves, which only the hands wear.
const uint16_t kHandColour = assetio::ToRgb565({234, 230, 216});
struct Spot {
  double x, y;
};

struct Frame {
  std::string file;
  platform::Point base;  // on the screen
  int bend;
  float curve;
  int length;
  int whip;
};

// The rod's pixels in sprite coordinates. The view stands at 120 here; the
// game centres the sprite on scene column 300 and stands it on the bottom row.
std::vector<Spot> RodPixels(CGameWnd& game, const Frame& frame, const _KQBMP& sprite) {
  const int spriteLeft = 300 - static_cast<int>(sprite.dwWidth / 2) - 120, spriteTop = 320 - static_cast<int>(sprite.dwHeight);
  _KQBMP back;
  CKQBitmapProc::CreateBlankBitmap(&back, 240, 320, 16, 6);
  CKQBitmapProc::FillBitmap(&back, 0, 0, 240, 320, 0xFFFF);
  game.DrawRod(back, frame.base, frame.bend, frame.curve, frame.length, 1, frame.whip);
  std::vector<Spot> rod;
  const auto* pixels = static_cast<const uint16_t*>(static_cast<const void*>(back.pBits));
  for (int y = spriteTop; y < 320; ++y)
    for (int x = std::max(0, spriteLeft); x < std::min(240, spriteLeft + static_cast<int>(sprite.dwWidth)); ++x)
      if (pixels[y * 240 + x] == 0x0000) rod.push_back({static_cast<double>(x - spriteLeft), static_cast<double>(y - spriteTop)});
  return rod;
}

// The middle of each patch of hand colour bigger than a few stray pixels.
std::vector<Spot> Hands(const _KQBMP& sprite) {
  const int w = static_cast<int>(sprite.dwWidth), h = static_cast<int>(sprite.dwHeight);
  std::vector<int> seen(static_cast<std::size_t>(w * h), 0);
  std::vector<Spot> hands;
  for (int start = 0; start < w * h; ++start) {
    if (seen[start] || ColourAt(sprite, {}, start % w, start / w) != kHandColour) continue;
    std::vector<int> todo{start};
    seen[start] = 1;
    double sx = 0, sy = 0;
    int count = 0;
    while (!todo.empty()) {
      const int at = todo.back();
      todo.pop_back();
      sx += at % w;
      sy += at / w;
      ++count;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int x = at % w + dx, y = at / w + dy;
          if (x < 0 || y < 0 || x >= w || y >= h || seen[y * w + x]) continue;
          if (ColourAt(sprite, {}, x, y) != kHandColour) continue;
          seen[y * w + x] = 1;
          todo.push_back(y * w + x);
        }
    }
    if (count >= 6) hands.push_back({sx / count, sy / count});
  }
  return hands;
}

double Distance(Spot a, Spot b) { return std::hypot(a.x - b.x, a.y - b.y); }

Spot Nearest(const std::vector<Spot>& rod, Spot to) {
  Spot best{1e9, 1e9};
  for (const Spot& p : rod)
    if (Distance(p, to) < Distance(best, to)) best = p;
  return best;
}

std::vector<Frame> Frames() {
  std::vector<Frame> frames;
  // The cast: the rod whipped from (200, 300), bent and curved a step more each
  // frame. The last frame stays while the line flies out, the curve gone and
  // the bend growing from 8 to 16; its one tick with curve 7 is left to it.
  for (int s = 0; s < 7; ++s) frames.push_back({"throw" + std::to_string(s) + ".shk", {200, 300}, s, static_cast<float>(s), 180, 1});
  for (int s : {8, 12, 16}) frames.push_back({"throw7.shk", {200, 300}, s, 0.0f, 180, 1});
  // Lowering the rod to rest, its butt on the bottom row.
  const int butts[8] = {170, 160, 150, 150, 150, 150, 150, 150};
  for (int i = 0; i < 8; ++i) frames.push_back({"down" + std::to_string(i) + ".shk", {butts[i], 320}, 60, 0.0f, 165, 0});
  // The fight, pen held still, the fish straight out in front of the pose at
  // scene row 228: the rod curves by (300 - fish column - 60) / (228 / 7).
  const platform::Point poseBase[4] = {{145, 280}, {160, 277}, {170, 277}, {190, 277}};
  for (int pose = 0; pose < 4; ++pose) {
    const float curve = static_cast<float>((300 - (120 * pose + 60) - 60) / (228 / 7));
    frames.push_back({"player" + std::to_string(pose) + "0.shk", poseBase[pose], 60, curve, 180, 1});
  }
  return frames;
}

TEST(PackAngler, BothHandsHoldTheRodTheGameDrawsOneAtTheButt) {
  StartPlatform();
  tidewick::test::NoFrame noFrame;
  CGameWnd game(noFrame);
  for (const Frame& frame : Frames()) {
    SCOPED_TRACE(frame.file + " bend " + std::to_string(frame.bend));
    _KQBMP sprite;
    ASSERT_EQ(CKQBitmapProc::LoadBitmapW(Wide(PackPath(frame.file)).c_str(), &sprite, 0, 0), KQ_OK);
    const std::vector<Spot> rod = RodPixels(game, frame, sprite), hands = Hands(sprite);
    ASSERT_FALSE(rod.empty());
    ASSERT_EQ(hands.size(), 2u);
    double buttRow = 0;
    for (const Spot& p : rod) buttRow = std::max(buttRow, p.y);
    int atButt = 0;
    for (const Spot& hand : hands) {
      const Spot onRod = Nearest(rod, hand);
      EXPECT_LE(Distance(onRod, hand), 2.0) << "hand at " << hand.x << "," << hand.y;
      atButt += onRod.y >= buttRow - 8;
    }
    EXPECT_EQ(atButt, 1) << "one hand at the butt";
    EXPECT_GE(Distance(hands[0], hands[1]), 15.0) << "the other hand up the rod";
  }
}

}  // namespace
}  // namespace packtest
