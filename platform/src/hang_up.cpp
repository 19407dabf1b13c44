#include "hang_up.h"

#include <csignal>

namespace platform::detail {
namespace {

volatile std::sig_atomic_t g_hungUp = 0;

// Only the flag: the message loop, which wakes at least every 100 ms, acts on it.
extern "C" void OnHangUp(int) { g_hungUp = 1; }

}  // namespace

void CatchHangUp() {
  g_hungUp = 0;
  std::signal(SIGHUP, OnHangUp);
}

void ReleaseHangUp() { std::signal(SIGHUP, SIG_DFL); }

bool HungUp() { return g_hungUp != 0; }

}  // namespace platform::detail
