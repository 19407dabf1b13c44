// Beginning an outing: the window, the loading screen and every picture of
// the outing, loaded once so that no tick touches the file system.
#include <string>

#include "play/game_wnd.h"
#include "platform/system.h"
#include "platform/window.h"
#include "shell/frame_services.h"

namespace {

// Sets up everything an outing needs before its first tick and gives the pictures back when the
// window is destroyed. BeginOuting creates the window and the palette, shows a loading picture,
// has LoadImages fill the inherited picture records, and then readies the cast, the timer and the
// rules. LoadImages reads single pictures directly and passes pictures stored side by side to
// CutStrip. OnDestroy must mirror these loads: a record added to LoadImages also needs its line
// there, unless it is meant to outlive the window.
constexpr uint16_t kKey31 = 31;
constexpr uint16_t kKeyNearWhite = 0xFFDF;
constexpr uint16_t kKeyWhite = 0xFFFF;
constexpr uint8_t kBlankFlags = 6;

// No zero padding: 7 gives "7". Names with a fixed zero, such as "swbg07.shk", carry it in the
// literal.
std::wstring Digits(int a) { return std::to_wstring(a); }

}  // namespace

// The order matters: the palette is in place before the first picture is loaded, and the timer
// starts only after LoadImages has filled the records that ticks draw from.
int CGameWnd::BeginOuting(int scene, int hour, int points) {
  // A player watching the float touches nothing for minutes.
  platform::KeepScreenOn(true);
  platform::Window* frame = platform::GetMainWnd();
  if (frame != nullptr) CreateChild(*frame, L"", frame->ClientRect(), 0, true);
  CKQLib* lib = m_frame.GetDisplay();

  CKQBitmapProc::CreateBlankBitmap(&m_back, 240, 320, 16, kBlankFlags);
  CKQBitmapProc::FillBitmap(&m_back, 0, 0, 240, 320, 0xFFFF);
  if (lib != nullptr) {
    // Loading a palette file does not release the one it replaces: the front
    // end's, which nobody else holds.
    _KQPALETTE* previous = lib->GetCurPalette();
    // The old palette is released only if the load succeeded and the current pointer really
    // changed; otherwise the display would be left using a released palette.
    if (lib->SetPalette(FilePath(L"palette.shp").c_str()) != 0 && lib->GetCurPalette() != previous) {
      KQReleasePalette(previous);
    }
  }

  _KQBMP loading;
  CKQBitmapProc::LoadBitmapW(FilePath(L"loading.shk").c_str(), &loading, 0, 0);
  Present(loading);
  // The loading picture is a local record that OnDestroy cannot reach, so it is cleared here, as
  // soon as it has been presented.
  CKQBitmapProc::ClearBitmap(&loading);

  LoadImages(scene);
  NewCast();

  SetTimer(kPlayTimerId, kPlayTimerPeriodMs);
  m_menuState = kMenuClosed;
  // Comes after NewCast because the rules expect the first cast to be set up before the outing
  // begins.
  m_outing.Begin(hour, static_cast<uint32_t>(points));
  return 1;
}

