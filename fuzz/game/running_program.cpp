/*
 * Brings the program up once per process, in a directory that must exist before the start, and
 * aborts with a message on stderr when the menu does not appear.
 */
#include "running_program.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "program_driver.h"

namespace tidewick::fuzz {

const tidewick::test::ProgramDir& RunningProgram() {
  static const tidewick::test::ProgramDir dir;
  static const bool started = [] {
    reliability::StartProgramIn(dir.Path());
    return reliability::WaitForScreen(SCREEN_MENU);
  }();
  if (!started) Fail("no main menu");
  return dir;
}

void Fail(const char* what) {
  std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, what);
  std::abort();
}

}  // namespace tidewick::fuzz
