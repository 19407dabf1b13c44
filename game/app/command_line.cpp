/*
 * Turns argv into a CommandLine in one pass from left to right, then checks the options that
 * depend on each other, so their order on the line does not matter. The first fault ends the parse
 * with false and a message in *error, which main prints above kUsage before it ends with status 2.
 * Names of files and directories are only stored here; nothing is opened.
 */
#include "app/command_line.h"

#include <charconv>
#include <string_view>

// Printed after a parse error and for --help. Option names, the scale range and the exit statuses
// are written out by hand, so a change to them in ParseCommandLine or main must be repeated here.
const char kUsage[] =
    "usage: tidewick [--scale N] [--fullscreen] [--sharp-fill | --integer-scale] [--renderer auto|gpu|software]\n"
    "                [--keep-running] [--dir DIR] [--trace FILE] [--timing]\n"
    "       tidewick --headless --script FILE [--trace FILE] [--dir DIR] [--timing]\n"
    "       tidewick --help | --version\n"
    "  --scale N      show the 240 x 320 screen N times larger (1 to 8; default: the largest that fits, at most 4)\n"
    "  --fullscreen   start full screen (F11 toggles)\n"
    "  --sharp-fill   fill the window's largest 3:4 box, sharply (the default full screen)\n"
    "  --integer-scale show whole pixels only, with bars around them (the default in a window)\n"
    "  --renderer R   who scales the picture: gpu (SDL's renderer), software (the program itself, no\n"
    "                 graphics context), or auto (default: software where the renderer would be software)\n"
    "  --keep-running let the game run on while its window is minimised or in the background\n"
    "  --dir DIR      read the pictures, sounds and settings from DIR instead of the program's own directory\n"
    "  --headless     run without a window on a virtual clock, driven by an input script\n"
    "  --script FILE  the input script (wait MS, down/move/up/tap X Y, shot FILE.png, end)\n"
    "  --trace FILE   write every service call (frames, sounds, timers, files...) to FILE\n"
    "  --timing       report how many ticks per second the script ran in real time; in a window, what\n"
    "                 presented the frames and the share of one core the game used\n"
    "  --help, -h     print this summary and end\n"
    "  --version      print the version and end\n"
    "Exit status: 0 done, 1 cannot start (no asset pack, no window, another Tidewick on the folder),\n"
    "2 a malformed command line or script, "
    "3 a screenshot of the script could not be written.\n";

// Starts from the defaults, so nothing of an earlier parse remains in *line. After false, *line
// may be half filled.
bool ParseCommandLine(int argc, const char* const* argv, CommandLine* line, std::string* error) {
  *line = CommandLine{};
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Takes the next argument and moves i onto it, so the loop does not read it again as an
    // option. Whatever follows is taken, even with dashes: "--trace --timing" sets trace to
    // "--timing" and leaves timing false.
    auto value = [&](std::string* out) {
      if (i + 1 >= argc) {
        *error = std::string(arg) + " needs a value";
        return false;
      }
      *out = argv[++i];
      return true;
    };
    if (arg == "--help" || arg == "-h") {
      line->help = true;
    } else if (arg == "--version") {
      line->version = true;
    } else if (arg == "--headless") {
      line->headless = true;
    } else if (arg == "--fullscreen") {
      line->fullScreen = true;
    } else if (arg == "--keep-running") {
      line->keepRunning = true;
    } else if (arg == "--sharp-fill") {
      line->fill = platform::Fill::kSharp;
    } else if (arg == "--integer-scale") {
      line->fill = platform::Fill::kWholePixels;
    } else if (arg == "--renderer") {
      std::string name;
      if (!value(&name)) return false;
      if (name == "auto") {
        line->renderer = platform::Renderer::kAuto;
      } else if (name == "gpu") {
        line->renderer = platform::Renderer::kGpu;
      } else if (name == "software") {
        line->renderer = platform::Renderer::kSoftware;
      } else {
        *error = "--renderer needs auto, gpu or software";
        return false;
      }
    } else if (arg == "--timing") {
      line->timing = true;
    } else if (arg == "--script") {
      if (!value(&line->script)) return false;
    } else if (arg == "--trace") {
      if (!value(&line->trace)) return false;
    } else if (arg == "--dir") {
      if (!value(&line->dir)) return false;
    } else if (arg == "--scale") {
      std::string text;
      if (!value(&text)) return false;
      const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), line->scale);
      // from_chars reads "4x" as 4 but leaves end before the x, so comparing end with the text's
      // end refuses it; "", "0" and "9" are refused too. A scale of 0 in the result therefore
      // means that no --scale was given.
      if (problem != std::errc() || end != text.data() + text.size() || line->scale < 1 || line->scale > 8) {
        *error = "--scale needs a whole number from 1 to 8";
        return false;
      }
    } else {
      *error = "unknown option " + std::string(arg);
      return false;
    }
  }
  // Checked after the loop, as --script may follow --headless. --help and --version pass without a
  // script because main answers them before it loads one.
  if (line->headless && line->script.empty() && !line->help && !line->version) {
    *error = "--headless needs --script FILE";
    return false;
  }
  if (!line->headless && !line->script.empty()) {
    *error = "--script goes with --headless";
    return false;
  }
  return true;
}
