// One play tick of the rules. The order of the steps is part of the rules: the
// random draws come in it, and a replayed outing depends on them.
#include <cmath>
#include <limits>

#include "play/outing.h"

namespace {

// Advances the outing's state machine by one step and fills a TickOutcome with the pictures, cues
// and flags the window draws and plays. A throw runs from charging through casting to waiting,
// biting and hooked, and ends in a landed fish, a lost one or an empty line back at idle. The
// steps share two fields whose meaning depends on the state: m_tension is the throw's power before
// the cast and the line's strain after it, and m_animStep counts the cast, the rod's lift and the
// landing in turn. A change of state therefore has to leave both ready for the next user.
constexpr const wchar_t* kAmbientSounds[4] = {L"e1.shw", L"e2.shw", L"e3.shw", L"e4.shw"};

// Distance from the reel point to the float, while the float is in the water.
uint32_t LineLength(int32_t state, const FishRecord& fish) {
  if ((state & kStatesInWater) == 0) return 0;
  const double dx = fish.x - 300;
  const double dy = fish.y - 310;
  return static_cast<uint32_t>(std::sqrt(dx * dx + dy * dy));
}

// Points never wrap: what a catch earns past the largest count the save can hold is lost.
uint32_t AddPoints(uint32_t points, uint32_t earned) {
  constexpr uint32_t kMost = std::numeric_limits<uint32_t>::max();
  // Compared by subtraction because points + earned could itself wrap: 5 short of kMost, earning
  // 10 exceeds the room of 5 and gives kMost.
  return earned > kMost - points ? kMost : points + earned;
}

void Play(TickOutcome& out, const wchar_t* sound) { out.cues.push_back(Cue{.sound = sound}); }

}  // namespace

TickOutcome Outing::Tick(int timeSpeed) {
  TickOutcome out;
  if (m_state == kStateCaught || m_state == kStateLost) {
    ResultScreenStep(out);
    return out;
  }

  if (m_state & kStatesInWater) {
    const int x = m_fish.x;
    // The view moves half as far as the float, which keeps it on the 240-wide screen: x 50 gives
    // view 25, 240 gives 120 and 430 gives 215.
    m_viewX = x <= 240 ? x + (240 - x) / 2 - 120 : (x - 240) / 2 + 120;
  } else {
    m_viewX = 120;
  }
  // The % 8 matters after a result screen, which lets m_tick run past 23: 100 / 3 is 33, so frame
  // 1.
  out.sceneFrame = (m_tick / 3) % 8;

  if (m_state == kStateCharging) ChargeAndLaunch();

  // The pull direction exists only in the states that read the pen.
  bool pulled = false;
  int direction = 0;
  if (m_state == kStateCasting) {
    CastAnimationStep(out);
  } else if (m_state == kStateLanding) {
    // The tick that completes the catch ends here, so neither the clock nor the ambient counter
    // moves.
    if (LandingStep(out)) return out;
  } else {
    direction = UpdateLine(out);
    pulled = true;
    if (direction == 5) UnderwaterWindow(out);
  }
  const bool penStill = pulled && direction == 5;

  if (pulled) ReelSound(direction, out);
  out.clockShown = m_clock;

  if (m_state != kStateCasting && penStill && (m_state == kStateWaiting || m_state == kStateBiting) && m_float == 1) {
    out.chemLight = true;
    // Five rows above the float picture, which the window draws at 60 - bob when lifted and at bob
    // + 50 otherwise.
    out.chemLightY = (m_state == kStateBiting && m_fish.flip == 1) ? 55 - m_floatBob : m_floatBob + 45;
  }

  out.lineLength = LineLength(m_state, m_fish);
  BreakLandingAndReelTests(out.lineLength, out);

  AdvanceClock(timeSpeed);
  PlayAmbientSound(out);

  m_ambientTicks += 1;
  m_tick = (m_tick + 1) % 24;
  return out;
}

void Outing::ChargeAndLaunch() {
  if (m_tension < 100.0f) m_tension += 4.0f;
  if (m_penHeld) return;

  // A dearer bait the player cannot pay for falls back to the free one.
  if (m_bait > 0 && m_bait < kBaitCount) {
    // The bait stays chosen after a cast, so it is paid for again at each launch, not when it is
    // picked.
    if (m_points >= kBaitCost[m_bait])
      m_points -= kBaitCost[m_bait];
    else
      m_bait = 0;
  }

  const int aimX = m_viewX + (m_penPos.x - 120) / 2 + 120;
  // Full power, 100, lands at row 150; a quick tap charges one tick and lands at 246.
  const int aimY = static_cast<int>(250.0 - m_tension);
  m_castBait = m_bait;
  m_fish = MakeFish(m_castBait, aimX, aimY);
  m_animStep = 0;
  m_state = kStateCasting;
}

