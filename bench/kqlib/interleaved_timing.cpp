/*
 * Sizes one batch per operation, then runs 31 rounds of both batches and reduces the times per run
 * and the ratios per round to medians, so that a few disturbed rounds hardly move the result.
 */
#include "interleaved_timing.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

double BatchNs(const std::function<void()>& run, int count) {
  const auto start = Clock::now();
  for (int i = 0; i < count; ++i) run();
  return std::chrono::duration<double, std::nano>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  // With 31 values this is index 15, the exact middle; `values` must not be empty.
  return values[values.size() / 2];
}

// Enough runs for a batch of about half a millisecond.
int BatchSize(const std::function<void()>& run) {
  // Doubles until a batch lasts 500,000 ns or the count reaches 2^20: a 3,000 ns operation stops
  // at 256, as 128 runs take only 384,000 ns.
  int count = 1;
  while (count < (1 << 20) && BatchNs(run, count) < 500'000.0) count *= 2;
  return count;
}

}  // namespace

Timing Interleave(const std::function<void()>& ours, const std::function<void()>& peer) {
  constexpr int kRounds = 31;
  const int oursCount = BatchSize(ours), peerCount = BatchSize(peer);
  std::vector<double> oursNs, peerNs, ratios;
  for (int round = 0; round < kRounds; ++round) {
    double a = 0, b = 0;
    if (round % 2 == 0) {
      a = BatchNs(ours, oursCount) / oursCount;
      b = BatchNs(peer, peerCount) / peerCount;
    } else {
      b = BatchNs(peer, peerCount) / peerCount;
      a = BatchNs(ours, oursCount) / oursCount;
    }
    oursNs.push_back(a);
    peerNs.push_back(b);
    ratios.push_back(a / b);
  }
  return {Median(oursNs), Median(peerNs), Median(ratios)};
}

}  // namespace bench
