// Runs the built program as a separate process, as a user would from a shell.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace tidewick::test {

struct ProgramRun {
  int status = -1;  // the exit status; 124 when the time ran out, -1 for a signal
  std::string output;  // stdout and stderr together
};

// Runs the program with `arguments` (shell words), killed after `seconds`, so
// that a hang fails its test instead of stalling the suite.
ProgramRun RunProgram(const std::string& arguments, int seconds = 60);

// The desktop program started beside the test on SDL's dummy drivers, so that
// it runs in real time until it is ended; killed with -9 if still running
// when dropped.
class BackgroundProgram {
 public:
  explicit BackgroundProgram(const std::vector<std::string>& arguments);
  ~BackgroundProgram();
  BackgroundProgram(const BackgroundProgram&) = delete;
  BackgroundProgram& operator=(const BackgroundProgram&) = delete;

  bool Started() const { return pid_ > 0; }
  void Signal(int signal) const;
  // Waits up to `seconds` for the end: the exit status, 128 + the signal
  // that ended it as a shell tells it, or 124 when it still runs.
  int Wait(int seconds);

 private:
  pid_t pid_ = -1;
};

}  // namespace tidewick::test
