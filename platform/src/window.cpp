/*
 * Pairs each window object with a heap-allocated record that exists from creation to destruction.
 * CreateFrame and CreateChild build the record, and Attach registers it and runs OnCreate;
 * DestroyWindow, the destructor or DestroyAllWindows ends it. A null record means that the window
 * does not exist, and the methods then answer with false, zero or an empty value. The registry and
 * the timers refer to the record by plain pointer, so its end has to reach them too.
 */
#include "platform/window.h"

#include <string>
#include <vector>

#include "platform/display_size.h"
#include "timers.h"
#include "trace.h"
#include "window_registry.h"

namespace platform {
namespace {

using detail::Trace;
using detail::WindowName;

// Has to run before the record is deleted, or a later timer expiry would be delivered to a freed
// record.
void Forget(WindowRecord* record) {
  detail::RemoveWindow(record);
  detail::KillTimersOf(record);
}

// Title returns a reference, so a window without a record needs a string that outlives the call.
const std::wstring& EmptyTitle() {
  static const std::wstring empty;
  return empty;
}

}  // namespace

Window::Window() = default;

Window::~Window() {
  // The handlers of a derived object are gone by now: the window ends without OnDestroy.
  if (!record_) return;
  // Children are not destroyed here; they lose their parent pointer, which would otherwise lead to
  // the deleted record.
  for (WindowRecord* child : std::vector<WindowRecord*>(detail::LiveWindows())) {
    if (child->parent == record_) child->parent = nullptr;
  }
  Trace("destroy " + WindowName(record_));
  Forget(record_);
  delete record_;
  record_ = nullptr;
}

bool Window::CreateFrame(const std::wstring& title) {
  // A window that already exists is refused, as a second record would replace the first without
  // freeing it.
  if (record_ || detail::IsTitleRefused(title)) return false;
  return Attach(new WindowRecord{this, title, 0, nullptr, Rect{0, 0, display::kWidth, display::kHeight}, true, true});
}

bool Window::CreateChild(Window& parent, const std::wstring& title, const Rect& rect, int childId, bool visible) {
  if (record_ || !parent.record_ || detail::IsTitleRefused(title)) return false;
  return Attach(new WindowRecord{this, title, childId, parent.record_, rect, visible, false});
}

bool Window::Attach(WindowRecord* record) {
  // Set before OnCreate runs, so that the handler can already set timers, create children or read
  // its rectangle.
  record_ = record;
  detail::AddWindow(record);
  Trace("create " + WindowName(record));
  // Only -1 cancels the creation. The record is then withdrawn and freed without OnDestroy, and
  // the object may be created again.
  if (OnCreate() != -1) return true;
  Forget(record);
  delete record;
  record_ = nullptr;
  return false;
}

bool Window::DestroyWindow() {
  if (!record_) return false;
  // Children go first, as their parent's destruction takes them along.
  for (WindowRecord* child : std::vector<WindowRecord*>(detail::LiveWindows())) {
    if (child->parent == record_ && child->owner) child->owner->DestroyWindow();
  }
  // Runs while the record is still attached, so the handler can still read the title and
  // rectangle.
  OnDestroy();
  WindowRecord* record = record_;
  Trace("destroy " + WindowName(record));
  Forget(record);
  record_ = nullptr;
  delete record;
  return true;
}

const std::wstring& Window::Title() const { return record_ ? record_->title : EmptyTitle(); }
int Window::ChildId() const { return record_ ? record_->childId : 0; }
Window* Window::Parent() const { return record_ && record_->parent ? record_->parent->owner : nullptr; }
Rect Window::WindowRect() const { return record_ ? record_->rect : Rect{}; }
Rect Window::ClientRect() const {
  return record_ ? Rect{0, 0, record_->rect.Width(), record_->rect.Height()} : Rect{};
}
bool Window::IsVisible() const { return record_ && record_->visible; }

bool Window::MoveWindow(int x, int y, int width, int height, bool repaint) {
  if (!record_) return false;
  // Stored as edges, while the trace gives the size: x 10 with width 100 puts the right edge at
  // 110.
  record_->rect = Rect{x, y, x + width, y + height};
  Trace("move " + WindowName(record_) + " " + std::to_string(x) + " " + std::to_string(y) + " " +
        std::to_string(width) + " " + std::to_string(height));
  return true;
}

bool Window::ShowWindow(int command) {
  if (!record_) return false;
  // The result is the visibility before the call, not success: showing a hidden window returns
  // false.
  const bool wasVisible = record_->visible;
  record_->visible = command != kShowHide && command != kShowMinimize;
  Trace("show " + WindowName(record_) + " " + std::to_string(command));
  return wasVisible;
}

void Window::UpdateWindow() {}

bool Window::SetForegroundWindow() { return record_ != nullptr; }

bool Window::SetTimer(uint32_t id, uint32_t periodMs) {
  // A period of 0 is refused because the timers divide by the period to find the next expiry.
  if (!record_ || periodMs == 0) return false;
  // The lambda captures nothing, so it converts to the plain function pointer that TimerDelivery
  // is; the window is found through the record at each expiry.
  detail::SetTimer(record_, id, periodMs, [](WindowRecord* record, uint32_t expired) {
    if (record->owner) record->owner->OnTimer(expired);
  });
  Trace("timer " + WindowName(record_) + " " + std::to_string(id) + " " + std::to_string(periodMs));
  return true;
}

bool Window::KillTimer(uint32_t id) {
  if (!record_) return false;
  const bool killed = detail::KillTimer(record_, id);
  Trace("timer-kill " + WindowName(record_) + " " + std::to_string(id));
  return killed;
}

// Calls the handler directly, so its answer is ready on return and nothing is queued.
intptr_t Window::SendMessageW(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  if (!record_) return 0;
  return OnMessage(message, wParam, lParam);
}

int Window::OnCreate() { return 0; }
void Window::OnDestroy() {}
void Window::OnTimer(uint32_t) {}
void Window::OnLButtonDown(uint32_t, Point) {}
void Window::OnLButtonUp(uint32_t, Point) {}
void Window::OnMouseMove(uint32_t, Point) {}
void Window::OnActivate(uint32_t, Window*, bool) {}
void Window::OnSetFocus(Window*) {}
void Window::OnKillFocus(Window*) {}
void Window::OnKeyDown(uint32_t) {}
intptr_t Window::OnMessage(uint32_t, uintptr_t, intptr_t) { return 0; }

namespace {
Application* g_app = nullptr;
}

Application::Application() { g_app = this; }
Application::~Application() {
  // An application built later has taken the pointer over, and the end of an older one must not
  // clear it.
  if (g_app == this) g_app = nullptr;
}

Application* GetApp() { return g_app; }
Window* GetMainWnd() { return g_app ? g_app->m_pMainWnd : nullptr; }

void WindowRecord::Detach(Window* window) { window->record_ = nullptr; }

namespace detail {

// Frees the records without OnDestroy or trace lines. The window objects remain, detached, so
// their destructors return early instead of deleting a record twice.
void DestroyAllWindows() {
  for (WindowRecord* record : LiveWindows()) {
    if (record->owner) WindowRecord::Detach(record->owner);
    delete record;
  }
  ForgetAllWindows();
}

}  // namespace detail
}  // namespace platform
