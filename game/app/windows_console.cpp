// A GUI program starts without a console, so that none opens on a double
// click: its messages go to the console it was started from, when there is one.
#include <windows.h>

#include <cstdio>

namespace {

// A file or a pipe the starter handed over already takes the messages.
bool Redirected(DWORD stream) {
  const HANDLE handle = ::GetStdHandle(stream);
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && ::GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// Before main, so that the first message already finds its way.
const bool g_messagesReachConsole = [] {
  if (Redirected(STD_ERROR_HANDLE) || !::AttachConsole(ATTACH_PARENT_PROCESS)) return false;
  if (!Redirected(STD_OUTPUT_HANDLE)) std::freopen("CONOUT$", "w", stdout);
  std::freopen("CONOUT$", "w", stderr);
  return true;
}();

}  // namespace
