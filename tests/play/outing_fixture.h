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

// A tick's cues by name, a pause read as "pause": the ambient sounds alone, or all but them.
inline std::vector<std::string> CueNames(const TickOutcome& out, bool ambient) {
  std::vector<std::string> names;
  for (const Cue& cue : out.cues) {
    const std::wstring wide(cue.sound == nullptr ? L"pause" : cue.sound);
    const std::string name(wide.begin(), wide.end());
    const bool isAmbient = name.size() == 6 && name[0] == 'e' && name.substr(2) == ".shw";
    if (isAmbient == ambient) names.push_back(name);
  }
  return names;
}

inline std::vector<std::string> Sounds(const TickOutcome& out) { return CueNames(out, false); }
inline std::vector<std::string> AmbientSounds(const TickOutcome& out) { return CueNames(out, true); }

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
