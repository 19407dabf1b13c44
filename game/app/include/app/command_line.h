// The program's command line.
#pragma once

#include <string>

#include "platform/runtime_options.h"

struct CommandLine {
  bool help = false;
  bool version = false;
  bool headless = false;
  std::string script;
  std::string trace;
  std::string dir;
  int scale = 0;
  bool fullScreen = false;
  bool keepRunning = false;
  platform::Renderer renderer = platform::Renderer::kAuto;
  platform::Fill fill = platform::Fill::kDefault;
  bool timing = false;
};

// False with a message for anything it does not understand.
bool ParseCommandLine(int argc, const char* const* argv, CommandLine* line, std::string* error);

extern const char kUsage[];
