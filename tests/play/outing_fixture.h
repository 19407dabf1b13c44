// Outings set up in a known situation, and what their ticks said, for the
// tests that drive the rules alone.
#pragma once

#include <string>
#include <vector>

#include "play/outing.h"

namespace outing_test {

// The clock's speed setting the tests tick at.
constexpr int kSpeed = 1;

// A cast about to begin, as a new cast leaves it, with no ambient sound due.
inline OutingState Ready() {
  OutingState state;
  state.m_viewX = 120;
  state.m_floatBob = 6;
  state.m_ambientNext = -1;
  return state;
}

// A fish of 30 at (x, y) that will not bite for a while, or one just hooked.
inline FishRecord AFish(int32_t state, int x = 240, int y = 200) {
  return FishRecord{.species = 1,
                    .length = 30,
                    .power = 17,
                    .stamina = 100,
                    .counter = state == kStateHooked ? 0 : 200,
                    .dir = 5,
                    .x = x,
                    .y = y,
                    .active = 1};
}

// The float in the water with AFish.
inline OutingState InWater(int32_t state, int x = 240, int y = 200) {
  OutingState start = Ready();
  start.m_state = state;
  start.m_fish = AFish(state, x, y);
  return start;
}

// The sounds a tick asked for, the ambient ones left out; a pause reads "pause".
inline std::vector<std::string> Sounds(const TickOutcome& out) {
  std::vector<std::string> names;
  for (const Cue& cue : out.cues) {
    if (cue.sound == nullptr) {
      names.push_back("pause");
      continue;
    }
    const std::wstring wide(cue.sound);
    const std::string name(wide.begin(), wide.end());
    const bool ambient = name.size() == 6 && name[0] == 'e' && name.substr(2) == ".shw";
    if (!ambient) names.push_back(name);
  }
  return names;
}

// The ambient sounds alone.
inline std::vector<std::string> AmbientSounds(const TickOutcome& out) {
  std::vector<std::string> names;
  for (const Cue& cue : out.cues) {
    if (cue.sound == nullptr) continue;
    const std::wstring wide(cue.sound);
    const std::string name(wide.begin(), wide.end());
    if (name.size() == 6 && name[0] == 'e' && name.substr(2) == ".shw") names.push_back(name);
  }
  return names;
}

inline void Drag(Outing& outing, PenPoint from, PenPoint to) {
  outing.PenDown(from);
  outing.PenMove(to);
}

// The pull step alone, with its outcome.
inline TickOutcome Pull(Outing& outing) {
  TickOutcome out;
  outing.UpdateLine(out);
  return out;
}

}  // namespace outing_test
