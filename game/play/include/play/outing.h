// One outing's rules, apart from any window: the play state, the fish, the
// line's tension, the clock, the points, the bait and float, the keep net and
// the random draws. A pen event or a tick goes in; what it did comes out, for
// the game window to draw and to play.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "play/fish_rules.h"

// Play states. Every state but Idle is a single bit, so sets of states are masks.
constexpr int32_t kStateIdle = 0;       // rod held, nothing cast
constexpr int32_t kStateCharging = 1;   // pen down, cast power grows
constexpr int32_t kStateWaiting = 2;    // float in the water, no fish yet
constexpr int32_t kStateBiting = 4;     // a fish is at the bait, the player may strike
constexpr int32_t kStateHooked = 8;     // a fish is on and is being played
constexpr int32_t kStateCaught = 16;    // result screen of a catch
constexpr int32_t kStateLost = 32;      // result screen after the line broke
constexpr int32_t kStateCasting = 64;   // cast animation
constexpr int32_t kStateLanding = 128;  // landing animation
constexpr int32_t kStatesInWater = kStateWaiting | kStateBiting | kStateHooked;

constexpr uint32_t kClockUnitsPerHour = 24000;
constexpr uint32_t kClockUnitsPerDay = 24 * kClockUnitsPerHour;
constexpr int32_t kPullNone = 500;  // pull code with the pen up

constexpr int32_t kBaitCount = 4;
constexpr int32_t kFloatCount = 2;
// A bait's price per cast; the first is free.
constexpr uint32_t kBaitCost[kBaitCount] = {0, 4, 5, 7};

// The fish of the current cast; always written whole.
struct FishRecord {
  int32_t species;    // 0 to kSpeciesCount - 1
  int32_t length;
  int32_t power;
  int32_t stamina;
  int32_t counter;    // Waiting: ticks to the bite; Biting: ticks into the bite (-1 missed); Hooked: ticks without reeling
  int32_t dir;        // swimming direction as a keypad digit, 5 still
  int32_t moveTimer;  // ticks left in the current swimming move
  int32_t flip;       // 1: a bite lifts the float instead of pulling it down
  int32_t x;          // float, scene column
  int32_t y;          // float, screen row
  int32_t active;     // 1 while the fish still fights
};

// One catch in the keep net.
struct Catch {
  int32_t species;
  int32_t length;
  bool operator==(const Catch&) const = default;
};

struct PenPoint {
  int32_t x = 0;
  int32_t y = 0;
};

// Everything the rules keep between ticks, as one value: a reader gets it
// whole, and a test or a fuzz target starts an outing from one.
struct OutingState {
  int32_t m_state = kStateIdle;
  FishRecord m_fish{};
  float m_tension = 0.0f;
  uint32_t m_clock = 0;
  uint32_t m_points = 0;
  int32_t m_bait = 0;
  int32_t m_castBait = 0;  // the bait paid for at the last cast: its fish are drawn with it
  int32_t m_float = 0;
  std::vector<Catch> m_keepNet;  // in catching order
  int32_t m_viewX = 0;           // the scene column at the screen's left edge
  int32_t m_tick = 0;            // 0 to 23, the animations' beat
  int32_t m_animStep = 0;
  int32_t m_floatDip = 0;
  int32_t m_floatBob = 0;
  int32_t m_ambientTicks = 0;
  int32_t m_ambientNext = 0;
  PenPoint m_penDown;
  PenPoint m_penPos;
  int32_t m_penHeld = 0;
};

// A sound to play, or a pause, in the order the rules asked for them.
struct Cue {
  const wchar_t* sound = nullptr;  // nullptr: a pause
  uint32_t pauseMs = 0;
  bool operator==(const Cue&) const = default;
};

// How the angler and the rod stand at the end of the tick's pull or animation.
enum class AnglerPose {
  kNone,      // nothing beyond the scene (a result screen)
  kCasting,   // the cast animation at `step`
  kLanding,   // the landing animation at `step`
  kReady,     // rod held up, nothing cast
  kResting,   // rod down, the float in the water
  kRaising,   // rod lifted or lowered over the float, at `step` (0 to 7)
  kFighting,  // the rod bent by the pull
};

struct AnglerPicture {
  AnglerPose pose = AnglerPose::kNone;
  int32_t step = 0;
  int32_t direction = 0;  // kFighting: the pull's keypad digit ...
  int32_t strength = 0;   // ... and strength
  bool hooked = false;    // kFighting: a fish is on, so the rod curves and whips
};

// The Caught or Lost screen.
struct ResultPicture {
  bool caught = false;
  int32_t species = 0;
  int32_t length = 0;
  int32_t frame = 0;  // swimming frame
};

// What one tick did: the cues in order, and what the frame shows. Positions
// are read from the state the tick left.
struct TickOutcome {
  std::vector<Cue> cues;
  bool resultScreen = false;
  ResultPicture result;
  int32_t sceneFrame = 0;
  AnglerPicture angler;
  // Everything below is drawn only when the tick does not end at the landing.
  bool landed = false;  // the landing completed the catch: the tick ends unpresented
  bool underwater = false;
  int32_t underwaterFrame = 0;
  bool floatLifted = false;  // the bite lifts the float rather than pulling it down
  bool chemLight = false;
  int32_t chemLightY = 0;
  uint32_t lineLength = 0;
  uint32_t clockShown = 0;  // the time the tick began at: the face and the darkness show it
};

// What a pen touch-down did, for the window to follow up.
enum class TapResult { kNone, kNewCast, kOpenMenu, kHolding };

class Outing : private OutingState {
 public:
  explicit Outing(OutingState start = {}) : OutingState(std::move(start)) {}

  const OutingState& State() const { return *this; }

  // The start of an outing, after its first cast was set up.
  void Begin(int hour, uint32_t points);
  // Readies the next cast; the generator starts again from `seed`.
  void NewCast(uint32_t seed);
  void AddToKeepNet(int length, int species);
  void FreeKeepNet();

  TapResult PenDown(PenPoint point);
  void PenUp();
  void PenMove(PenPoint point);
  // 100 x the keypad digit of the drag's direction, in 20-pixel cells, plus a quarter of its length.
  int GetPullCode() const;

  // False, with nothing changed, when the points do not pay for one cast of it.
  bool ChooseBait(int bait);
  void ChooseFloat(int choice);
  // How many casts of a bait the points pay for.
  uint32_t CastsPaidFor(int bait) const;

  // One play tick; `timeSpeed` is the clock's speed setting, 0 to 3.
  TickOutcome Tick(int timeSpeed);
  // The pull step of a tick: bite, strike, reeling and tension; answers the pull's direction.
  int UpdateLine(TickOutcome& out);

  FishRecord MakeFish(int bait, int aimX, int aimY);
  void MoveFish();
  static int RandomRange(int low, int high);

 private:
  void ChargeAndLaunch();
  void CastAnimationStep(TickOutcome& out);
  bool LandingStep(TickOutcome& out);
  void ResultScreenStep(TickOutcome& out);
  void UnderwaterWindow(TickOutcome& out);
  void ReelSound(int direction, TickOutcome& out) const;
  void BreakLandingAndReelTests(uint32_t lineLength, TickOutcome& out);
  void AdvanceClock(int timeSpeed);
  void PlayAmbientSound(TickOutcome& out);
  // The pull step's parts, in the order UpdateLine takes them.
  bool UpdateBite(int strength);
  bool RodOverFloat(int strength, TickOutcome& out);
  void UpdateTension(int direction, int strength, bool hooked);
};
