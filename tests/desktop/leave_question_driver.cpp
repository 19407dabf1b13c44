// The desktop window with progress that leaving would lose, or none: closing
// it asks first, or ends at once. Prints "ended" when the loop returns.
//   leave_question_driver 0|1 TRACE
#include <cstdio>
#include <cstring>

#include "platform/runtime.h"
#include "platform/system.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: leave_question_driver 0|1 TRACE\n");
    return 2;
  }
  platform::RuntimeOptions options;
  options.backend = platform::BackendKind::kInteractive;
  options.tracePath = argv[2];
  options.keepTraceInMemory = false;
  if (!platform::Start(options)) return 1;
  platform::SetUnsavedProgress(std::strcmp(argv[1], "1") == 0);
  platform::RunMessageLoop();
  std::puts("ended");
  std::fflush(stdout);
  platform::Shutdown();
  return 0;
}
