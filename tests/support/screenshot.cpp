/*
 * Saves the headless display as a PNG, but only when the environment names a directory.
 */
#include "screenshot.h"

#include <cstdlib>

#include "platform/headless.h"

namespace tidewick::test {

void Shot(const std::string& name) {
  if (const char* dir = std::getenv("TIDEWICK_SHOTS")) {
    platform::headless::WriteScreenshot(std::string(dir) + "/" + name + ".png");
  }
}

}  // namespace tidewick::test
