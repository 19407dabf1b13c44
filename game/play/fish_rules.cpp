/*
 * Turns a fish's length, and for points its species too, into score, size class, power and slack
 * limit by fixed bands.
 */
#include "play/fish_rules.h"

#include <algorithm>

uint32_t CatchPoints(int species, int length) {
  if (!IsKnownSpecies(species)) return 0;
  int band = 0;
  while (band < kPointsBands - 1 && length > kPointsBandMax[band]) ++band;
  return kSpecies[species].points[band];
}

int SizeClass(int length) {
  if (length > 53) return 4;
  if (length > 40) return 3;
  if (length > 30) return 2;
  if (length > 20) return 1;
  return 0;
}

// Length 21 gives 7 + 5 = 12 and length 33 gives 11 + 6 = 17; from length 60 the result stays at
// 26.
int PowerOf(int length) {
  int power = std::min(length / 3, 23);
  if (power >= 7 && power <= 10)
    power += 5;
  else if (power >= 11 && power <= 23)
    power += 6;
  return std::min(power, 26);
}

int SlackLimit(int length) {
  if (length < 20) return 120;
  if (length < 35) return 150;
  if (length < 45) return 170;
  if (length < 55) return 200;
  if (length < 80) return 260;
  return 290;
}
