// The converter as a user runs it: bad input gives a message and a nonzero exit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "temp_dir.h"

namespace {

int RunConverter(const std::string& arguments) {
  const std::string command = std::string(TIDEWICK_KQCONVERT) + " " + arguments + " 2>/dev/null";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(CommandLine, FailsLoudlyOnBadInput) {
  const tidewick::test::TempDir dir("kqconvert-cli-test");
  const std::string junk = (dir / "junk.png").string();
  std::ofstream(junk) << "this is not a picture";
  EXPECT_EQ(RunConverter(""), 2);                                               // usage
  EXPECT_EQ(RunConverter("frobnicate a b"), 2);                                 // unknown command
  EXPECT_EQ(RunConverter("png-to-shk " + junk + " " + (dir / "o.shk").string()), 1);
  EXPECT_EQ(RunConverter("png-to-shk " + (dir / "missing.png").string() + " o.shk"), 1);
  EXPECT_EQ(RunConverter("png-to-shk " + junk + " o.shk --key"), 1);            // option without its value
  EXPECT_EQ(RunConverter("sheet " + (dir / "nothere").string() + " o.png"), 1);
  EXPECT_FALSE(std::filesystem::exists(dir / "o.shk"));
}

}  // namespace
