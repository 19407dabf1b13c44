// A restless player from a seed: taps, holds and drags anywhere on the screen,
// menus, options, saves, quits and new outings, in plausible proportions and
// always at a pace the program could have seen from a real stylus. It never
// asks the program to end, so that one process can run for days of game time.
#pragma once

#include <cstdint>

namespace tidewick::reliability {

struct SoakCounts {
  uint64_t steps = 0;
  uint64_t outings = 0;
  uint64_t casts = 0;
  uint64_t strikes = 0;
  uint64_t catches = 0;
  uint64_t saves = 0;
  uint64_t quits = 0;
  uint64_t optionVisits = 0;
  uint64_t strayTaps = 0;
};

class SoakPlayer {
 public:
  explicit SoakPlayer(uint32_t seed) : state_(seed) {}

  // One burst of input on whatever the program shows, with the time it lets pass.
  void Step();
  const SoakCounts& Counts() const { return counts_; }

 private:
  void FrontEndStep();
  void MainMenuStep();
  void MapStep(bool newOuting);
  void OptionsStep();
  void OutingStep();
  void InGameMenuStep();
  void CastStep();
  void WaitStep();
  void StrikeStep();
  void FightStep();
  void ResultStep();

  // 0 .. n-1, from a generator of our own so that the game's stays untouched.
  int Roll(int n);
  bool Chance(int percent) { return Roll(100) < percent; }
  void StrayTap(bool mayLeaveTheMap);
  void PlayTicks(int count);
  void MenuTicks(int count);

  uint64_t state_;
  SoakCounts counts_;
  uint32_t lastCatches_ = 0;
  bool reeling_ = true;
  bool careless_ = false;  // this fight ignores the tension gauge
};

}  // namespace tidewick::reliability
