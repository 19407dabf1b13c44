// "savedata.dat" with any content, resumed through the main menu and the map,
// shown on the play screen and in the keep net, paged through, and left: the
// points and every catch of a known species and a possible length come back
// in file order, and nothing reads or draws outside a buffer.
#include <cstdint>
#include <utility>
#include <vector>

#include "keep_net.h"
#include "platform/headless.h"
#include "program_driver.h"
#include "running_program.h"

namespace {

using namespace tidewick::reliability;
using tidewick::fuzz::Fail;
using tidewick::fuzz::RunningProgram;
using tidewick::test::Catches;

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WriteProgramFile(RunningProgram().File(L"savedata.dat"), data, size);
  const bool resumed = StartOuting(true);
  if (resumed != (size >= 4)) Fail(resumed ? "a file without points resumed" : "a file with points did not resume");
  if (!resumed) {
    if (!WaitForScreen(SCREEN_MENU)) Fail("no main menu after a refused file");
    return 0;
  }
  if (Game().Rules().State().m_points != LittleEndian(data)) Fail("the points differ");
  if (tidewick::test::KeepNetCatches(Game().Rules().State().m_keepNet) != Expected(data, size)) Fail("the catches differ");

  platform::headless::Wait(2 * kPlayTickMs);
  TapAt(kInGameMenuTab);
  TapAt(kInGameKeepNet);
  for (int i = 0; i < 3; ++i) TapAt(kKeepNetNext);
  TapAt(kKeepNetPrevious);
  if (!QuitOuting()) Fail("no main menu after the outing");
  return 0;
}
