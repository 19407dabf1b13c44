// A frame around a game window that has nothing to give: no display to draw
// on (unless a test hands one), nothing to hand over to.
#pragma once

#include "shell/frame_services.h"

namespace tidewick::test {

class NoFrame : public FrameServices {
 public:
  CKQLib* GetDisplay() override { return display; }
  int NewGame(int, int) override { return 0; }
  bool ReadSave() override { return false; }
  int LoadGame(int, int) override { return 0; }
  void CloseOptions() override {}

  CKQLib* display = nullptr;
};

}  // namespace tidewick::test
