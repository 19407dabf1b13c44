// The front end: every screen outside an outing (title, main menu, options,
// map, credits, help) in one window driven by a 90 ms timer. A tick advances
// the current screen; a tap goes to the current screen's tap handler.
#pragma once

#include <cstdint>
#include <string>

#include "kqlib.h"
#include "platform/window.h"
#include "shell/frame_services.h"

// Screens (m_screen).
constexpr int32_t SCREEN_NONE = 0;
constexpr int32_t SCREEN_INTRO = 1;
constexpr int32_t SCREEN_MENU = 2;
constexpr int32_t SCREEN_OPTIONS = 3;
constexpr int32_t SCREEN_MAP_NEW = 4;
constexpr int32_t SCREEN_MAP_LOAD = 5;
constexpr int32_t SCREEN_CREDITS = 6;
constexpr int32_t SCREEN_HELP = 7;
constexpr int32_t SCREEN_BUSY = 256;  // the map's back button is running its transition

constexpr uint32_t kMenuTimerId = 10;
constexpr uint32_t kMenuTimerPeriodMs = 90;
constexpr int kMenuChildId = 31;

// Options phases (m_optPhase).
constexpr int32_t kOptionsClosed = -1;
constexpr int32_t kOptionsSlidingIn = 1;
constexpr int32_t kOptionsShown = 100;
constexpr int32_t kOptionsSlidingOut = 2;

// Who opened the options (m_optFrom).
constexpr int32_t kOptionsFromMenu = 1;
constexpr int32_t kOptionsFromGame = 2;

// Credits phases (m_creditsPhase); kCreditsToMenu and kCreditsToExit are also
// the values of m_creditsEnd.
constexpr int32_t kCreditsIdle = -1;
constexpr int32_t kCreditsFadeOut = 1;
constexpr int32_t kCreditsToMenu = 3;
constexpr int32_t kCreditsToExit = 4;
constexpr int32_t kCreditsPage1 = 17;
constexpr int32_t kCreditsPage2 = 19;
constexpr int32_t kCreditsPage3 = 21;

enum class MapVariant { kNewOuting, kResume };

inline bool HoldsPixels(const _KQBMP& bmp) { return bmp.pBits != nullptr; }

class CMenuWnd : public platform::Window {
 public:
  explicit CMenuWnd(FrameServices& frame);
  ~CMenuWnd() override;

  // ---- Window (menu_wnd.cpp) ----
  int Init(uint8_t flag);
  void OnTimer(uint32_t id) override;
  void OnLButtonDown(uint32_t flags, platform::Point point) override;
  void ShutDown();
  void PlayEffect(const std::wstring& path);
  // A null path stops whatever is playing.
  void PlayLoop(const wchar_t* path);
  const std::wstring& Directory() const { return m_dir; }

  // ---- Settings, with "Config.cfg" beside the program (menu_wnd.cpp) ----
  void ReadSettings();
  bool WriteSettings();

  // ---- Title and main menu (title_menu.cpp) ----
  int PlayIntro();
  void OnMainMenuTap(int x, int y);
  int LoadMenuImages();
  int ReleaseFrontImages();
  void ShowMainMenu();

  // ---- Options (options.cpp) ----
  void OpenOptionsFromMenu();
  void ShowOptionsOverlay(_KQBMP* gameScreen);
  void OptionsTick();
  int DrawOptions(_KQBMP* dst, int x, int y);
  void OnOptionsTap(int x, int y);

  // ---- Map (map.cpp) ----
  int LoadMapImages(MapVariant variant);
  void MapTick();
  void DrawMapOverlay();
  void OnMapTap(int x, int y);
  void ReleaseMapImages();

  // ---- Credits and help (credits_help.cpp) ----
  int LoadCredits();
  void ReleaseCredits();
  void CreditsTick();
  void OnCreditsTap();
  int LoadHelp();
  void ReleaseHelp();
  void HelpTick();
  void OnHelpTap();

