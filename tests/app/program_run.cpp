/*
 * Runs the program through a shell, gathers its output from a pipe and decodes its exit status.
 */
#include "program_run.h"

#include <sys/wait.h>

#include <cstdio>

namespace tidewick::test {

ProgramRun RunProgram(const std::string& arguments, int seconds) {
  ProgramRun run;
  // With -k 2, a program that outlives the first signal is killed two seconds later.
  const std::string command = "timeout -k 2 " + std::to_string(seconds) + " " + std::string(TIDEWICK_PROGRAM) + " " +
                              arguments + " 2>&1";
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
  const int raw = ::pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return run;
}

}  // namespace tidewick::test
