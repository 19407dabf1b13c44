// Windows, timers and messages: the stand-in for the handheld's window system.
#pragma once

#include <cstdint>
#include <string>

#include "platform/geometry.h"

namespace platform {

// Show commands understood by Window::ShowWindow.
constexpr int kShowHide = 0;
constexpr int kShowNormal = 1;
constexpr int kShowMinimize = 6;  // takes a window out of sight
constexpr int kShowDefault = 11;  // shows it again

// Activation states passed to OnActivate.
constexpr uint32_t kInactive = 0;
constexpr uint32_t kActive = 1;
constexpr uint32_t kClickActive = 2;

// Button flag passed with pen messages while the pen is down.
constexpr uint32_t kPenButtonDown = 0x0001;

// Keys passed to OnKeyDown; the handheld has no keyboard, a desktop's Esc stands for its back key.
constexpr uint32_t kKeyEscape = 0x1B;

struct WindowRecord;  // the window system's bookkeeping, private to the backends

// A window object. The object may outlive its window: Create* makes the window,
// DestroyWindow ends it (running OnDestroy), and the object can create another.
// Handlers are virtual; an override may call the base version for the default
// handling, which does nothing a caller relies on.
class Window {
 public:
  Window();
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // A top-level window covering the display.
  bool CreateFrame(const std::wstring& title);
  // A child window over rect of the parent's client area. The title may be
  // empty; the trace then names the window by its child id ("#0").
  bool CreateChild(Window& parent, const std::wstring& title, const Rect& rect, int childId, bool visible);
  // Runs OnDestroy, kills the window's timers and removes it; false when there is no window.
  bool DestroyWindow();
  // The live-window test.
  bool IsWindow() const { return record_ != nullptr; }
  virtual bool IsFrameWindow() const { return false; }

  const std::wstring& Title() const;
  int ChildId() const;
  Window* Parent() const;
  // Placement in the parent's client coordinates (the display's for a frame).
  Rect WindowRect() const;
  Rect ClientRect() const;
  bool IsVisible() const;

  bool MoveWindow(int x, int y, int width, int height, bool repaint);
  bool ShowWindow(int command);
  void UpdateWindow();
  // Brings the window's frame to the front. Never takes the focus from another program.
  bool SetForegroundWindow();

  // Each expiry delivers one OnTimer; expiries that fall due while a handler
  // blocks merge into one. Setting an existing id restarts it with the new period.
  bool SetTimer(uint32_t id, uint32_t periodMs);
  bool KillTimer(uint32_t id);

  // Synchronous: the handler runs to completion before the call returns.
  intptr_t SendMessageW(uint32_t message, uintptr_t wParam = 0, intptr_t lParam = 0);

  // Message handlers. Points are in this window's client coordinates.
  virtual int OnCreate();  // 0 to go on, -1 to refuse the creation
  virtual void OnDestroy();
  virtual void OnTimer(uint32_t id);
  virtual void OnLButtonDown(uint32_t flags, Point point);
  virtual void OnLButtonUp(uint32_t flags, Point point);
  virtual void OnMouseMove(uint32_t flags, Point point);
  virtual void OnActivate(uint32_t state, Window* other, bool minimized);
  virtual void OnSetFocus(Window* previous);
  virtual void OnKillFocus(Window* next);
  // A key pressed; only the main window gets keys.
  virtual void OnKeyDown(uint32_t key);
  // Private (numbered) messages; the default returns 0.
  virtual intptr_t OnMessage(uint32_t message, uintptr_t wParam, intptr_t lParam);

  // The window system's handle; null while no window exists.
  WindowRecord* Record() const { return record_; }

 private:
  friend struct WindowRecord;
  // Takes a new window on and runs OnCreate; a refusal undoes it.
  bool Attach(WindowRecord* record);
  WindowRecord* record_ = nullptr;
};

// A frame window: a top-level window whose children hold the program's screens.
class FrameWindow : public Window {
 public:
  bool IsFrameWindow() const override { return true; }
};

// The application object: exactly one per program, made before the message loop starts.
class Application {
 public:
  Application();
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Called once before the message loop; false ends the program.
  virtual bool InitInstance() = 0;
  void SetRegistryKey(const wchar_t* key) { registryKey_ = key ? key : L""; }
  const std::wstring& RegistryKey() const { return registryKey_; }

  Window* m_pMainWnd = nullptr;
  int m_nCmdShow = kShowNormal;

 private:
  std::wstring registryKey_;
};

Application* GetApp();
// The application's main window (null before InitInstance sets it).
Window* GetMainWnd();

}  // namespace platform
