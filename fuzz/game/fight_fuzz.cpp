// The fight on any input: a hooked fish of any size, power and place, played
// by pen events at any coordinates, far outside the screen included, as a
// captured pen delivers them, between play ticks. Nothing may read or draw
// outside a buffer or overflow, the line's tension stays a number and the
// play state one of the game's states.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/headless.h"
#include "program_driver.h"
#include "program_fixture.h"

namespace {

using namespace tidewick::reliability;

constexpr size_t kFishBytes = 11;
constexpr size_t kEventBytes = 9;
constexpr size_t kMaxEvents = 64;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "fuzz_fight: %s\n", what);
  std::abort();
}

struct Program {
  tidewick::test::ProgramDir dir;
  Program() {
    StartProgramIn(dir.Path());
    if (!StartOuting(false)) Fail("no outing starts");
  }
};

// An outing with its menu closed, as the fight runs in it.
void ReadyForAFight() {
  static Program program;
  if (InOuting() && Game().MenuState() == kMenuClosed) return;
  if (!ReturnToMainMenu() || !StartOuting(false)) Fail("no outing starts again");
}

uint32_t Le(const uint8_t* p, int bytes) {
  uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = value << 8 | p[i];
  return value;
}

bool IsPlayState(int32_t state) {
  switch (state) {
    case kStateIdle: case kStateCharging: case kStateWaiting: case kStateBiting: case kStateHooked:
    case kStateCaught: case kStateLost: case kStateCasting: case kStateLanding: return true;
    default: return false;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < kFishBytes) return 0;
  ReadyForAFight();
  CGameWnd& game = Game();
  // The fish within the ranges the game draws its fish from.
  const int32_t length = static_cast<int32_t>(1 + Le(data + 1, 2) % 999);
  EditOuting([&](OutingState& s) {
    s.m_fish = FishRecord{.species = static_cast<int32_t>(data[0] % kSpeciesCount),
                          .length = length,
                          .power = 1 + data[3] % 100,
                          .stamina = data[4] % 101,
                          .counter = 0,
                          .dir = 1 + data[5] % 9,
                          .moveTimer = 0,
                          .flip = 0,
                          .x = static_cast<int32_t>(Le(data + 6, 2) % 480),
                          .y = static_cast<int32_t>(Le(data + 8, 2) % 320),
                          .active = 1};
    s.m_tension = static_cast<float>(data[10] % 151);
    s.m_state = kStateHooked;
    s.m_penHeld = 0;
  });

  size_t events = 0;
  for (size_t at = kFishBytes; at + kEventBytes <= size && events < kMaxEvents; at += kEventBytes, ++events) {
    // Only an outing with its menu closed takes the fight's pen.
    if (!InOuting() || game.MenuState() != kMenuClosed) break;
    const platform::Point point{static_cast<int>(Le(data + at + 1, 4)), static_cast<int>(Le(data + at + 5, 4))};
    switch (data[at] % 4) {
      case 0: game.OnLButtonDown(platform::kPenButtonDown, point); break;
      case 1: game.OnMouseMove(platform::kPenButtonDown, point); break;
      case 2: game.OnLButtonUp(0, point); break;
      default:
        platform::headless::Wait(kPlayTickMs);
        if (!std::isfinite(game.Rules().State().m_tension)) Fail("the tension is not a number");
        if (!IsPlayState(game.Rules().State().m_state)) Fail("the play state is none of the game's");
        break;
    }
  }
  if (InOuting() && game.MenuState() == kMenuClosed) {
    const PenPoint pen = game.Rules().State().m_penPos;
    game.OnLButtonUp(0, {pen.x, pen.y});
  }
  return 0;
}
