// The main menu's six entries, top to bottom.
#pragma once

#include "platform/window.h"

constexpr int kEntryNewOuting = 0;
constexpr int kEntryResume = 1;
constexpr int kEntryOptions = 2;
constexpr int kEntryCredits = 3;
constexpr int kEntryHelp = 4;
constexpr int kEntryQuit = 5;  // the credits, then the end of the program

// The entries' hit rectangles (right and bottom exclusive); a lit entry shows
// the same rectangle of the lit menu picture.
inline constexpr platform::Rect g_menuRect[6] = {
    {142, 77, 236, 98},
    {142, 102, 236, 123},
    {142, 128, 236, 149},
    {142, 153, 236, 174},
    {142, 177, 236, 198},
    {142, 202, 236, 223},
};
