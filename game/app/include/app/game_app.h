// The application object: starts the program and hands control to the front end.
#pragma once

#include "platform/window.h"

class CGameApp : public platform::Application {
 public:
  CGameApp() = default;
  bool InitInstance() override;
  // Ends the frame and everything it owns, for an orderly end of the message loop.
  void ExitInstance();
};

extern CGameApp theApp;
