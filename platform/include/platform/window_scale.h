// The size of a desktop window showing the 240 x 320 display: a whole number
// of physical pixels for each display pixel, so that the picture stays sharp
// on any pixel density.
#pragma once

#include "platform/geometry.h"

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

// Where the display's picture sits in a window of width x height pixels:
// centred, with bars where it leaves room, 3:4 like the display.
struct PictureBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int wholeScale = 0;  // by whole pixels: each display pixel this many wide; 0 when sharp
};

// `sharp`: the largest 3:4 box; else the largest whole scale (1 at the least,
// even in a window too small for it).
PictureBox FitPicture(int width, int height, bool sharp);

// The display pixel under a window pixel; it may lie off the display when the
// point is on a bar.
Point DisplayPointAt(const PictureBox& box, int x, int y);

}  // namespace platform
