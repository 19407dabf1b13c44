/*
 * Turns a seeded number sequence into pen input, one weighted choice at a time. Step looks at what
 * the program shows and hands over to the front-end or the outing side, where the current screen,
 * the open menu or the outing's state selects a handler; the handler taps or drags and lets time
 * pass. No plan is kept, so the state is read afresh at each step. Two things do carry over
 * between steps: the pen, which a successful strike leaves down for the fight, and the last
 * keep-net size, from which new catches are counted.
 */
#include "soak_player.h"

#include "platform/headless.h"
#include "program_driver.h"

namespace tidewick::reliability {
namespace {

namespace headless = platform::headless;

bool InQuitEntry(int x, int y) { return g_menuRect[kEntryQuit].Contains({x, y}); }
// The new-outing map's top-left corner ends the program.
bool InMapExitCorner(int x, int y) { return x <= 30 && y <= 30; }

}  // namespace

// n must be above zero, since it is the divisor. The shift keeps the top 31 bits, so the cast
// cannot turn negative, and it drops the low bits, which repeat with short periods in a generator
// of this kind.
int SoakPlayer::Roll(int n) {
  state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
  return static_cast<int>((state_ >> 33) % static_cast<uint64_t>(n));
}

void SoakPlayer::PlayTicks(int count) { headless::Wait(static_cast<uint32_t>(count) * kPlayTickMs); }
void SoakPlayer::MenuTicks(int count) { headless::Wait(static_cast<uint32_t>(count) * kMenuTickMs); }

// Draws again until the point is allowed. The quit entry is refused only while the main menu
// shows; the 31 by 31 pixel corner is refused on whatever screen is up, unless the caller permits
// it.
void SoakPlayer::StrayTap(bool mayLeaveTheMap) {
  int x = 0;
  int y = 0;
  do {
    x = Roll(240);
    y = Roll(320);
  } while ((!InOuting() && Menu().Screen() == SCREEN_MENU && InQuitEntry(x, y)) ||
           (!mayLeaveTheMap && InMapExitCorner(x, y)));
  ++counts_.strayTaps;
  headless::Tap(x, y);
}

void SoakPlayer::Step() {
  ++counts_.steps;
  // A suspended outing still exists but lies under the options screen, so the front end is what
  // needs the input.
  if (InOuting() && !Game().Suspended()) {
    OutingStep();
  } else {
    FrontEndStep();
  }
}

void SoakPlayer::FrontEndStep() {
  switch (Menu().Screen()) {
    case SCREEN_MENU: MainMenuStep(); break;
    case SCREEN_MAP_NEW: MapStep(true); break;
    case SCREEN_MAP_LOAD: MapStep(false); break;
    case SCREEN_OPTIONS: OptionsStep(); break;
    case SCREEN_CREDITS:
    case SCREEN_HELP:
      if (Chance(30)) StrayTap(false);
      MenuTicks(1 + Roll(20));
      break;
    default: MenuTicks(1); break;
  }
}

void SoakPlayer::MainMenuStep() {
  const int pick = Roll(100);
  if (pick < 10) {
    StrayTap(false);
  } else {
    // The first ten values went to the stray tap, which leaves new outing 35 in 100, resume 20,
    // options 15, credits 8 and help 12. A pick of 70, for example, opens the options.
    const int entry = pick < 45 ? kEntryNewOuting : pick < 65 ? kEntryResume : pick < 80 ? kEntryOptions
                    : pick < 88 ? kEntryCredits : kEntryHelp;
    if (entry == kEntryOptions) ++counts_.optionVisits;
    ChooseMenuEntry(entry);
  }
  MenuTicks(1 + Roll(3));
}

void SoakPlayer::MapStep(bool newOuting) {
  if (Chance(35)) {
    TapAt(kMapStart);
  } else {
    StrayTap(!newOuting);
  }
  MenuTicks(1 + Roll(4));
  if (InOuting()) {
    ++counts_.outings;
    // A resumed outing brings its saved catches along; starting from their number keeps them out
    // of the count of new ones.
    lastCatches_ = KeepNetSize();
  }
}

void SoakPlayer::OptionsStep() {
  if (Menu().OptionsPanelShown()) {
    const int pick = Roll(100);
    if (pick < 25) {
      TapAt(kOptionsOk);
    } else if (pick < 90) {
      headless::Tap(45 + Roll(190), 50 + Roll(240));  // on the panel: checks, sliders, speeds
    } else {
      StrayTap(false);
    }
  }
  MenuTicks(1 + Roll(3));
}

void SoakPlayer::OutingStep() {
  CGameWnd& game = Game();
  if (game.MenuState() != kMenuClosed) {
    InGameMenuStep();
  } else if (game.Rules().State().m_state == kStateIdle) {
    CastStep();
  } else if (game.Rules().State().m_state == kStateWaiting) {
    WaitStep();
  } else if (game.Rules().State().m_state == kStateBiting) {
    StrikeStep();
  } else if (game.Rules().State().m_state == kStateHooked) {
    FightStep();
  } else if (game.Rules().State().m_state == kStateCaught || game.Rules().State().m_state == kStateLost) {
    ResultStep();
  } else {
    if (Chance(3)) StrayTap(false);
    PlayTicks(1 + Roll(10));
  }
  // The step may have quit the outing, so the net is read only if one still runs. Growth alone
  // counts: from 2 to 3 adds one, an unchanged or smaller net adds nothing.
  if (InOuting()) {
    const uint32_t catches = KeepNetSize();
    if (catches > lastCatches_) counts_.catches += catches - lastCatches_;
    lastCatches_ = catches;
  }
}

void SoakPlayer::CastStep() {
  const int pick = Roll(100);
  if (pick < 8) {
    TapAt(kInGameMenuTab);
    PlayTicks(1);
    return;
  }
  if (pick < 14) {
    StrayTap(false);
    PlayTicks(1 + Roll(5));
    return;
  }
  // Charge on the water, perhaps wander while holding, and let go.
  const int x = Roll(240);
  const int y = 25 + Roll(295);
  headless::PenDown(x, y);
  const int hold = 1 + Roll(30);
  for (int i = 0; i < hold; ++i) {
    if (Chance(20)) headless::PenMove(Roll(240), Roll(320));
    PlayTicks(1);
  }
  headless::PenUp(x, y);
  ++counts_.casts;
  PlayTicks(1);
}

void SoakPlayer::WaitStep() {
  const int pick = Roll(100);
  if (pick < 10) {
    // Nothing seems to come: reel in a stretch.
    headless::PenDown(120, 200);
    headless::PenMove(120, 300);
    PlayTicks(1 + Roll(3));
    headless::PenUp(120, 300);
  } else if (pick < 13) {
    TapAt(kInGameMenuTab);
  } else if (pick < 16) {
    StrayTap(false);
  }
  PlayTicks(1 + Roll(20));
}

void SoakPlayer::StrikeStep() {
  // Raise the rod with a drag up; strike late sometimes, or not at all.
  if (Chance(15)) {
    PlayTicks(1 + Roll(20));
    return;
  }
  const int x = 40 + Roll(160);
  headless::PenDown(x, 200);
  headless::PenMove(x, 150 - Roll(40));
  for (int i = 0; i < 12 && Game().Rules().State().m_state == kStateBiting; ++i) PlayTicks(1);
  // On success the pen stays down, and FightStep carries on with the same drag; otherwise it is
  // lifted here.
  if (Game().Rules().State().m_state == kStateHooked) {
    ++counts_.strikes;
    careless_ = Chance(25);
  } else {
    headless::PenUp(x, 150);
  }
}

void SoakPlayer::FightStep() {
  CGameWnd& game = Game();
  if (Chance(10)) {
    // A wild drag.
    headless::PenMove(Roll(240), Roll(320));
    PlayTicks(1 + Roll(4));
    return;
  }
  // Reel towards the bank, easing off from a tight line until it slackens.
  if (game.Rules().State().m_tension > 100.0f && !careless_) reeling_ = false;
  // Between 60 and 100 the earlier choice stands: at 101 the player eases off, at 80 still does,
  // and at 59 reels again.
  if (game.Rules().State().m_tension < 60.0f) reeling_ = true;
  const int side = game.Rules().State().m_fish.x < 295 ? 1 : game.Rules().State().m_fish.x > 305 ? -1 : 0;
  // The fight is steered from a press at (120, 200), but a strike presses somewhere between x 40
  // and 199. The pen is therefore lifted and set down again before the first steered pull.
  if (!game.Rules().State().m_penHeld || game.Rules().State().m_penDown.x != 120 || game.Rules().State().m_penDown.y != 200) {
    headless::PenUp(game.Rules().State().m_penPos.x, game.Rules().State().m_penPos.y);
    headless::PenDown(120, 200);
  }
  // A fish at x 290 gives side 1 and a pull to (180, 310); from 295 to 305 the pull goes straight
  // down.
  headless::PenMove(120 + side * 60, reeling_ ? 310 : 200);
  if (!reeling_) headless::PenMove(120, 200);
  PlayTicks(1);
  if (Game().Rules().State().m_state != kStateHooked) headless::PenUp(120, 200);
}

void SoakPlayer::ResultStep() {
  // A wild drag returns with the pen still down even if the fight ended during it, so the pen is
  // lifted before anything is tapped.
  headless::PenUp(120, 200);
  PlayTicks(1 + Roll(10));
  if (Chance(85)) {
    TapAt(kResultOk);
  } else {
    StrayTap(false);
  }
  PlayTicks(1);
}

void SoakPlayer::InGameMenuStep() {
  CGameWnd& game = Game();
  if (game.MenuState() == kMenuKeepNet) {
    const int pick = Roll(100);
    TapAt(pick < 40 ? kKeepNetNext : pick < 70 ? kKeepNetPrevious : pick < 95 ? kKeepNetClose : kInGameQuit);
    PlayTicks(1);
    return;
  }
  if (game.MenuState() == kMenuBait || game.MenuState() == kMenuFloat) {
    // Choices live in the panel's column; the panel's own title closes it.
    headless::Tap(160 + Roll(80), 30 + Roll(150));
    PlayTicks(1);
    return;
  }
  const int pick = Roll(100);
  if (pick < 15) {
    TapAt(kInGameBait);
  } else if (pick < 27) {
    TapAt(kInGameFloat);
  } else if (pick < 42) {
    TapAt(kInGameKeepNet);
  } else if (pick < 50) {
    ++counts_.optionVisits;
    TapAt(kInGameOptions);
  } else if (pick < 62) {
    ++counts_.saves;
    TapAt(kInGameSave);
  } else if (pick < 64) {
    ++counts_.quits;
    TapAt(kInGameQuit);
    lastCatches_ = 0;
  } else if (pick < 92) {
    TapAt(kInGameMenuTab);
  } else {
    StrayTap(false);
  }
  PlayTicks(1);
}

}  // namespace tidewick::reliability
