// Times an operation against its peer on the same work: batches of each, in
// turn and in alternating order, so that both see the same state of the
// machine; the ratio is the median of the rounds' ratios.
#pragma once

#include <functional>

namespace bench {

struct Timing {
  double oursNs;  // median time of one run
  double peerNs;
  double ratio;  // median of ours / peer over the rounds
};

Timing Interleave(const std::function<void()>& ours, const std::function<void()>& peer);

}  // namespace bench