  // ---- Shared helpers (menu_wnd.cpp) ----
  std::wstring FilePath(const wchar_t* name) const { return m_dir + name; }
  void PlayEffectFile(const wchar_t* name) { PlayEffect(FilePath(name)); }
  // Straight into the record, keeping the file's own depth.
  void LoadPlain(_KQBMP* bmp, const wchar_t* name, int keyFlag, uint16_t key);
  // Through a temporary: an 8-bit picture becomes 16 bits via the current palette.
  void LoadAs16BitCopy(_KQBMP* bmp, const wchar_t* name, int keyFlag, uint16_t key);
  // Applies the brightness setting, when it is on.
  void AdjustBrightness(_KQBMP* bmp, int keyFlag, uint16_t key);
  void Present();
  void PresentBitmap(_KQBMP* bmp);
  // FadeImage, unconditionally.
  void Fade(_KQBMP* bmp, int amount, int keyFlag, uint16_t key);
  // The menu picture with the title logo, into the back buffer.
  void DrawMainMenuFrame();

  // ---- State, read and written by every screen above ----
  FrameServices& m_frame;
  std::wstring m_dir;
  _KQBMP m_helpSub;
  int16_t m_helpPage = -1;
  _KQBMP m_helpMain;
  int32_t m_optFrom = kOptionsFromMenu;
  int32_t m_creditsEnd = 0;
  int32_t m_creditsBase = 0;
  int32_t m_creditsTick = 0;
  int32_t m_creditsPhase = kCreditsIdle;
  _KQBMP m_creditsBack3;
  _KQBMP m_creditsBack2;
  _KQBMP m_creditsBack1;
  _KQBMP m_creditsScroll;
  _KQBMP m_mapHeadLoad;
  _KQBMP m_mapHeadNew;
  uint8_t m_ambientGap = 0;
  CKQSound m_sound;
  uint8_t m_goStep = 0;
  int32_t m_markBlink = 0;
  _KQBMP m_mark;
  uint8_t m_spot = 1;
  uint8_t m_timeSlot = 3;
  _KQBMP m_backDown;
  _KQBMP m_backUp;
  _KQBMP m_panelDown;
  _KQBMP m_panelUp;
  _KQBMP m_water3;
  int32_t m_waveDir[2] = {0, 0};
  int32_t m_waveFrame[2] = {0, 0};
  _KQBMP m_water2;
  _KQBMP m_mapBase;
  _KQBMP m_optOkDown;
  _KQBMP m_optSpeed[4];
  _KQBMP m_optKnob;
  _KQBMP m_optMinus;
  _KQBMP m_optPlus;
  _KQBMP m_optCheck;
  int32_t m_optPhase = kOptionsClosed;
  int32_t m_menuSel = -1;
  CKQBitmapProc* m_pBmpProc = nullptr;
  _KQBMP* m_pBack = nullptr;
  int32_t m_screen = SCREEN_NONE;
  CKQLib* m_pLib = nullptr;
  int32_t m_tick = 0;
  _KQBMP m_title;
  _KQBMP m_menuBack;
  _KQBMP m_menuLit;
  _KQBMP m_optPanel;
  _KQBMP m_optUnder;

 private:
  // Main-menu entries 0 and 1: mosaic from the menu into the map.
  void MapTransition(MapVariant variant);
  // The title and menu pictures read whole, the title first, as the title
  // sequence and the way back from the map need them.
  void LoadTitleAndMenuImages();
  // Applies the brightness setting to the title and menu pictures.
  void BrightenMenuImages();
  void AdvanceWave(int region);
  void StartButtonStep();
  void ReturnToMenuFromMap();
  void StepBrightness(bool up);
  void StepVolume(bool up);
  // OK: the settings written, the menu's pictures read afresh, the panel sliding out.
  void ConfirmOptions();
  void RedrawOptions();
  // m_optUnder as the main menu with no entry lit, in the brightness now set.
  void RebuildMenuUnderOptions();
  void PressOptionsButton(_KQBMP* look, int x, int y);
  void CreditsPage(_KQBMP* background, int nextPhase);
  void CreditsReturnToMenu();
  void CreditsEndProgram();
};
