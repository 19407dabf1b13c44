/*
 * Fills a temporary directory with links to the asset pack, then starts and stops the program
 * there around each test. Both steps share one running flag, so a test may restart or stop the
 * program midway.
 */
#include "program_fixture.h"

#include <filesystem>

#include "app/game_app.h"
#include "platform/file.h"
#include "platform/runtime.h"

namespace tidewick::test {
namespace fs = std::filesystem;

std::string PackDir() { return TIDEWICK_PACK_DIR; }

ProgramDir::ProgramDir() {
  std::error_code ignored;
  // If the pack directory cannot be opened, the loop has no entries and the directory stays empty.
  for (const auto& entry : fs::directory_iterator(PackDir(), ignored)) {
    const std::string ext = entry.path().extension().string();
    // The pack only: settings and saves of other runs stay out.
    if (ext == ".shk" || ext == ".shj" || ext == ".shp" || ext == ".shw") {
      // A copy where links cannot be made (Windows without the right to make them).
      const fs::path place = dir_ / entry.path().filename().string();
      std::error_code noLink;
      fs::create_symlink(entry.path(), place, noLink);
      if (noLink) fs::copy_file(entry.path(), place, ignored);
    }
  }
  path_ = platform::FromUtf8(dir_.Slashed());
}

std::string ProgramDir::PathUtf8() const { return dir_.Slashed(); }

void ProgramFixture::SetUp() { StartProgram(); }

void ProgramFixture::TearDown() { StopProgram(); }

void ProgramFixture::StartProgram(const std::string& tracePath) {
  // Ends a program still running before the restart; on the first call it returns at once.
  StopProgram();
  platform::Start(platform::RuntimeOptions{
      .backend = platform::BackendKind::kHeadless, .programDir = dir_.Path(), .tracePath = tracePath});
  theApp.InitInstance();
  running_ = true;
}

void ProgramFixture::StopProgram() {
  if (!running_) return;
  // The application exits first, while the platform it was started on is still up.
  theApp.ExitInstance();
  platform::Shutdown();
  running_ = false;
}

}  // namespace tidewick::test
