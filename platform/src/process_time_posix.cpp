/*
 * Sums the user and system CPU time of the whole process in seconds, or gives 0 when the query
 * fails.
 */
#include <sys/resource.h>

#include "platform/system.h"

namespace platform {

double ProcessCpuSeconds() {
  rusage usage{};
  if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

}  // namespace platform
