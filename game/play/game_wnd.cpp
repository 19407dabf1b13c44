// The game window's life outside an outing: construction, the keep net's
// growth, and the small helpers every concern of the outing shares.
#include "play/game_wnd.h"

#include "platform/file.h"
#include "platform/sound.h"
#include "platform/system.h"
#include "shell/sprite_drawing.h"

namespace {

constexpr uint32_t kSoundFlags = platform::kSoundAsync | platform::kSoundFilename;

// The directory of a program path, with exactly one trailing separator.
std::wstring DirectoryOf(std::wstring path) {
  const size_t cut = path.rfind(platform::kPathSeparator);
  path.resize(cut == std::wstring::npos ? 0 : cut);
  return path + platform::kPathSeparator;
}

}  // namespace

CGameWnd::CGameWnd(FrameServices& frame) : m_frame(frame), m_dir(DirectoryOf(platform::GetModuleFileNameW())) {}

// Every record releases its own pixels, including the species labels and the
// keep-net strip that an outing's end leaves loaded. A keep net still held (the
// program ended during an outing) goes with the object.
CGameWnd::~CGameWnd() { FreeKeepNet(); }

int CGameWnd::StartGame(int scene, int hour) {
  FreeKeepNet();
  return BeginOuting(scene, hour, 0);
}

void CGameWnd::AddToKeepNet(int length, int species) {
  KeepNetNode* node = new KeepNetNode{species, length, nullptr};
  if (m_keepNet == nullptr) {
    m_keepNet = node;
  } else {
    m_keepNetTail->next = node;
  }
  m_keepNetTail = node;
}

int CGameWnd::SizeClass(int length) {
  if (length > 53) return 4;
  if (length > 40) return 3;
  if (length > 30) return 2;
  if (length > 20) return 1;
  return 0;
}

int CGameWnd::RandomRange(int low, int high) { return low + platform::Random() % (high - low + 1); }

std::wstring CGameWnd::FilePath(const wchar_t* name) const { return m_dir + name; }

void CGameWnd::PlaySoundFile(const wchar_t* name) { platform::PlaySoundW(FilePath(name).c_str(), kSoundFlags); }

void CGameWnd::Present(_KQBMP& frame) {
  if (m_lib != nullptr) m_lib->KQBlit(&frame, 0, 0, 0, 0, kNoColourKey);
}

void CGameWnd::DrawOnAnglerSpot(_KQBMP& sprite) {
  const int x = 300 - static_cast<int>(sprite.dwWidth >> 1) - m_viewX;
  const int y = 320 - static_cast<int>(sprite.dwHeight);
  DrawKeyedAt(&m_back, x, y, &sprite, 31);
}