void Outing::CastAnimationStep(TickOutcome& out) {
  int s = m_animStep;
  out.angler = AnglerPicture{.pose = AnglerPose::kCasting, .step = s};
  if (s <= 16) {
    if (s == 8) Play(out, L"put.shw");
    m_animStep = s + 1;
    return;
  }
  if (s == 17) Play(out, L"pong.shw");
  if (s == 20) Play(out, L"getrod.shw");
  s += 1;
  if (s == 23) {
    s = 0;
    // Clears the throw's power, which would otherwise count as strain on the line.
    m_tension = 0.0f;
    m_state = kStateWaiting;
  }
  m_animStep = s;
}

bool Outing::LandingStep(TickOutcome& out) {
  int s = m_animStep;
  out.angler = AnglerPicture{.pose = AnglerPose::kLanding, .step = s};
  s += 1;
  // Steps 0 to 5 are shown; the sixth call books the points and the catch, once, as the state
  // changes with it.
  if (s != 6) {
    m_animStep = s;
    return false;
  }
  m_animStep = 0;
  m_state = kStateCaught;
  m_points = AddPoints(m_points, CatchPoints(m_fish.species, m_fish.length));
  AddToKeepNet(m_fish.length, m_fish.species);
  Play(out, L"success.shw");
  out.landed = true;
  return true;
}

void Outing::ResultScreenStep(TickOutcome& out) {
  int frame = (m_tick % 12) / 3;  // 0, 1, 2, 1
  if (frame == 3) frame = 1;
  out.resultScreen = true;
  out.result = ResultPicture{
      .caught = m_state == kStateCaught, .species = m_fish.species, .length = m_fish.length, .frame = frame};
  m_tick += 1;
}

void Outing::UnderwaterWindow(TickOutcome& out) {
  // Asked again because UpdateLine may have hooked the fish in this same tick.
  if (m_state != kStateWaiting && m_state != kStateBiting) return;
  out.underwater = true;
  out.underwaterFrame = (m_tick / 3) % 8;

  if (m_state == kStateWaiting) {
    const int n = m_fish.counter;
    const bool nibbles = (n / 100) % 4 == 3 || (80 < n && n < 120) || (0 < n && n < 30);
    if (nibbles) {
      // The counter runs down, so these values fall at the start of a spell: 399 for 300 to 399,
      // 118 for 81 to 119, 28 for 1 to 29. The n > 100 test keeps 99, inside a spell, silent.
      if (n == 118 || n == 28 || (n > 100 && n % 100 == 99)) Play(out, L"eh.shw");
      m_floatBob += (m_tick % 12) / 6 == 1 ? 1 : -1;
      // RodOverFloat reads this on the next tick and lifts the rod to step 4, where it stays while
      // the float dips.
      m_floatDip = 1;
    } else {
      m_floatBob = 6;
      m_floatDip = 0;
    }
    return;
  }

  m_floatDip = 1;
  m_floatBob += m_tick < 12 ? -1 : 1;
  out.floatLifted = m_fish.flip != 0;
}

void Outing::ReelSound(int direction, TickOutcome& out) const {
  if (m_state != kStateHooked || direction >= 7 || direction == 5 || !(m_tension > 40.0f)) return;
  const bool oddTick = (m_tick % 2) == 1;
  if (m_tension < 52.0f) {
    if (oddTick) Play(out, L"t01.shw");
  } else if (m_tension < 64.0f) {
    if (oddTick) Play(out, L"t02.shw");
  } else if (m_tension < 76.0f) {
    Play(out, L"t03.shw");
  } else if (m_tension < 88.0f) {
    Play(out, L"t04.shw");
  } else if (m_tension < 100.0f) {
    Play(out, L"t05.shw");
  } else {
    Play(out, L"t06.shw");
  }
}

void Outing::BreakLandingAndReelTests(uint32_t lineLength, TickOutcome& out) {
  if (m_state == kStateHooked) {
    const int length = m_fish.length;
    if (!(m_tension <= 130.0f) || m_fish.counter > SlackLimit(length) - 2 * length) {
      m_state = kStateLost;
      Play(out, L"brk.shw");
      out.cues.push_back(Cue{.pauseMs = 1000});
      Play(out, L"fail.shw");
    }
    // A fish at the angler's feet is landed even when the line broke this very tick.
    if (lineLength < 18) {
      // The strike comes at step 8; without this reset LandingStep would start beyond 6 and never
      // finish.
      m_animStep = 0;
      m_state = kStateLanding;
    }
  } else if (m_state == kStateWaiting) {
    // The float is reeled in without a fish. UpdateTension moves it 50 rows a tick and stops it at
    // 305, so the row test is sure to be met.
    if (lineLength < 30 || m_fish.y > 300) m_state = kStateIdle;
  }
}

void Outing::AdvanceClock(int timeSpeed) {
  const uint32_t step = static_cast<uint32_t>((timeSpeed + 1) * 30);
  m_clock = (m_clock + step) % kClockUnitsPerDay;
}

void Outing::PlayAmbientSound(TickOutcome& out) {
  if (m_ambientTicks != m_ambientNext) return;
  const int pick = RandomRange(0, 3);
  Play(out, kAmbientSounds[pick]);
  m_ambientTicks = 0;
  // Drawn after the pick; swapping the two draws would change a replay.
  m_ambientNext = RandomRange(20, 500);
}
