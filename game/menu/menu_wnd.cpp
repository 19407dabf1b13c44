#include "menu/menu_wnd.h"

#include <new>

#include "menu/map_layout.h"
#include "platform/file.h"
#include "platform/sound.h"
#include "platform/system.h"
#include "settings/settings.h"
#include "shell/frame_services.h"
#include "shell/messages.h"
#include "shell/sprite_drawing.h"

namespace {

// FadeImage and SemiBlit are ordinary members, so the window keeps an object to call them on.
class CMenuBitmapProc : public CKQBitmapProc {
 public:
  ~CMenuBitmapProc() override = default;
};

void ReleaseBackBuffer(_KQBMP*& back) {
  if (back == nullptr) return;
  CKQBitmapProc::ClearBitmap(back);
  delete back;
  back = nullptr;
}

}  // namespace

CMenuWnd::CMenuWnd(FrameServices& frame) : m_frame(frame), m_dir(platform::ProgramDirectory()) {
  m_pBmpProc = new (std::nothrow) CMenuBitmapProc;
}

CMenuWnd::~CMenuWnd() {
  if (m_pLib != nullptr) m_pLib->KQFini();
  ReleaseBackBuffer(m_pBack);
  delete m_pBmpProc;
}

int CMenuWnd::Init(uint8_t /*flag*/) {
  platform::Window& frame = *platform::GetMainWnd();
  if (!CreateChild(frame, L"Zazi", frame.ClientRect(), kMenuChildId, true)) return 0;
  m_pLib = m_frame.GetDisplay();

  m_pBack = new (std::nothrow) _KQBMP;
  if (m_pBack == nullptr) return 0;
  if (KQFailed(CKQBitmapProc::CreateBlankBitmap(m_pBack, 240, 320, 16, 6))) {
    ReleaseBackBuffer(m_pBack);
    return 0;
  }
  CKQBitmapProc::FillBitmap(m_pBack, 0, 0, 240, 320, 0xFFFF);
  Present();
  m_screen = SCREEN_INTRO;

  platform::File probe;
  if (probe.Open(FilePath(L"Config.cfg"), platform::File::Mode::kRead)) {
    probe.Close();
    ReadSettings();
  } else {
    WriteSettings();
  }

  platform::SeedRandom(platform::GetTickCount());

  platform::wave::Format format;
  format.formatTag = platform::wave::kFormatPcm;
  format.channels = 1;
  format.samplesPerSec = 8000;
  format.avgBytesPerSec = 8000;
  format.blockAlign = 1;
  format.bitsPerSample = 8;
  m_sound.InitSound(&format);
  const auto volume = static_cast<int16_t>(VolumeForLevel(g_settings.nVolume));
  m_sound.SetVolume(volume, volume);
  m_sound.CloseSound();

  SetTimer(kMenuTimerId, kMenuTimerPeriodMs);
  return 1;
}

void CMenuWnd::OnTimer(uint32_t id) {
  if (id != kMenuTimerId) return;
  switch (m_screen) {
    case SCREEN_INTRO:
      PlayIntro();
      m_screen = SCREEN_MENU;
      break;
    case SCREEN_MENU:
      Present();
      break;
    case SCREEN_OPTIONS:
      OptionsTick();
      break;
    case SCREEN_MAP_NEW:
    case SCREEN_MAP_LOAD:
      MapTick();
      break;
    case SCREEN_CREDITS:
      CreditsTick();
      break;
    case SCREEN_HELP:
      HelpTick();
      break;
    default:
      break;
  }
}

void CMenuWnd::OnLButtonDown(uint32_t /*flags*/, platform::Point point) {
  switch (m_screen) {
    case SCREEN_MENU:
      OnMainMenuTap(point.x, point.y);
      break;
    case SCREEN_OPTIONS:
      if (m_optPhase == kOptionsShown) OnOptionsTap(point.x, point.y);
      break;
    case SCREEN_MAP_NEW:
      // The top-left corner of the new-outing map quits the program.
      if (map_layout::kQuitCorner.Contains(point.x, point.y)) {
        ShutDown();
        if (platform::Window* frame = platform::GetMainWnd()) frame->SendMessageW(UM_EXIT_PROGRAM);
        break;
      }
      OnMapTap(point.x, point.y);
      break;
    case SCREEN_MAP_LOAD:
      OnMapTap(point.x, point.y);
      break;
    case SCREEN_CREDITS:
      OnCreditsTap();
      break;
    case SCREEN_HELP:
      OnHelpTap();
      break;
    default:
      break;
  }
}

void CMenuWnd::ShutDown() {
  m_screen = SCREEN_NONE;
  KillTimer(kMenuTimerId);
  ReleaseBackBuffer(m_pBack);
  delete m_pBmpProc;
  m_pBmpProc = nullptr;
}

void CMenuWnd::ReadSettings() { ReadSettingsFile(m_dir); }

bool CMenuWnd::WriteSettings() { return WriteSettingsFile(m_dir); }

void CMenuWnd::PlayEffect(const std::wstring& path) {
  platform::PlaySoundW(path.c_str(), platform::kSoundAsync);
}

void CMenuWnd::PlayLoop(const wchar_t* path) {
  platform::PlaySoundW(path, platform::kSoundAsync | platform::kSoundLoop);
}

void CMenuWnd::LoadPlain(_KQBMP* bmp, const wchar_t* name, int keyFlag, uint16_t key) {
  CKQBitmapProc::LoadBitmapW(FilePath(name).c_str(), bmp, keyFlag, key);
}

void CMenuWnd::LoadAs16BitCopy(_KQBMP* bmp, const wchar_t* name, int keyFlag, uint16_t key) {
  _KQBMP loaded;
  CKQBitmapProc::LoadBitmapW(FilePath(name).c_str(), &loaded, keyFlag, key);
  CKQBitmapProc::CreateBlankBitmap(bmp, loaded.dwWidth, loaded.dwHeight, 16, 6);
  DrawAt(bmp, 0, 0, &loaded);
  CKQBitmapProc::ClearBitmap(&loaded);
}

void CMenuWnd::AdjustBrightness(_KQBMP* bmp, int keyFlag, uint16_t key) {
  if (g_settings.bBrightAdjust != 0) Fade(bmp, g_settings.nBrightOffset, keyFlag, key);
}

void CMenuWnd::Fade(_KQBMP* bmp, int amount, int keyFlag, uint16_t key) {
  if (m_pBmpProc != nullptr) m_pBmpProc->FadeImage(bmp, static_cast<int16_t>(amount), keyFlag, key);
}

void CMenuWnd::Present() { PresentBitmap(m_pBack); }

void CMenuWnd::PresentBitmap(_KQBMP* bmp) {
  if (m_pLib != nullptr) m_pLib->KQBlit(bmp, 0, 0, 0, 0, kNoColourKey);
}

void CMenuWnd::DrawMainMenuFrame() {
  DrawAt(m_pBack, 0, 0, &m_menuBack);
  DrawKeyedAt(m_pBack, 14, 6, &m_title, 0xFFFF);
}
