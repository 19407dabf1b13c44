// A window that records what reaches its handlers.
#pragma once

#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/system.h"
#include "platform/window.h"

// Turns each handler call it overrides into one line of text appended to events, so a test can
// compare both what arrived and in which order. Nothing clears the list between calls.
struct RecordingWindow : platform::Window {
  std::vector<std::string> events;
  // Zero makes OnTimer return at once; another value makes the handler itself take that long.
  int sleepOnTimerMs = 0;

  void OnTimer(uint32_t id) override {
    events.push_back("timer " + std::to_string(id) + " at " + std::to_string(platform::headless::Now()));
    // The line is stored before the sleep, so it carries the time at which the handler was
    // entered.
    if (sleepOnTimerMs) platform::Sleep(static_cast<uint32_t>(sleepOnTimerMs));
  }
  void OnLButtonDown(uint32_t flags, platform::Point p) override { events.push_back(Pen("down", p)); }
  void OnMouseMove(uint32_t flags, platform::Point p) override { events.push_back(Pen("move", p)); }
  void OnLButtonUp(uint32_t flags, platform::Point p) override { events.push_back(Pen("up", p)); }
  void OnDestroy() override { events.push_back("destroy"); }
  void OnActivate(uint32_t state, platform::Window*, bool) override {
    events.push_back(state == platform::kInactive ? "deactivate" : "activate");
  }
  void OnSetFocus(platform::Window*) override { events.push_back("focus"); }
  void OnKillFocus(platform::Window*) override { events.push_back("focus lost"); }
  intptr_t OnMessage(uint32_t message, uintptr_t, intptr_t) override {
    events.push_back("message " + std::to_string(message));
    // The result differs from the message number, so a sender can tell that this handler's answer
    // came back: message 1024 returns 1025.
    return static_cast<intptr_t>(message) + 1;
  }

  static std::string Pen(const char* what, platform::Point p) {
    return std::string(what) + " " + std::to_string(p.x) + " " + std::to_string(p.y);
  }
};