void CGameWnd::LoadImages(int scene) {
  auto load = [this](const std::wstring& name, _KQBMP& bmp, int useKey, uint16_t key) {
    CKQBitmapProc::LoadBitmapW((m_dir + name).c_str(), &bmp, useKey, key);
  };

  // The labels are read last species first, as the pack was always read.
  for (int species = kSpeciesCount - 1; species >= 0; --species) load(kSpecies[species].label, m_labelSpecies[species], 1, kKey31);
  CutStrip(FilePath(L"number.shk"), kKeyNearWhite, m_digit, 10);
  CutStrip(FilePath(L"time.shk"), kKeyNearWhite, m_clockFace, 12);
  for (int species = 0; species < kSpeciesCount; ++species) {
    for (int frame = 0; frame < kSwimFrames; ++frame) {
      CutStrip(FilePath(kSpecies[species].swimStrips[frame]), kKeyWhite, m_fishPic[species][frame], kSizeClassCount);
    }
  }
  for (int i = 0; i < 8; ++i) {
    // The scene number comes first, then the frame: scene 2, frame 5 is "bg25.shj".
    CKQBitmapProc::LoadJPEG((m_dir + L"bg" + Digits(scene) + Digits(i) + L".shj").c_str(), &m_scene[i]);
    load(L"swbg0" + Digits(i) + L".shk", m_underwater[i], 0, 0);
  }
  load(L"jji.shk", m_floatClose, 1, kKeyWhite);
  // One counter walks the 4 by 3 table row by row: i = 7 loads "player21.shk" into m_player[2][1].
  for (int i = 0; i < 12; ++i) load(L"player" + Digits(i / 3) + Digits(i % 3) + L".shk", m_player[i / 3][i % 3], 1, kKey31);
  for (int i = 0; i < 8; ++i) load(L"throw" + Digits(i) + L".shk", m_throw[i], 1, kKey31);
  for (int i = 0; i < 3; ++i) load(L"getfish" + Digits(i) + L".shk", m_getFish[i], 1, kKey31);
  for (int i = 0; i < 8; ++i) load(L"down" + Digits(i) + L".shk", m_down[i], 1, kKey31);
  load(L"success.shk", m_success, 1, kKeyWhite);
  load(L"fail.shk", m_fail, 1, kKeyWhite);
  load(L"frame.shk", m_gaugeFrame, 1, kKeyWhite);
  load(L"graph.shk", m_gaugeBar, 1, kKeyWhite);
  load(L"choice.shk", m_choice, 0, 0);
  load(L"menu.shk", m_menuTab, 1, kKey31);
  // Not read from a file: this is the full-screen buffer in which the keep-net screen is composed.
  CKQBitmapProc::CreateBlankBitmap(&m_saved, 240, 320, 16, kBlankFlags);
  for (int i = 0; i < kBaitCount; ++i) {
    load(L"bait" + Digits(i) + L"0.shk", m_baitIcon[i][0], 1, kKey31);
    load(L"bait" + Digits(i) + L"1.shk", m_baitIcon[i][1], 1, kKey31);
  }
  for (int i = 0; i < kFloatCount; ++i) {
    load(L"float" + Digits(i) + L"0.shk", m_floatIcon[i][0], 1, kKey31);
    load(L"float" + Digits(i) + L"1.shk", m_floatIcon[i][1], 1, kKey31);
  }
  load(L"naksidae.shk", m_rod, 1, kKey31);
  load(L"cammy.shk", m_chemLight, 1, kKeyWhite);
  load(L"bgbait.shk", m_bgBait, 1, kKey31);
  load(L"bgfloat.shk", m_bgFloat, 1, kKey31);
  load(L"tbait.shk", m_titleBait, 0, 0);
  load(L"tfloat.shk", m_titleFloat, 0, 0);
  load(L"tsave.shk", m_titleSave, 0, 0);
  load(L"shownet.shk", m_titleNet, 0, 0);
}

// Strips hold equal pictures side by side; each becomes its own 8-bit record so
// that a tick blits whole bitmaps only.
void CGameWnd::CutStrip(const std::wstring& path, uint16_t key, _KQBMP* pieces, int count) {
  _KQBMP strip;
  CKQBitmapProc::LoadBitmapW(path.c_str(), &strip, 1, key);
  // Whole-number division: a strip 83 pixels wide cut into 10 gives pieces of 8, and the last 3
  // columns are left out.
  const uint32_t width = strip.dwWidth / static_cast<uint32_t>(count);
  const uint32_t height = strip.dwHeight;
  for (int j = 0; j < count; ++j) {
    CKQBitmapProc::CreateBlankBitmap(&pieces[j], width, height, 8, kBlankFlags);
    // Piece j starts at column j * width, so with pieces 8 wide the fourth is copied from column
    // 24.
    CKQBitmapProc::Blit(&pieces[j], 0, 0, &strip, static_cast<int>(j * width), 0, static_cast<int>(width),
                        static_cast<int>(height), 0, 0);
  }
  CKQBitmapProc::ClearBitmap(&strip);
}

void CGameWnd::OnDestroy() {
  platform::Window::OnDestroy();
  // The species labels and the keep-net strip stay until the next outing reloads them.
  auto clear = [](_KQBMP* records, int count) {
    // Two- and three-dimensional tables are passed by their first element and cleared as one flat
    // run, so each count must equal the product of the dimensions declared in OutingPictures, as
    // 12 does for m_player[4][3].
    for (int i = 0; i < count; ++i) CKQBitmapProc::ClearBitmap(&records[i]);
  };
  clear(&m_back, 1);
  clear(m_scene, 8);
  clear(m_underwater, 8);
  clear(&m_player[0][0], 12);
  clear(&m_success, 1);
  clear(&m_fail, 1);
  clear(&m_gaugeFrame, 1);
  clear(&m_gaugeBar, 1);
  clear(m_digit, 10);
  clear(&m_choice, 1);
  clear(&m_menuTab, 1);
  clear(&m_saved, 1);
  clear(&m_baitIcon[0][0], 2 * kBaitCount);
  clear(&m_floatIcon[0][0], 2 * kFloatCount);
  clear(m_throw, 8);
  clear(m_down, 8);
  clear(m_getFish, 3);
  clear(&m_fishPic[0][0][0], kSpeciesCount * kSwimFrames * kSizeClassCount);
  clear(m_clockFace, 12);
  clear(&m_bgBait, 1);
  clear(&m_bgFloat, 1);
  clear(&m_titleBait, 1);
  clear(&m_titleFloat, 1);
  clear(&m_titleSave, 1);
  clear(&m_titleNet, 1);
  clear(&m_chemLight, 1);
  clear(&m_floatClose, 1);
  clear(&m_rod, 1);
}
