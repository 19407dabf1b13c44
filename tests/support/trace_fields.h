// The headless trace read back by its fields: each line is "<ms> <event> <fields>".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tidewick::test {

// What follows the event's name in each line of that event, in order; empty
// for a line without fields.
std::vector<std::string> TraceFields(std::string_view event);
// The file names of the sounds played, in order, without their flags; "-" for a stop.
std::vector<std::string> Sounds();

}  // namespace tidewick::test
