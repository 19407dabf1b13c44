#include "program_fixture.h"

#include <filesystem>
#include <random>

#include "app/game_app.h"
#include "platform/file.h"
#include "platform/runtime.h"

namespace tidewick::test {
namespace fs = std::filesystem;

std::string PackDir() { return TIDEWICK_PACK_DIR; }

ProgramDir::ProgramDir() {
  std::random_device random;
  fs::path dir;
  do {
    dir = fs::temp_directory_path() / ("tidewick-test-" + std::to_string(random()));
  } while (fs::exists(dir));
  fs::create_directories(dir);
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(PackDir(), ignored)) {
    const std::string ext = entry.path().extension().string();
    // The pack only: settings and saves of other runs stay out.
    if (ext == ".shk" || ext == ".shj" || ext == ".shp" || ext == ".shw") {
      fs::create_symlink(entry.path(), dir / entry.path().filename(), ignored);
    }
  }
  path_ = platform::FromUtf8(dir.string()) + platform::kPathSeparator;
}

ProgramDir::~ProgramDir() {
  std::error_code ignored;
  fs::remove_all(PathUtf8(), ignored);
}

std::string ProgramDir::PathUtf8() const { return platform::ToUtf8(path_); }

void ProgramFixture::SetUp() { StartProgram(); }

void ProgramFixture::TearDown() { StopProgram(); }

void ProgramFixture::StartProgram(const std::string& tracePath) {
  StopProgram();
  platform::Start(platform::RuntimeOptions{
      .backend = platform::BackendKind::kHeadless, .programDir = dir_.Path(), .tracePath = tracePath});
  theApp.InitInstance();
  running_ = true;
}

void ProgramFixture::StopProgram() {
  if (!running_) return;
  theApp.ExitInstance();
  platform::Shutdown();
  running_ = false;
}

}  // namespace tidewick::test
