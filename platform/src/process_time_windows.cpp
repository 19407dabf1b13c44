/*
 * Adds the kernel and user CPU time of the process in seconds, or gives 0 when the query fails.
 */
#include <windows.h>

#include <cstdint>

#include "platform/system.h"

namespace platform {

double ProcessCpuSeconds() {
  FILETIME created, exited, kernel, user;
  if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) return 0;
  // In units of 100 ns.
  auto seconds = [](const FILETIME& t) {
    // The halves are joined as 64 bits first, so the shift loses nothing.
    return static_cast<double>((static_cast<uint64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 1e7;
  };
  return seconds(kernel) + seconds(user);
}

}  // namespace platform
