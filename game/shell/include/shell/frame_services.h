// What the game window and the front end may ask of the frame that owns them,
// so that they need not know the frame: the display they draw on, and the
// hand-over between the two windows.
#pragma once

#include "kqlib.h"

class FrameServices {
 public:
  virtual CKQLib* GetDisplay() = 0;
  virtual int NewGame(int scene, int hour) = 0;
  // Reads the save to resume, once, and keeps it for LoadGame; false when
  // there is no save file to read.
  virtual bool ReadSave() = 0;
  // Starts the outing from the save ReadSave kept; 0 when it would not load.
  virtual int LoadGame(int scene, int hour) = 0;
  // Takes the options off a paused outing and lets the outing go on.
  virtual void CloseOptions() = 0;

 protected:
  ~FrameServices() = default;
};
