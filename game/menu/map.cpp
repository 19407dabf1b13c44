// The map on which an outing is chosen: four fishing spots, four times of day,
// the start button and the back button, over animated water.
#include "menu/menu_wnd.h"

#include "menu/map_layout.h"
#include "platform/system.h"
#include "shell/frame_services.h"
#include "shell/sprite_drawing.h"

namespace {

using namespace map_layout;

// The start button's cut-out within the panel pictures; the same rectangle serves the pressed and
// the released look.
constexpr platform::Rect kStartSource{0, 50, 29, 77};
// The panel is drawn at 133, 240 and the cut-out begins 50 rows down in it, so 240 + 50 = 290 lays
// the button exactly over its place in the panel.
constexpr platform::Point kStartAt{133, 290};

// Indexes into m_waveFrame and m_waveDir, which keep one state per water region.
constexpr int kUpperWater = 0;
constexpr int kLowerWater = 1;

// A spot outside 1 to 4 gives scene 0 instead of reading past the table.
int SceneForSpot(int spot) { return spot >= 1 && spot <= 4 ? kSpots[spot - 1].scene : 0; }

}  // namespace

// The palette has to be set first, because the copies to 16 bits go through the palette that is
// current at that moment.
int CMenuWnd::LoadMapImages(MapVariant variant) {
  m_pLib->ReleaseCurPalette();
  m_pLib->SetPalette(FilePath(L"map.shp").c_str());

  // Pictures that still hold pixels are kept, so a repeated call reads no file twice.
  auto loadCopy = [&](_KQBMP* bmp, const wchar_t* name, int keyFlag, uint16_t key) {
    if (!HoldsPixels(*bmp)) LoadAs16BitCopy(bmp, name, keyFlag, key);
  };
  loadCopy(&m_mapBase, L"msa01.shk", 0, 0);
  loadCopy(&m_water2, L"msa02.shk", 0, 0);
  loadCopy(&m_water3, L"msa03.shk", 0, 0);
  // Only the heading of the requested variant is loaded, and the pointer remembers which one needs
  // the brightness step below.
  _KQBMP* heading = &m_mapHeadNew;
  if (variant == MapVariant::kNewOuting) {
    loadCopy(&m_mapHeadNew, L"snwg.shk", 1, 0x001F);
  } else {
    loadCopy(&m_mapHeadLoad, L"sldg.shk", 1, 0x001F);
    heading = &m_mapHeadLoad;
  }
  loadCopy(&m_mark, L"mark.shk", 1, 0x0000);
  loadCopy(&m_panelUp, L"mwcu.shk", 1, 0x001F);
  loadCopy(&m_panelDown, L"mwcd.shk", 1, 0x001F);
  if (!HoldsPixels(m_backUp)) LoadPlain(&m_backUp, L"mbtnmu.shk", 1, 0x001F);
  if (!HoldsPixels(m_backDown)) LoadPlain(&m_backDown, L"mbtnmd.shk", 1, 0x001F);

  // The brightness goes on the map, both water pictures and the heading; the marks, the panels and
  // the back buttons keep the look of their files.
  AdjustBrightness(&m_mapBase, 0, 0);
  AdjustBrightness(&m_water2, 0, 0);
  AdjustBrightness(&m_water3, 0, 0);
  AdjustBrightness(heading, 0, 0);
  return 1;
}

// One tick of the map. While the start button's countdown runs, the map stands still, because
// redrawing it here would paint over the pressed button.
void CMenuWnd::MapTick() {
  if (m_goStep != 0) {
    StartButtonStep();
    return;
  }

  DrawAt(m_pBack, 0, 0, &m_mapBase);
  // At 90 ms a tick the upper water moves every 270 ms and the lower every 900 ms. Both also move
  // on tick 0.
  if (m_tick % 3 == 0) AdvanceWave(kUpperWater);
  if (m_tick % 10 == 0) AdvanceWave(kLowerWater);
  // Frame 0 has no picture of its own: the base map just drawn already shows it.
  _KQBMP* const waterFrames[3] = {nullptr, &m_water2, &m_water3};
  // The widths and heights reach past the screen on purpose: clipping ends both
  // regions at the screen's edges.
  if (_KQBMP* upper = waterFrames[m_waveFrame[kUpperWater]]) {
    // From x 14 a width of 242 would end at 256, beyond the 240 columns of the screen.
    CKQBitmapProc::Blit(m_pBack, 14, 28, upper, 14, 28, 242, 179, 0, 0);
  }
  if (_KQBMP* lower = waterFrames[m_waveFrame[kLowerWater]]) {
    // Drawn second, so from row 173 down to row 206, where the upper region ends, the lower
    // region's picture wins.
    CKQBitmapProc::Blit(m_pBack, 3, 173, lower, 3, 173, 241, 321, 0, 0);
  }
  DrawMapOverlay();
  Present();
  m_tick += 1;
  if (m_tick > 0x0FFFFFFF) m_tick = 0;
}

