// The game window's life outside an outing, and the small helpers every
// concern of the outing shares.
#include "play/game_wnd.h"

#include "platform/file.h"
#include "platform/sound.h"
#include "platform/system.h"
#include "shell/sprite_drawing.h"

namespace {

// Asynchronous, so a sound does not hold up the game while it plays.
constexpr uint32_t kSoundFlags = platform::kSoundAsync | platform::kSoundFilename;

// The directory of a program path, with exactly one trailing separator.
std::wstring DirectoryOf(std::wstring path) {
  // A path without a separator is cut to nothing, which leaves the separator alone as the result.
  const size_t cut = path.rfind(platform::kPathSeparator);
  path.resize(cut == std::wstring::npos ? 0 : cut);
  return path + platform::kPathSeparator;
}

}  // namespace

CGameWnd::CGameWnd(FrameServices& frame) : m_frame(frame), m_dir(DirectoryOf(platform::GetModuleFileNameW())) {}

int CGameWnd::StartGame(int scene, int hour) {
  // Empties the net first, so that the new outing does not start with the last one's catch.
  m_outing.FreeKeepNet();
  return BeginOuting(scene, hour, 0);
}

std::wstring CGameWnd::FilePath(const wchar_t* name) const { return m_dir + name; }

void CGameWnd::PlaySoundFile(const wchar_t* name) { platform::PlaySoundW(FilePath(name).c_str(), kSoundFlags); }

// A cue without a sound is a pause: it blocks for pauseMs, which sets apart the sounds before and
// after it.
void CGameWnd::PlayCues(const TickOutcome& out) {
  for (const Cue& cue : out.cues) {
    if (cue.sound != nullptr)
      PlaySoundFile(cue.sound);
    else
      platform::Sleep(cue.pauseMs);
  }
}

void CGameWnd::Present(_KQBMP& frame) {
  CKQLib* lib = m_frame.GetDisplay();
  if (lib != nullptr) lib->KQBlit(&frame, 0, 0, 0, 0, kNoColourKey);
}

// Centres the sprite on scene column 300 with its foot at row 320. A sprite 60 wide in a view
// scrolled to 180 lands at x = 300 - 30 - 180 = 90.
void CGameWnd::DrawOnAnglerSpot(_KQBMP& sprite) {
  const int x = 300 - static_cast<int>(sprite.dwWidth >> 1) - m_outing.State().m_viewX;
  const int y = 320 - static_cast<int>(sprite.dwHeight);
  DrawKeyedAt(&m_back, x, y, &sprite, 31);
}
