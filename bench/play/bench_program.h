// The whole program in-process on the headless backend with the built asset
// pack, its menu stopped, for benchmarks that drive the game window directly.
#pragma once

#include "app/game_app.h"
#include "app/main_frame.h"
#include "menu/menu_wnd.h"
#include "platform/runtime.h"
#include "program_fixture.h"

namespace bench {

class Program {
 public:
  Program() {
    platform::Start(platform::RuntimeOptions{.backend = platform::BackendKind::kHeadless, .programDir = dir_.Path()});
    theApp.InitInstance();
    GetMainFrame()->GetMenu()->KillTimer(kMenuTimerId);
    GetMainFrame()->GetMenu()->MoveWindow(0, 0, 0, 0, false);
  }
  ~Program() {
    theApp.ExitInstance();
    platform::Shutdown();
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  CGameWnd& Game() { return *GetMainFrame()->GetGame(); }
  const tidewick::test::ProgramDir& Dir() const { return dir_; }

 private:
  tidewick::test::ProgramDir dir_;
};

}  // namespace bench
