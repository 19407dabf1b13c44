/*
 * Checks the command line at two levels. The first tests call ParseCommandLine directly and look
 * at the fields and the error text. The rest launch the program through RunProgram in a temporary
 * folder and judge it by exit status, printed output and the files it leaves. A trace file that
 * does not exist afterwards is the evidence that a refused run never started.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "program_fixture.h"
#include "program_run.h"

namespace {

using tidewick::test::ProgramRun;
using tidewick::test::RunProgram;

// Takes the arguments by value so that it can put the program name in front, where argv[0]
// belongs.
bool Parse(std::vector<const char*> args, CommandLine* line, std::string* error) {
  args.insert(args.begin(), "tidewick");
  return ParseCommandLine(static_cast<int>(args.size()), args.data(), line, error);
}

// One CommandLine goes through all the parses, so each check reads a field the latest parse named
// or one that no parse has named yet.
TEST(CommandLineTest, ReadsEveryOption) {
  CommandLine line;
  std::string error;
  ASSERT_TRUE(Parse({"--headless", "--script", "s.txt", "--trace", "t.txt", "--dir", "d", "--timing"}, &line, &error));
  EXPECT_TRUE(line.headless);
  EXPECT_EQ(line.script, "s.txt");
  EXPECT_EQ(line.trace, "t.txt");
  EXPECT_EQ(line.dir, "d");
  EXPECT_TRUE(line.timing);
  ASSERT_TRUE(Parse({"--scale", "3", "--fullscreen"}, &line, &error));
  EXPECT_EQ(line.scale, 3);
  EXPECT_TRUE(line.fullScreen);
  EXPECT_FALSE(line.keepRunning);
  ASSERT_TRUE(Parse({"--keep-running"}, &line, &error));
  EXPECT_TRUE(line.keepRunning);
  EXPECT_EQ(line.renderer, platform::Renderer::kAuto);
  EXPECT_EQ(line.fill, platform::Fill::kDefault);
  ASSERT_TRUE(Parse({"--renderer", "software", "--sharp-fill", "--timing"}, &line, &error));
  EXPECT_EQ(line.renderer, platform::Renderer::kSoftware);
  EXPECT_EQ(line.fill, platform::Fill::kSharp);
  EXPECT_TRUE(line.timing);
  ASSERT_TRUE(Parse({"--renderer", "gpu", "--integer-scale"}, &line, &error));
  EXPECT_EQ(line.renderer, platform::Renderer::kGpu);
  EXPECT_EQ(line.fill, platform::Fill::kWholePixels);
  // Asking for the version needs no script, even with --headless.
  ASSERT_TRUE(Parse({"--headless", "--version"}, &line, &error));
  EXPECT_TRUE(line.version);
}

TEST(CommandLineTest, RefusesWhatItDoesNotUnderstand) {
  // Besides unknown names and bad values, this holds two incomplete pairs: --headless without a
  // script, and --script without --headless.
  const std::vector<std::vector<const char*>> bad = {
      {"--frobnicate"}, {"--scale"}, {"--scale", "0"}, {"--scale", "2x"}, {"--headless"}, {"--script", "s.txt"},
      {"--renderer"}, {"--renderer", "vulkan"},
  };
  for (const auto& args : bad) {
    // Fresh for each case, so a message left by an earlier refusal cannot satisfy the check for a
    // non-empty error.
    CommandLine line;
    std::string error;
    EXPECT_FALSE(Parse(args, &line, &error)) << args[0];
    EXPECT_FALSE(error.empty());
  }
}

class ProgramRunTest : public ::testing::Test {
 protected:
  tidewick::test::ProgramDir dir;
  // The temporary stream closes at the end of its statement, so the text is on disk before the
  // path is handed to the program. A second call in the same test overwrites the first script.
  std::string Script(const std::string& text) {
    const std::string path = dir.PathUtf8() + "script.txt";
    std::ofstream(path) << text;
    return path;
  }
};

// The first line is valid and the mistake is in the second, so the whole script has to be checked
// before its first command runs.
TEST_F(ProgramRunTest, AMalformedScriptIsRefusedBeforeAnythingRuns) {
  const std::string trace = dir.PathUtf8() + "trace.txt";
  const ProgramRun run = RunProgram("--headless --dir " + dir.PathUtf8() + " --trace " + trace + " --script " +
                             Script("wait 100\ntap 1 two\n"));
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.output.find("line 2"), std::string::npos) << run.output;
  EXPECT_FALSE(std::filesystem::exists(trace));
}

// Refused with status 2 and a line naming the script, quickly, before anything runs.
TEST_F(ProgramRunTest, WhatCannotBeAScriptIsRefusedBeforeAnythingRuns) {
  const std::string huge = dir.PathUtf8() + "huge.txt";
  // 8 MiB is 8,388,608 bytes; this file is one byte longer, the smallest size that must be
  // refused.
  std::ofstream(huge) << std::string((8u << 20) + 1, '#');
  struct Case {
    std::string script;
    const char* message;
  };
  // Reading /dev/zero to its end would never finish, so the size limit has to stop it. The time
  // limit passed to RunProgram turns a hang into a failure.
  const Case cases[] = {
      {dir.PathUtf8(), "is a directory"},
      {huge, "is larger than 8 MiB"},
      {"/dev/zero", "is larger than 8 MiB"},
      {dir.PathUtf8() + "missing.txt", "cannot read the script"},
  };
  for (const Case& c : cases) {
    const std::string trace = dir.PathUtf8() + "trace.txt";
    const ProgramRun run = RunProgram("--headless --dir " + dir.PathUtf8() + " --trace " + trace + " --script " + c.script, 20);
    EXPECT_EQ(run.status, 2) << c.script << ": " << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(c.script), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(trace)) << c.script;
  }
}

TEST_F(ProgramRunTest, AScriptRunsToItsEndAndTheProgramEndsWithStatusZero) {
  const std::string trace = dir.PathUtf8() + "trace.txt";
  const std::string shot = dir.PathUtf8() + "title.png";
  const ProgramRun run = RunProgram("--headless --timing --dir " + dir.PathUtf8() + " --trace " + trace + " --script " +
                             Script("wait 1000\nshot " + shot + "\nwait 100\n"));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("ticks per second"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(shot));
  std::ifstream in(trace);
  // The first line is kept apart, and the loop leaves the final one in `last`.
  std::string first, line, last;
  std::getline(in, first);
  while (std::getline(in, line)) last = line;
  EXPECT_EQ(first, "0 create Tidewick");
  // Drops the leading time, which the test does not pin. With an empty trace, find gives npos,
  // npos + 1 wraps to 0, and the comparison fails without substr throwing.
  EXPECT_EQ(last.substr(last.find(' ') + 1), "exit 0x00000000");
}

// A missing pack ends with status 1, unlike the 2 of a refused script. Counting newlines holds the
// report to a single line, which must name the folder searched.
TEST_F(ProgramRunTest, WithoutAnAssetPackItSaysWhereItLookedInOneLine) {
  const std::string empty = dir.PathUtf8() + "empty/";
  std::filesystem::create_directories(empty);
  const ProgramRun run = RunProgram("--headless --dir " + empty + " --script " + Script("wait 100\n"));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
  EXPECT_NE(run.output.find(empty), std::string::npos) << run.output;
}

TEST_F(ProgramRunTest, TheVersionNeedsNoAssetPack) {
  const std::string empty = dir.PathUtf8() + "empty/";
  std::filesystem::create_directories(empty);
  const ProgramRun run = RunProgram("--version --dir " + empty);
  EXPECT_EQ(run.status, 0);
  // Compares the whole output, so any extra line, such as a complaint about the missing pack,
  // fails the test.
  EXPECT_EQ(run.output, "tidewick " TIDEWICK_VERSION "\n");
}

// Help is an answer, not a usage mistake: the summary on standard output, status 0.
TEST_F(ProgramRunTest, HelpPrintsTheUsageAndSucceeds) {
  const std::string empty = dir.PathUtf8() + "empty/";
  std::filesystem::create_directories(empty);
  // --headless alone is refused for want of a script, so the last case shows that --help takes
  // precedence over that check.
  for (const char* option : {"--help", "-h", "--headless --help"}) {
    const ProgramRun run = RunProgram(std::string(option) + " --dir " + empty);
    EXPECT_EQ(run.status, 0) << option;
    // rfind with position 0 can only match at the start, which makes this a prefix test.
    EXPECT_EQ(run.output.rfind("usage: tidewick", 0), 0u) << option << ": " << run.output;
    EXPECT_NE(run.output.find("--help"), std::string::npos) << run.output;
  }
}

}  // namespace
