// A closed terminal sends SIGHUP. SDL turns SIGTERM and SIGINT into a quit
// request; SIGHUP is caught here so that it ends the game the same orderly way.
#pragma once

namespace platform::detail {

// From the window's opening to its closing.
void CatchHangUp();
void ReleaseHangUp();
// True once SIGHUP came while caught.
bool HungUp();

}  // namespace platform::detail
