// The keep net as a list of catches, so that tests compare a whole net at once.
#pragma once

#include <utility>
#include <vector>

#include "play/outing.h"

namespace tidewick::test {

using Catches = std::vector<std::pair<int, int>>;  // (species, length), in catching order

inline Catches KeepNetCatches(const std::vector<Catch>& keepNet) {
  Catches catches;
  for (const Catch& c : keepNet) catches.emplace_back(c.species, c.length);
  return catches;
}

}  // namespace tidewick::test
