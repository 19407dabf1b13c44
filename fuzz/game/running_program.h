// The whole program as the game's fuzz targets drive it: started once per
// fuzzing process, at its main menu, in a program directory of its own that
// holds the built pack.
#pragma once

#include "program_fixture.h"

namespace tidewick::fuzz {

// Starts the program on the first call.
const tidewick::test::ProgramDir& RunningProgram();
// Ends the fuzzing process as a finding, saying what went wrong.
[[noreturn]] void Fail(const char* what);

}  // namespace tidewick::fuzz
