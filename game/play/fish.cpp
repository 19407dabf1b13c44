// The fish of a cast: drawn from the bait and the distance of the cast, and
// moved once a tick while it is hooked.
#include <algorithm>

#include "play/outing.h"

namespace {

struct Range {
  int low;
  int high;
};

constexpr int kRowBands = 3;
constexpr int kLengthStepCount = 3;

// By row band of the aim point (far, middle, near) and bait.
constexpr Range kBiteCounter[kRowBands][kBaitCount] = {
    {{300, 800}, {200, 800}, {200, 800}, {200, 800}},
    {{100, 500}, {100, 500}, {100, 500}, {100, 500}},
    {{100, 400}, {100, 400}, {100, 400}, {100, 400}},
};
constexpr Range kFirstLength[kRowBands][kBaitCount] = {
    {{7, 25}, {13, 33}, {23, 41}, {33, 60}},
    {{8, 26}, {15, 34}, {24, 42}, {34, 60}},
    {{9, 26}, {16, 35}, {25, 43}, {35, 60}},
};

// A fish that reaches the top of one range may grow into the next.
struct LengthStep {
  bool exactly;  // the test is "equal to" rather than "above"
  int threshold;
  Range redraw;
};
constexpr LengthStep kLengthSteps[kBaitCount][kLengthStepCount] = {
    {{false, 24, {25, 30}}, {false, 28, {29, 50}}, {false, 48, {49, 70}}},
    {{false, 32, {33, 40}}, {true, 40, {39, 50}}, {true, 50, {49, 60}}},
    {{false, 41, {42, 50}}, {false, 48, {50, 60}}, {true, 60, {58, 70}}},
    {{false, 58, {59, 70}}, {false, 68, {70, 90}}, {false, 90, {88, 133}}},
};

int RowBand(int aimY) {
  if (aimY >= 231) return 0;
  if (aimY >= 201) return 1;
  return 2;
}

}  // namespace

FishRecord Outing::MakeFish(int baitChoice, int aimX, int aimY) {
  const int band = RowBand(aimY);
  const int bait = std::clamp(baitChoice, 0, kBaitCount - 1);
  const Range counterRange = kBiteCounter[band][bait];
  const int counter = RandomRange(counterRange.low, counterRange.high);
  const Range lengthRange = kFirstLength[band][bait];
  int length = RandomRange(lengthRange.low, lengthRange.high);
  for (const LengthStep& step : kLengthSteps[bait]) {
    if (step.exactly ? length == step.threshold : length > step.threshold)
      length = RandomRange(step.redraw.low, step.redraw.high);
  }
  const int species = RandomRange(0, kSpeciesCount - 1);
  const int power = PowerOf(length);
  const int flip = RandomRange(0, 1);
  return FishRecord{.species = species,
                    .length = length,
                    .power = power,
                    .stamina = 100,
                    .counter = counter,
                    .dir = 5,
                    .moveTimer = 0,
                    .flip = flip,
                    .x = aimX,
                    .y = aimY,
                    .active = 1};
}

void Outing::MoveFish() {
  int step = RandomRange(1, m_fish.power);
  if (m_fish.y < 150) step /= 2;
  if (m_fish.stamina < 0) m_fish.active = 0;
  if (m_fish.stamina > 40) m_fish.active = 1;

  if (m_fish.moveTimer > 0) {
    const int dir = m_fish.dir;
    if (dir >= 7) m_fish.y -= step;
    if (dir >= 1 && dir <= 3) m_fish.y += step;
    if (dir % 3 == 0) m_fish.x += step;
    if (dir % 3 == 1) m_fish.x -= step;
    if (dir == 5) m_fish.stamina += 3;
    m_fish.moveTimer -= 1;
  } else {
    if (m_fish.active) {
      // Near the bank the fish prefers to swim away.
      const int low = m_fish.y > 260 ? 7 : m_fish.y > 230 ? 4 : 1;
      m_fish.dir = RandomRange(low, 9);
    } else {
      m_fish.dir = 5;
    }
    m_fish.moveTimer = RandomRange(1, 10);
  }
  m_fish.stamina = std::clamp(m_fish.stamina, -10, 11 * m_fish.length);
}