// Each region's frame runs 0, 1, 2, 1, 0, 1, 2, ...
void CMenuWnd::AdvanceWave(int region) {
  // The direction turns in the same step that leaves an end, so frames 0 and 2 are not held twice.
  // A full cycle takes four steps, which is 12 ticks for the upper water.
  int32_t& frame = m_waveFrame[region];
  int32_t& falling = m_waveDir[region];
  if (falling == 0) {
    if (frame < 2) {
      frame += 1;
    } else {
      frame = 1;
      falling = 1;
    }
  } else {
    if (frame > 0) {
      frame -= 1;
    } else {
      frame = 1;
      falling = 0;
    }
  }
}

void CMenuWnd::DrawMapOverlay() {
  // The three spots not chosen are marked steadily; the chosen one is left to the blinking below.
  for (int spot = 1; spot <= 4; ++spot) {
    if (spot != m_spot) DrawKeyedAt(m_pBack, kSpots[spot - 1].marker.x, kSpots[spot - 1].marker.y, &m_mark, 0x001F);
  }

  // Zero means that a new gap is due. It has to be replaced before the modulo below, which would
  // otherwise divide by zero. A non-negative random number gives 71 to 130, which fits the
  // uint8_t.
  if (m_ambientGap == 0) m_ambientGap = static_cast<uint8_t>(71 + platform::Random() % 60);
  // Not on the first tick: the transition's own sound is still playing and a
  // sound started now would cut it off; the first ambience comes a gap later.
  if (m_tick != 0 && m_tick % m_ambientGap == 0) {
    static const wchar_t* const kAmbience[3] = {L"sbk1.shw", L"sbk2.shw", L"sbk3.shw"};
    PlayEffectFile(kAmbience[platform::Random() % 3]);
    m_ambientGap = 0;
  }

  // The mark changes every 5 ticks, so it shows for 450 ms and is hidden for 450 ms.
  if (m_tick % 5 == 0) m_markBlink = m_markBlink != 0 ? 0 : 1;
  if (m_markBlink != 0 && m_spot >= 1 && m_spot <= 4) {
    DrawKeyedAt(m_pBack, kSpots[m_spot - 1].marker.x, kSpots[m_spot - 1].marker.y, &m_mark, 0x001F);
  }

  // The released panel goes down first, then the chosen time's pressed piece over it; the other
  // order would hide the choice.
  DrawKeyedAt(m_pBack, 133, 240, &m_panelUp, 0x001F);
  if (m_timeSlot >= 1 && m_timeSlot <= 4) {
    const TimeSlot& slot = kSlots[m_timeSlot - 1];
    CKQBitmapProc::Blit(m_pBack, slot.pressedAt.x, slot.pressedAt.y, &m_panelDown, slot.pressedSource.left,
                        slot.pressedSource.top, slot.pressedSource.Width(), slot.pressedSource.Height(), 1, 0x001F);
  }
  DrawKeyedAt(m_pBack, 2, 268, &m_backUp, 0x001F);
  DrawKeyedAt(m_pBack, 5, 5, m_screen == SCREEN_MAP_NEW ? &m_mapHeadNew : &m_mapHeadLoad, 0x001F);
}

// The time slots exclude the start button, but the spots and the back button are tested on their
// own. The back button comes last, so its transition cancels a start set by the same tap.
void CMenuWnd::OnMapTap(int x, int y) {
  int slotHit = 0;
  for (int slot = 1; slot <= 4; ++slot) {
    if (kSlots[slot - 1].area.Contains(x, y)) {
      slotHit = slot;
      break;
    }
  }
  if (slotHit != 0) {
    m_timeSlot = static_cast<uint8_t>(slotHit);
    PlayEffectFile(L"sts.shw");
  } else if (kStartButton.Contains(x, y)) {
    // This only arms the countdown that MapTick runs. A second tap on the button sets it back to 1
    // and so begins it again.
    m_goStep = 1;
    PlayEffectFile(L"mncgen.shw");
  }

  for (int spot = 1; spot <= 4; ++spot) {
    if (kSpots[spot - 1].Area().Contains(x, y)) {
      m_spot = static_cast<uint8_t>(spot);
      PlayEffectFile(L"ssel.shw");
      break;
    }
  }

  if (kBackButton.Contains(x, y)) ReturnToMenuFromMap();
}

