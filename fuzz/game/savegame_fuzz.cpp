// "savedata.dat" with any content, resumed through the main menu and the map,
// shown on the play screen and in the keep net, paged through, and left: the
// points and every catch of a known species and a possible length come back
// in file order, and nothing reads or draws outside a buffer.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/headless.h"
#include "program_driver.h"
#include "program_fixture.h"

namespace {

using namespace tidewick::reliability;
using Catches = std::vector<std::pair<int32_t, int32_t>>;  // (species, length)

uint32_t LittleEndian(const uint8_t* bytes) {
  return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
         static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

Catches Expected(const uint8_t* data, size_t size) {
  Catches catches;
  for (size_t at = 4; at + 8 <= size; at += 8) {
    const auto length = static_cast<int32_t>(LittleEndian(data + at));
    const auto species = static_cast<int32_t>(LittleEndian(data + at + 4));
    if (IsKnownSpecies(species) && IsPossibleLength(length)) catches.emplace_back(species, length);
  }
  return catches;
}

Catches KeepNet() {
  Catches catches;
  for (const KeepNetNode* node = Game().m_keepNet; node != nullptr; node = node->next) {
    catches.emplace_back(node->species, node->length);
  }
  return catches;
}

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "fuzz_savegame: %s\n", what);
  std::abort();
}

struct Program {
  tidewick::test::ProgramDir dir;
  Program() {
    StartProgramIn(dir.Path());
    if (!WaitForScreen(SCREEN_MENU)) Fail("no main menu");
  }
};

Program& Running() {
  static Program program;
  return program;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Program& program = Running();
  WriteProgramFile(program.dir.File(L"savedata.dat"), data, size);
  const bool resumed = StartOuting(true);
  if (resumed != (size >= 4)) Fail(resumed ? "a file without points resumed" : "a file with points did not resume");
  if (!resumed) {
    if (!WaitForScreen(SCREEN_MENU)) Fail("no main menu after a refused file");
    return 0;
  }
  if (Game().m_points != LittleEndian(data)) Fail("the points differ");
  if (KeepNet() != Expected(data, size)) Fail("the catches differ");

  platform::headless::Wait(2 * kPlayTickMs);
  TapAt(kInGameMenuTab);
  TapAt(kInGameKeepNet);
  for (int i = 0; i < 3; ++i) TapAt(kKeepNetNext);
  TapAt(kKeepNetPrevious);
  if (!QuitOuting()) Fail("no main menu after the outing");
  return 0;
}
