// Runs the whole program in-process on the headless backend, in a program
// directory of its own that holds the asset pack, so tests may write files.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/main_frame.h"
#include "temp_dir.h"

namespace tidewick::test {

// A fresh temporary directory with links to every file of the built asset pack.
class ProgramDir {
 public:
  ProgramDir();
  ProgramDir(const ProgramDir&) = delete;
  ProgramDir& operator=(const ProgramDir&) = delete;

  // With a trailing separator.
  const std::wstring& Path() const { return path_; }
  std::string PathUtf8() const;
  std::wstring File(const std::wstring& name) const { return path_ + name; }

 private:
  TempDir dir_;
  std::wstring path_;
};

// The built asset pack's directory, with a trailing separator.
std::string PackDir();

// Starts the headless backend in a ProgramDir and runs the application's
// start-up (frame, display, front end). TearDown ends it the orderly way.
class ProgramFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Re-runs start-up after a test changed files of the program directory;
  // with a trace file, every service call also goes there.
  void StartProgram(const std::string& tracePath = "");
  void StopProgram();

  CMainFrame* Frame() const { return GetMainFrame(); }
  const ProgramDir& Dir() const { return dir_; }

 private:
  ProgramDir dir_;
  bool running_ = false;
};

}  // namespace tidewick::test
