// The display manager's life: opening and closing the display, full screen,
// the current palette and the brightness setting.
#include "current_palette.h"
#include "kqlib.h"
#include "platform/display.h"
#include "platform/window.h"

// Static, so one display state is shared by all instances of the class.
int CKQLib::m_bInitialized = 0;

CKQLib::CKQLib()
    : m_nScreenHeight(0),
      m_nScreenWidth(0),
      m_pTargetWnd(nullptr),
      m_displayProps(),
      m_nBrightness(0),
      m_bBrightnessOn(0) {}

CKQLib::~CKQLib() = default;

// Goes full screen first, then measures, opens the display and input, and loads the palette last.
// A missing palette gives only KQ_INFO_NO_PALETTE: the display stays open, and 8-bit sources that
// need colours fail until one is set.
uint32_t CKQLib::KQInit(platform::Window* window, const wchar_t* palettePath) {
  if (m_bInitialized != 0) return KQERR_ALREADY_INIT;
  if (window == nullptr || !window->IsWindow()) return KQERR_WINDOW;
  m_pTargetWnd = window;
  if (KQFailed(KQFullScr(window, 0))) return KQERR_DISPLAY;
  m_nScreenWidth = platform::display::ScreenWidth();
  m_nScreenHeight = platform::display::ScreenHeight();
  if (m_nScreenWidth < 1 && m_nScreenHeight < 1) return KQERR_SCREEN_SIZE;
  if (!platform::display::Open(m_pTargetWnd, platform::display::kOpenFullScreen)) return KQERR_DISPLAY;
  // Set before input is opened, so that after KQERR_INPUT a call to KQFini still closes the
  // display. Until then KQInit answers KQERR_ALREADY_INIT.
  m_bInitialized = 1;
  if (!platform::display::OpenInput()) return KQERR_INPUT;
  m_displayProps = platform::display::GetProperties();
  kqlib::SetCurrentPalette(CKQBitmapProc::LoadPalette(palettePath));
  return kqlib::CurrentPalette() == nullptr ? KQ_INFO_NO_PALETTE : KQ_OK;
}

// May be called without a successful KQInit, when it just forgets the window. If closing fails,
// the flag and the window are kept and the call can be repeated. The current palette is not
// touched.
uint32_t CKQLib::KQFini() {
  if (m_bInitialized != 0) {
    platform::display::CloseInput();
    if (!platform::display::Close()) return KQERR_CLOSE_DISPLAY;
    m_bInitialized = 0;
  }
  m_pTargetWnd = nullptr;
  return KQ_OK;
}

// Does not depend on KQInit, which calls it before the display is open. The shell elements are
// hidden first, then the window is moved to cover 240 x 320.
uint32_t CKQLib::KQFullScr(platform::Window* window, int /*unused*/) {
  constexpr uint32_t kFlags =
      platform::kFullScreenHideTaskBar | platform::kFullScreenHideInputPanel | platform::kFullScreenHideStartIcon;
  if (window == nullptr || !platform::ShellFullScreen(window, kFlags)) return KQERR_DISPLAY;
  if (window->IsFrameWindow()) platform::HideCommandBar(window);
  if (!window->MoveWindow(0, 0, 240, 320, false)) return KQERR_MOVE_WINDOW;
  return KQ_OK;
}

int CKQLib::GetInitState() { return m_bInitialized; }

// Unlike ClearBitmap, this leaves bColorKey and wColorKey as they are.
uint32_t CKQLib::KQClearBitmap(_KQBMP* bitmap) {
  if (bitmap == nullptr) return KQ_OK;
  if (bitmap->pBits != nullptr) std::free(bitmap->pBits);
  bitmap->pBits = nullptr;
  bitmap->dwSize = 0;
  bitmap->wBitCount = 0;
  bitmap->dwWidth = 0;
  bitmap->dwHeight = 0;
  bitmap->bValid = 0;
  return KQ_OK;
}

// Returns 1 on success and 0 on failure, not a KQ code. The current palette changes only once the
// load has succeeded.
int CKQLib::SetPalette(const wchar_t* path) {
  _KQPALETTE* palette = CKQBitmapProc::LoadPalette(path);
  if (palette == nullptr) return 0;
  kqlib::SetCurrentPalette(palette);
  return 1;
}

// Hands back the previous palette, which is not released here, so the caller can restore or
// release it.
_KQPALETTE* CKQLib::SetPalette(_KQPALETTE* palette) {
  _KQPALETTE* previous = kqlib::CurrentPalette();
  kqlib::SetCurrentPalette(palette);
  return previous;
}

_KQPALETTE* CKQLib::GetCurPalette() { return kqlib::CurrentPalette(); }

// Clearing the pointer after the release keeps later draws from using freed entries; they report
// KQERR_NO_PALETTE where they need colours.
void CKQLib::ReleaseCurPalette() {
  KQReleasePalette(kqlib::CurrentPalette());
  kqlib::SetCurrentPalette(nullptr);
}

// Only records the setting; no pixels change here. The separate flag tells an amount of 0 from no
// brightness at all.
uint32_t CKQLib::SetBrightness(int16_t amount) {
  m_nBrightness = amount;
  m_bBrightnessOn = 1;
  return KQ_OK;
}

uint32_t CKQLib::UnSetBrightness() {
  m_bBrightnessOn = 0;
  m_nBrightness = 0;
  return KQ_OK;
}
