// A directory of the test's own in the system's temporary folder, so that runs
// in parallel and in other build trees never meet, and nothing is left behind.
#pragma once


#include <filesystem>
#include <string>

namespace tidewick::test {

class TempDir {
 public:
  // A new, empty directory whose name begins with `prefix`.
  explicit TempDir(const std::string& prefix = "tidewick-test");
  // Removes the directory and everything in it.
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // With "/" between the names and at the end, as the platform names a program directory.
  std::string Slashed() const { return path_.generic_string() + "/"; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
  // A death test's child leaves through exit() and runs this destructor too:
  // only the process that made the directory removes it.
  int owner_;
};

}  // namespace tidewick::test
