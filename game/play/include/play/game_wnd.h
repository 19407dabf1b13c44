// The game window: one outing at one fishing spot, from the first cast until
// the player leaves through the in-game menu. It feeds the outing's rules with
// the pen and the timer, draws and plays what they answer, and saves and
// loads. The object lives as long as the frame; its window is created anew for
// every outing.
#pragma once

#include <cstdint>
#include <string>

#include "kqlib.h"
#include "platform/window.h"
#include "play/outing.h"
#include "shell/frame_services.h"

struct SavedOuting;

// In-game menu states.
constexpr int32_t kMenuClosed = 0;
constexpr int32_t kMenuMain = 1;
constexpr int32_t kMenuBait = 2;
constexpr int32_t kMenuFloat = 4;
constexpr int32_t kMenuKeepNet = 8;

constexpr uint32_t kPlayTimerId = 99;
constexpr uint32_t kPlayTimerPeriodMs = 50;

// Every picture of an outing and the buffers its screens are composed in.
struct OutingPictures {
  _KQBMP m_labelSpecies[kSpeciesCount];
  _KQBMP m_back;
  _KQBMP m_scene[8];
  _KQBMP m_saved;
  _KQBMP m_underwater[8];
  _KQBMP m_floatClose;
  _KQBMP m_chemLight;
  _KQBMP m_player[4][3];
  _KQBMP m_throw[8];
  _KQBMP m_getFish[3];
  _KQBMP m_down[8];
  _KQBMP m_digit[10];
  _KQBMP m_clockFace[12];
  _KQBMP m_fishPic[kSpeciesCount][kSwimFrames][kSizeClassCount];
  _KQBMP m_success;
  _KQBMP m_fail;
  _KQBMP m_gaugeFrame;
  _KQBMP m_gaugeBar;
  _KQBMP m_choice;
  _KQBMP m_menuTab;
  _KQBMP m_baitIcon[kBaitCount][2];
  _KQBMP m_floatIcon[kFloatCount][2];
  _KQBMP m_titleBait;
  _KQBMP m_titleFloat;
  _KQBMP m_titleSave;
  _KQBMP m_titleNet;
  _KQBMP m_netStrip;
  _KQBMP m_bgBait;
  _KQBMP m_bgFloat;
  _KQBMP m_rod;
};

class CGameWnd : public platform::Window, private OutingPictures {
 public:
  explicit CGameWnd(FrameServices& frame);
  ~CGameWnd() override = default;

  // ---- Outing (loading.cpp, save_file.cpp) ----
  int StartGame(int scene, int hour);
  int BeginOuting(int scene, int hour, int points);
  void OnDestroy() override;
  // Reads "savedata.dat" once: the save, or why there is none to resume.
  SavedOuting ReadSave() const;
  int SaveGame();
  // Starts an outing from a save ReadSave gave; 0, with nothing started, when it holds none.
  int LoadGame(const SavedOuting& save, int scene, int hour);

  // ---- Play loop (play_loop.cpp) ----
  void OnTimer(uint32_t id) override;

  // ---- Pen (touch.cpp) ----
  void OnLButtonDown(uint32_t flags, platform::Point point) override;
  void OnLButtonUp(uint32_t flags, platform::Point point) override;
  void OnMouseMove(uint32_t flags, platform::Point point) override;
  void NewCast();

  // ---- In-game menu and options overlay (in_game_menu.cpp) ----
  void OpenMenu();
  // The desktop's Esc during an outing: a tap on the menu tab, or on the
  // close button of whatever the menu shows.
  void OnMenuKey();
  void OnMenuTap(int x, int y);
  _KQBMP* Suspend();
  int Resume();
  int EndOuting();

  // ---- Drawing (rod_and_line.cpp, numbers.cpp, time_of_day.cpp) ----
  platform::Point DrawRod(_KQBMP& dest, platform::Point base, int bend, float curve, int length, int draw, int whip);
  platform::Point DrawNumber(uint32_t value, _KQBMP& dest, int x, int y, int bottomRight);
  // Darkens the frame drawn so far to the hour of `clock`, so that what a tick
  // draws after it (the chemical light, the gauge, the numbers, the menu tab,
  // the clock) stays bright at night.
  void ApplyLighting(uint32_t clock);
  void DrawClockFace(uint32_t clock);

  // ---- What the window holds, for the tests and tools that drive it ----
  std::wstring FilePath(const wchar_t* name) const;
  const Outing& Rules() const { return m_outing; }
  // A situation to play from is set up through the outing's own door.
  Outing& Rules() { return m_outing; }
  OutingPictures& Pictures() { return *this; }
  int32_t MenuState() const { return m_menuState; }
  bool Suspended() const { return m_suspended != 0; }
  int32_t NetPage() const { return m_netPage; }
  int32_t NetCount() const { return m_netCount; }

 private:
  // Tells the platform whether leaving now would lose catches, when that changes.
  void SetUnsaved(bool unsaved);
  void PlaySoundFile(const wchar_t* name);
  void PlayCues(const TickOutcome& out);
  void Present(_KQBMP& frame);
  // Draws a sprite standing on the angler's spot (scene column 300, bottom row 320).
  void DrawOnAnglerSpot(_KQBMP& sprite);
  // What a tick draws, in the order it is drawn (play_loop.cpp, rod_and_line.cpp, results.cpp).
  void DrawAngler(const AnglerPicture& angler);
  void DrawCastAnimation(int step);
  void DrawRodRaising(int step);
  void DrawRodInFight(const AnglerPicture& angler);
  void DrawUnderwaterWindow(const TickOutcome& out);
  void TensionGauge();
  void DrawResultScreen(const ResultPicture& result);
  // The in-game menu's panels and taps, by what they hit (in_game_menu.cpp).
  void DrawMenu();
  void DrawPanelAt(int left);
  void DrawBaitPanel();
  void DrawFloatPanel();
  void CloseMenu();
  void QuitOuting();
  void OnMainPanelTap(int x, int y);
  void OnBaitPanelTap(int x, int y);
  void OnFloatPanelTap(int x, int y);
  // The keep-net panel (keep_net_panel.cpp).
  void ShowKeepNet();
  // True when it closed the keep net: the menu shows again.
  bool OnKeepNetTap(int x, int y);
  // Draws the keep-net screen onto m_saved with the strip seen from sourceX, and presents it.
  void DrawKeepNetWindow(int sourceX);
  // Makes m_netStrip hold the cells of the catches from index `first` on, as many as it can take.
  void BuildNetStrip(int first);
  // Loading helpers (loading.cpp).
  void LoadImages(int scene);
  void CutStrip(const std::wstring& path, uint16_t key, _KQBMP* pieces, int count);

  FrameServices& m_frame;
  std::wstring m_dir;
  CKQBitmapProc m_bmpProc;
  Outing m_outing;
  int32_t m_menuState = kMenuClosed;
  int32_t m_suspended = 0;
  bool m_unsaved = false;  // a catch landed since the outing began or was last saved
  int32_t m_gaugeBlink = 0;
  int32_t m_netCount = 0;
  int32_t m_netPage = 0;
  int32_t m_netStripFirst = 0;  // catch shown in the strip's first cell
};