// Runs the whole transition within one call and leaves the main menu showing.
void CMenuWnd::ReturnToMenuFromMap() {
  PlayEffectFile(L"mncmap.shw");
  DrawKeyedAt(m_pBack, 2, 268, &m_backDown, 0x001F);
  Present();
  // Marks the window as being in transition until the menu is complete at the end.
  m_screen = SCREEN_BUSY;
  // A start pressed just before the back button must not start an outing on the next visit.
  m_goStep = 0;
  // The back buffer still holds the drawn map, so the break-up below can do without the map's
  // pictures.
  ReleaseMapImages();

  LoadTitleAndMenuImages();

  _KQBMP breakUp;
  _KQBMP formUp;
  CKQBitmapProc::CreateBlankBitmap(&breakUp, m_pBack->dwWidth, m_pBack->dwHeight, 16, 6);
  CKQBitmapProc::CreateBlankBitmap(&formUp, m_pBack->dwWidth, m_pBack->dwHeight, 16, 6);
  for (int level = 0; level <= 6; ++level) {
    // Copied afresh for each level, so that one mosaic is not laid upon another.
    DrawAt(&breakUp, 0, 0, m_pBack);
    CKQBitmapProc::MakeMosaic(&breakUp, static_cast<uint8_t>(level));
    PresentBitmap(&breakUp);
  }
  // Between the two loops the back buffer changes from the map to the menu, which the second loop
  // then forms.
  DrawMainMenuFrame();
  for (int level = 6; level >= 0; --level) {
    DrawAt(&formUp, 0, 0, m_pBack);
    CKQBitmapProc::MakeMosaic(&formUp, static_cast<uint8_t>(level));
    PresentBitmap(&formUp);
  }
  m_menuSel = -1;
  Present();
  CKQBitmapProc::ClearBitmap(&breakUp);
  CKQBitmapProc::ClearBitmap(&formUp);
  m_tick = 0;
  m_screen = SCREEN_MENU;
}

// Called once a tick while m_goStep is not 0. Step 1 draws the pressed button, the next three
// ticks count from 2 to 5, and the fifth tick starts the outing, so the button stays down for four
// periods, 360 ms.
void CMenuWnd::StartButtonStep() {
  if (m_goStep == 1) {
    CKQBitmapProc::Blit(m_pBack, kStartAt.x, kStartAt.y, &m_panelDown, kStartSource.left, kStartSource.top,
                        kStartSource.Width(), kStartSource.Height(), 1, 0x001F);
    Present();
    m_goStep = 2;
    return;
  }
  if (m_goStep < 5) {
    m_goStep += 1;
    return;
  }

  CKQBitmapProc::Blit(m_pBack, kStartAt.x, kStartAt.y, &m_panelUp, kStartSource.left, kStartSource.top,
                      kStartSource.Width(), kStartSource.Height(), 1, 0x001F);
  Present();
  m_goStep = 0;
  ReleaseMapImages();
  // Read before m_screen is overwritten, since the screen number is what tells a resumed outing
  // from a new one.
  const bool resume = m_screen == SCREEN_MAP_LOAD;
  m_screen = SCREEN_NONE;
  KillTimer(kMenuTimerId);
  MoveWindow(0, 0, 0, 0, false);

  const int scene = SceneForSpot(m_spot);
  // Slots 1 to 4 give the hours 6, 12, 18 and 24.
  const int hour = 6 * m_timeSlot;
  if (!resume) {
    m_frame.NewGame(scene, hour);
    return;
  }
  // Any result but 0 counts as a loaded outing.
  if (m_frame.LoadGame(scene, hour) != 0) return;
  // The save vanished or would not load: back to the menu rather than a hidden, stopped front end.
  ShowMainMenu();
  PlayEffectFile(L"warn.shw");
}

// Both headings are in the list although a visit loads one, and the check passes over records that
// hold nothing.
void CMenuWnd::ReleaseMapImages() {
  _KQBMP* const images[] = {&m_mapBase, &m_water2,    &m_water3,     &m_backDown,   &m_backUp,
                            &m_mark,    &m_panelDown, &m_panelUp,    &m_mapHeadNew, &m_mapHeadLoad};
  for (_KQBMP* image : images) {
    if (HoldsPixels(*image)) CKQBitmapProc::ClearBitmap(image);
  }
}
