// Private window messages between the two windows and the frame.
#pragma once

#include <cstdint>

constexpr uint32_t UM_RETURN_TO_MENU = 2199;  // game window -> frame: the outing is over
constexpr uint32_t UM_EXIT_PROGRAM = 2201;    // front end -> frame: the player quits
constexpr uint32_t UM_SHOW_OPTIONS = 2258;    // game window -> frame: options over the paused game
