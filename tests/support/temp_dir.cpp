/*
 * Tries random names in the system's temporary folder until one is new, and deletes that tree
 * again when the object dies in the process that made it.
 */
#include "temp_dir.h"

#include <unistd.h>

#include <random>
#include <stdexcept>
#include <system_error>

namespace tidewick::test {

// A random name made with create_directory, which fails when the name is
// taken: as mkdtemp does, on every system.
TempDir::TempDir(const std::string& prefix) : owner_(::getpid()) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device seed;
  std::mt19937 random(seed());
  // Both bounds are inclusive: the array's 37 bytes include the closing zero, so indexes run from
  // 0 to 35.
  std::uniform_int_distribution<size_t> letter(0, sizeof kLetters - 2);
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = prefix + "-";
    for (int i = 0; i < 10; ++i) name += kLetters[letter(random)];
    std::error_code error;
    if (std::filesystem::create_directory(base / name, error)) {
      path_ = base / name;
      return;
    }
    // A directory of that name gives false without an error and leads to another try; a real error
    // ends the search.
    if (error) throw std::runtime_error("cannot make a directory in " + base.string() + ": " + error.message());
  }
  throw std::runtime_error("cannot find a free directory name in " + base.string());
}

TempDir::~TempDir() {
  if (::getpid() != owner_) return;
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace tidewick::test
