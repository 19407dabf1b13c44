// Runs the built program as a separate process, as a user would from a shell.
#pragma once

#include <string>

namespace tidewick::test {

struct ProgramRun {
  int status = -1;  // the exit status; 124 when the time ran out, -1 for a signal
  std::string output;  // stdout and stderr together
};

// Runs the program with `arguments` (shell words), killed after `seconds`, so
// that a hang fails its test instead of stalling the suite.
ProgramRun RunProgram(const std::string& arguments, int seconds = 60);

}  // namespace tidewick::test
