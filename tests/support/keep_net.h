// The keep net as a list of catches, so that tests compare a whole net at once.
#pragma once

#include <utility>
#include <vector>

#include "play/game_wnd.h"

namespace tidewick::test {

using Catches = std::vector<std::pair<int, int>>;  // (species, length), in catching order

inline Catches KeepNetCatches(const KeepNetNode* first) {
  Catches catches;
  for (const KeepNetNode* node = first; node != nullptr; node = node->next) catches.emplace_back(node->species, node->length);
  return catches;
}

}  // namespace tidewick::test
