// One screen of the front end, as the window that holds the current screen
// drives it: entered, ticked every 90 ms, tapped, and left.
#pragma once

#include "platform/window.h"

// What a screen asks of the holder once a tick or a tap is done with.
enum class MenuRequest {
  kStay,
  kMainMenu,            // the screen has already drawn the menu it leaves for
  kMainMenuFromMap,     // the map's back button: its transition to the menu is still to run
  kNewOutingMap,
  kResumeMap,
  kOptions,
  kCredits,
  kQuitThroughCredits,  // the credits, then the end of the program
  kHelp,
  kStartNewOuting,
  kStartResumedOuting,
  kBackToOuting,        // the options taken off a paused outing
  kQuit,
};

class MenuScreen {
 public:
  // `why` is the request that led here.
  virtual void Enter(MenuRequest why) = 0;
  virtual MenuRequest Tick() = 0;
  virtual MenuRequest Tap(platform::Point at) = 0;
  virtual void Leave() = 0;

 protected:
  ~MenuScreen() = default;
};
