// The game window: one outing at one fishing spot, from the first cast until
// the player leaves through the in-game menu. The object lives as long as the
// frame; its window is created anew for every outing.
#pragma once

#include <cstdint>
#include <string>

#include "kqlib.h"
#include "platform/window.h"
#include "shell/frame_services.h"

struct SavedOuting;

// Play states. Every state but Idle is a single bit, so sets of states are masks.
constexpr int32_t kStateIdle = 0;       // rod held, nothing cast
constexpr int32_t kStateCharging = 1;   // pen down, cast power grows
constexpr int32_t kStateWaiting = 2;    // float in the water, no fish yet
constexpr int32_t kStateBiting = 4;     // a fish is at the bait, the player may strike
constexpr int32_t kStateHooked = 8;     // a fish is on and is being played
constexpr int32_t kStateCaught = 16;    // result screen of a catch
constexpr int32_t kStateLost = 32;      // result screen after the line broke
constexpr int32_t kStateCasting = 64;   // cast animation
constexpr int32_t kStateLanding = 128;  // landing animation
constexpr int32_t kStatesInWater = kStateWaiting | kStateBiting | kStateHooked;

// In-game menu states (m_menuState).
constexpr int32_t kMenuClosed = 0;
constexpr int32_t kMenuMain = 1;
constexpr int32_t kMenuBait = 2;
constexpr int32_t kMenuFloat = 4;
constexpr int32_t kMenuKeepNet = 8;

constexpr uint32_t kPlayTimerId = 99;
constexpr uint32_t kPlayTimerPeriodMs = 50;
constexpr uint32_t kClockUnitsPerHour = 24000;
constexpr uint32_t kClockUnitsPerDay = 24 * kClockUnitsPerHour;
constexpr int32_t kPullNone = 500;  // pull code with the pen up

// The three species; any other number has no picture, label or points.
constexpr int32_t kSpeciesCount = 3;
constexpr bool IsKnownSpecies(int32_t species) { return species >= 0 && species < kSpeciesCount; }
// The lengths a stored catch may have; any other comes from a damaged file.
constexpr bool IsPossibleLength(int32_t length) { return length >= 1 && length <= 999; }

// The fish of the current cast; always written whole.
struct FishRecord {
  int32_t species;    // 0, 1 or 2
  int32_t length;
  int32_t power;
  int32_t stamina;
  int32_t counter;    // Waiting: ticks to the bite; Biting: ticks into the bite (-1 missed); Hooked: ticks without reeling
  int32_t dir;        // swimming direction as a keypad digit, 5 still
  int32_t moveTimer;  // ticks left in the current swimming move
  int32_t flip;       // 1: a bite lifts the float instead of pulling it down
  int32_t x;          // float, scene column
  int32_t y;          // float, screen row
  int32_t active;     // 1 while the fish still fights
};

// One catch in the keep net; the list is kept in catching order.
struct KeepNetNode {
  int32_t species;
  int32_t length;
  KeepNetNode* next;
};

class CGameWnd : public platform::Window {
 public:
  explicit CGameWnd(FrameServices& frame);
  ~CGameWnd() override;

  // ---- Outing (game_wnd.cpp, loading.cpp) ----
  int StartGame(int scene, int hour);
  int BeginOuting(int scene, int hour, int points);
  void OnDestroy() override;
  void AddToKeepNet(int length, int species);
  int SizeClass(int length);
  int RandomRange(int low, int high);

  // ---- Play loop (play_loop.cpp) ----
  void OnTimer(uint32_t id) override;

  // ---- Rod, line and fight (rod_and_line.cpp, numbers.cpp) ----
  int UpdateLine();
  platform::Point DrawRod(_KQBMP& dest, platform::Point base, int bend, float curve, int length, int draw, int whip);
  platform::Point DrawNumber(uint32_t value, _KQBMP& dest, int x, int y, int bottomRight);

  // ---- Touch (touch.cpp) ----
  void OnLButtonDown(uint32_t flags, platform::Point point) override;
  void OnLButtonUp(uint32_t flags, platform::Point point) override;
  void OnMouseMove(uint32_t flags, platform::Point point) override;
  int GetPullCode();
  void NewCast();

  // ---- Fish (fish.cpp) ----
  FishRecord MakeFish(int bait, int aimX, int aimY);
  void MoveFish();

  // ---- Landing and result screens (results.cpp) ----
  // One landing tick; true when it completed the catch (the tick then ends unpresented).
  bool LandingStep();
  // Draws and presents the Caught or Lost screen.
  void ResultScreenStep();
  // What a catch earns by species and length; nothing for an unknown species.
  static uint32_t CatchPoints(int species, int length);

  // ---- In-game menu and options overlay (in_game_menu.cpp) ----
  void OpenMenu();
  // The desktop's Esc during an outing: a tap on the menu tab, or on the
  // close button of whatever the menu shows.
  void OnMenuKey();
  void OnMenuTap(int x, int y);
  void DrawMenu();
  void DrawBaitPanel();
  void DrawFloatPanel();
  _KQBMP* Suspend();
  int Resume();
  int EndOuting();

