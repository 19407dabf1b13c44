// The size of a desktop window showing the 240 x 320 display: a whole number
// of physical pixels for each display pixel, so that the picture stays sharp
// on any pixel density.
#pragma once

namespace platform {

struct WindowScale {
  int scale = 1;       // display pixels shown this many desktop units wide
  int pixelScale = 1;  // and this many physical pixels wide
  int width = 0;       // the window's size in desktop units
  int height = 0;
  bool reduced = false;  // the scale asked for did not fit and was brought down
};

// `requested` is the scale asked for (0: the largest that fits, at most 4);
// `usableWidth` and `usableHeight` are the desktop's room for a window and
// `density` its physical pixels per desktop unit (1 on an ordinary display).
WindowScale ChooseWindowScale(int requested, int usableWidth, int usableHeight, double density);

}  // namespace platform
