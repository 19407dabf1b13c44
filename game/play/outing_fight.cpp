// The pull step of a tick: the pen's pull read as bite, strike, reeling and
// tension, and how the angler holds the rod to match.
#include <algorithm>

#include "play/outing.h"

int Outing::UpdateLine(TickOutcome& out) {
  const int code = GetPullCode();
  const int direction = code / 100;
  const int strength = code % 100;

  const bool hooked = UpdateBite(strength);
  if ((m_state == kStateWaiting || m_state == kStateBiting) && RodOverFloat(strength, out)) return direction;
  if (m_state == kStateIdle || m_state == kStateCharging) {
    out.angler = AnglerPicture{.pose = AnglerPose::kReady};
    return direction;
  }
  UpdateTension(direction, strength, hooked);
  out.angler = AnglerPicture{
      .pose = AnglerPose::kFighting, .direction = direction, .strength = strength, .hooked = m_state == kStateHooked};
  return direction;
}

bool Outing::UpdateBite(int strength) {
  // The bite comes on the tick after the countdown reached 0.
  if (m_state == kStateWaiting) {
    if (m_fish.counter == 0)
      m_state = kStateBiting;
    else if (m_fish.counter > 0 && strength == 0)
      m_fish.counter -= 1;
  }
  if (m_state == kStateBiting) {
    if (strength > 0 && m_fish.counter != -1 && m_animStep == 8)
      m_state = kStateHooked;
    else if (m_fish.counter != -1)
      m_fish.counter += 1;
    if (m_fish.counter > 25) {
      m_fish.counter = -1;
      m_state = kStateWaiting;
    }
  }
  // Any pull while waiting frightens the fish off; another one comes, drawn
  // with the bait this cast paid for (a bait chosen meanwhile is not yet paid).
  if (m_state == kStateWaiting && strength > 0 && m_fish.counter != -1) m_fish = MakeFish(m_castBait, m_fish.x, m_fish.y);
  const bool hooked = m_state == kStateHooked;
  if (hooked) m_fish.counter = strength > 0 ? 0 : m_fish.counter + 1;
  return hooked;
}

// The rod while the float waits or bites, lifted or lowered a step a tick;
// false when the rod is fully up and pulled, which plays as a fight.
bool Outing::RodOverFloat(int strength, TickOutcome& out) {
  // The line comes taut as the rod passes its seventh step.
  auto raising = [&](const wchar_t* sound) {
    out.angler = AnglerPicture{.pose = AnglerPose::kRaising, .step = m_animStep};
    if (m_animStep == 6) out.cues.push_back(Cue{.sound = sound});
  };
  if (m_floatDip && m_animStep < 4) m_animStep += 1;
  if (strength > 0 && m_animStep < 8) {
    raising(L"getrod2.shw");
    m_animStep += 1;
    return true;
  }
  if (strength == 0 && m_animStep > 0) {
    if (!(m_floatDip && m_animStep <= 4)) m_animStep -= 1;
    raising(L"getrod.shw");
    return true;
  }
  if (strength == 0 && m_animStep == 0) {
    out.angler = AnglerPicture{.pose = AnglerPose::kResting};
    return true;
  }
  return false;
}

void Outing::UpdateTension(int direction, int strength, bool hooked) {
  // The pen's row first, then its column.
  if (direction >= 1 && direction <= 3) {
    m_fish.y += m_state == kStateWaiting ? 50 : strength / 10;
    m_tension += static_cast<float>(strength / 10);
    if (m_fish.active) m_fish.stamina -= 4;
  } else if (direction == 8) {
    m_tension -= 3.0f;
  } else if (direction == 5) {
    m_tension -= m_fish.active ? 3.0f : 8.0f;
    m_fish.stamina += 1;
  }
  const int column = direction % 3;
  if (column == 1) {
    if (m_fish.dir % 3 != 1) {
      m_fish.x -= strength / 10;
      m_tension += 1.0f;
    }
  } else if (column == 0) {
    if (m_fish.dir % 3 != 0) {
      m_fish.x += strength / 10;
      m_tension += 1.0f;
    }
  } else {
    m_tension = static_cast<float>(static_cast<double>(m_tension) - 0.5);
  }
  if (m_fish.dir > 6 && m_tension < 40.0f && m_fish.y < 250) m_tension += static_cast<float>(m_fish.power / 3);
  if (m_tension < 0.0f) m_tension = 0.0f;
  if (m_state == kStateWaiting) m_tension = 0.0f;
  if (hooked) MoveFish();
  m_fish.y = std::clamp(m_fish.y, 150, 305);
  m_fish.x = std::clamp(m_fish.x, 50, 430);
}