  // ---- Keep net panel (keep_net_panel.cpp) ----
  void ShowKeepNet();
  void OnKeepNetTap(int x, int y);
  // Draws the keep-net screen onto m_saved with the strip seen from sourceX, and presents it.
  void DrawKeepNetWindow(int sourceX);
  // Makes m_netStrip hold the cells of the catches from index `first` on, as many as it can take.
  void BuildNetStrip(int first);

  // ---- Save file and keep net (save_file.cpp) ----
  // Reads "savedata.dat" once: the save, or why there is none to resume.
  SavedOuting ReadSave() const;
  int SaveGame();
  // Starts an outing from a save ReadSave gave; 0, with nothing started, when it holds none.
  int LoadGame(const SavedOuting& save, int scene, int hour);
  void FreeKeepNet();

  // ---- Time of day (time_of_day.cpp) ----
  // Darkens the frame drawn so far, so that what a tick draws after it (the
  // chemical light, the gauge, the numbers, the menu tab, the clock) stays
  // bright at night.
  void ApplyLighting();
  // A tick takes these three in this order: the face shows the hour the tick
  // began in, and the ambient sound's random draws come after all the others,
  // which keeps a replayed outing the same.
  void DrawClockFace();
  void AdvanceClock();
  void PlayAmbientSound();

  // ---- Shared helpers (game_wnd.cpp) ----
  std::wstring FilePath(const wchar_t* name) const;
  void PlaySoundFile(const wchar_t* name);
  void Present(_KQBMP& frame);
  // Draws a sprite standing on the angler's spot (scene column 300, bottom row 320).
  void DrawOnAnglerSpot(_KQBMP& sprite);

  // ---- State of the window, read and written by every concern above ----
  int32_t m_netCount = 0;
  _KQBMP m_labelSpecies[3];
  KeepNetNode* m_keepNet = nullptr;
  KeepNetNode* m_keepNetTail = nullptr;  // the newest catch, where the next one is added
  CKQSound m_sound;
  FrameServices& m_frame;
  std::wstring m_dir;
  CKQLib* m_lib = nullptr;
  CKQBitmapProc m_bmpProc;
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
  _KQBMP m_fishPic[3][3][5];
  _KQBMP m_success;
  _KQBMP m_fail;
  _KQBMP m_gaugeFrame;
  _KQBMP m_gaugeBar;
  _KQBMP m_choice;
  _KQBMP m_menuTab;
  _KQBMP m_baitIcon[4][2];
  _KQBMP m_floatIcon[2][2];
  _KQBMP m_titleBait;
  _KQBMP m_titleFloat;
  _KQBMP m_titleSave;
  _KQBMP m_titleNet;
  _KQBMP m_netStrip;
  _KQBMP m_bgBait;
  _KQBMP m_bgFloat;
  _KQBMP m_rod;
  platform::Point m_penDown;
  platform::Point m_penPos;
  int32_t m_penHeld = 0;
  int32_t m_menuState = 0;
  int32_t m_state = 0;
  FishRecord m_fish{};
  int32_t m_viewX = 0;
  float m_tension = 0.0f;
  int32_t m_gaugeBlink = 0;
  int32_t m_tick = 0;
  int32_t m_ambientTicks = 0;
  int32_t m_ambientNext = 0;
  int32_t m_bait = 0;
  int32_t m_castBait = 0;  // the bait paid for at the last cast: its fish are drawn with it
  int32_t m_float = 0;
  uint32_t m_clock = 0;
  uint32_t m_points = 0;
  int32_t m_netPage = 0;
  int32_t m_netStripFirst = 0;  // catch shown in the strip's first cell
  int32_t m_animStep = 0;
  int32_t m_floatDip = 0;
  int32_t m_floatBob = 0;
  int32_t m_suspended = 0;

 private:
  // Steps of one play tick (play_loop.cpp).
  void ChargeAndLaunch();
  void CastAnimationStep();
  void UnderwaterWindow();
  void ReelSound(int direction);
  void TensionGauge();
  void BreakLandingAndReelTests(uint32_t lineLength);
  // The in-game menu's taps, by what they hit (in_game_menu.cpp).
  void CloseMenu();
  void QuitOuting();
  void OnMainPanelTap(int x, int y);
  void OnBaitPanelTap(int x, int y);
  void OnFloatPanelTap(int x, int y);
  // The fight step's parts, in the order UpdateLine takes them (rod_and_line.cpp).
  // The bite's states from the pull; true while a fish is hooked.
  bool UpdateBite(int strength);
  // The rod while the float waits or bites; false when this tick draws it as in a fight.
  bool DrawRodOverFloat(int strength);
  void DrawRodReadyToCast();
  // The pull's effect on the line's tension and on where the fish is.
  void UpdateTension(int direction, int strength, bool hooked);
  void DrawRodInFight(int direction, int strength);
  // Raising or lowering the rod while the float waits (rod_and_line.cpp).
  void DrawRodRaising(const wchar_t* sound);
  // Loading helpers (loading.cpp).
  void LoadImages(int scene);
  void CutStrip(const std::wstring& path, uint16_t key, _KQBMP* pieces, int count);
};
