/*
 * Cuts the headless trace's lines down to their fields, and sound lines further to the first
 * field.
 */
#include "trace_fields.h"

#include "platform/headless.h"

namespace tidewick::test {

std::vector<std::string> TraceFields(std::string_view event) {
  std::vector<std::string> fields;
  for (const std::string& line : platform::headless::TraceEvents(event)) {
    const size_t afterTime = line.find(' ');
    // In "120 sound a.shw 1" the spaces at 3 and 9 leave "a.shw 1".
    const size_t afterEvent = line.find(' ', afterTime + 1);
    fields.push_back(afterEvent == std::string::npos ? "" : line.substr(afterEvent + 1));
  }
  return fields;
}

std::vector<std::string> Sounds() {
  std::vector<std::string> names;
  for (const std::string& field : TraceFields("sound")) names.push_back(field.substr(0, field.find(' ')));
  return names;
}

}  // namespace tidewick::test
