/*
 * Runs the map as one of the window's screens: it forms the map out of the menu, animates it on
 * each tick and turns taps into a choice of spot and time. The choice goes into the shared
 * OutingChoice, which the window reads when an outing starts. Enter sets m_resume, and the
 * heading, the quit corner and the final request all depend on it. A tap on the start button only
 * sets m_goStep; later ticks count it up, release the pictures and return the request. For the
 * back button the window calls ReturnToMenuFromMap after Tap has returned.
 */
#include "menu/map_screen.h"

#include "menu/map_layout.h"
#include "platform/system.h"
#include "shell/sprite_drawing.h"

namespace {

using namespace map_layout;

constexpr platform::Rect kStartSource{0, 50, 29, 77};
constexpr platform::Point kStartAt{133, 290};

constexpr int kUpperWater = 0;
constexpr int kLowerWater = 1;

}  // namespace

// Expects the back buffer to show the screen being left, since the break-up is made from it.
void MapScreen::Enter(MenuRequest why) {
  // Has to be set before LoadMapImages, which picks the heading by it. Any request other than
  // kResumeMap opens the map for a new outing.
  m_resume = why == MenuRequest::kResumeMap;
  _KQBMP* const back = m_stage.Back();
  _KQBMP frame;
  CKQBitmapProc::CreateBlankBitmap(&frame, 240, 320, 16, 6);
  m_stage.PlayEffect(L"scmain.shw");
  // Loaded before the first loop, so that no file is read between breaking up and forming.
  LoadMapImages();
  // The menu breaks up into ever larger cells, and the map forms out of them.
  for (int level = 0; level <= 6; ++level) {
    // Each level starts from the unchanged picture; working on the previous level's result would
    // add one mosaic to another.
    DrawAt(&frame, 0, 0, back);
    CKQBitmapProc::MakeMosaic(&frame, static_cast<uint8_t>(level));
    m_stage.PresentBitmap(&frame);
  }
  for (int level = 6; level >= 0; --level) {
    // Only the base map is formed here; the marks, the panel and the heading appear with the first
    // tick.
    DrawAt(&frame, 0, 0, &m_mapBase);
    CKQBitmapProc::MakeMosaic(&frame, static_cast<uint8_t>(level));
    m_stage.PresentBitmap(&frame);
  }
  CKQBitmapProc::ClearBitmap(&frame);
  // Tick 0 moves both waters and holds back the ambience.
  m_tick = 0;
}

// Needs an open stage, because the display is used without a check for null. The palette is set
// before the copies, which are converted through it.
void MapScreen::LoadMapImages() {
  m_stage.Display()->ReleaseCurPalette();
  m_stage.Display()->SetPalette(m_stage.FilePath(L"map.shp").c_str());

  auto loadCopy = [&](_KQBMP* bmp, const wchar_t* name, int keyFlag, uint16_t key) {
    // A record that holds pixels is left alone, as loading into it would put a new picture over
    // one not yet released.
    if (!HoldsPixels(*bmp)) m_stage.LoadAs16BitCopy(bmp, name, keyFlag, key);
  };
  loadCopy(&m_mapBase, L"msa01.shk", 0, 0);
  loadCopy(&m_water2, L"msa02.shk", 0, 0);
  loadCopy(&m_water3, L"msa03.shk", 0, 0);
  _KQBMP* heading = &m_mapHeadNew;
  if (!m_resume) {
    loadCopy(&m_mapHeadNew, L"snwg.shk", 1, 0x001F);
  } else {
    loadCopy(&m_mapHeadLoad, L"sldg.shk", 1, 0x001F);
    heading = &m_mapHeadLoad;
  }
  loadCopy(&m_mark, L"mark.shk", 1, 0x0000);
  loadCopy(&m_panelUp, L"mwcu.shk", 1, 0x001F);
  loadCopy(&m_panelDown, L"mwcd.shk", 1, 0x001F);
  // The back buttons are loaded directly and keep their file's depth, unlike the pictures above.
  if (!HoldsPixels(m_backUp)) m_stage.LoadPlain(&m_backUp, L"mbtnmu.shk", 1, 0x001F);
  if (!HoldsPixels(m_backDown)) m_stage.LoadPlain(&m_backDown, L"mbtnmd.shk", 1, 0x001F);

  m_stage.AdjustBrightness(&m_mapBase, 0, 0);
  m_stage.AdjustBrightness(&m_water2, 0, 0);
  m_stage.AdjustBrightness(&m_water3, 0, 0);
  m_stage.AdjustBrightness(heading, 0, 0);
}

// Asks for something other than kStay only when the start button's countdown ends. During the
// countdown nothing else is drawn, so the pressed button stays visible.
MenuRequest MapScreen::Tick() {
  if (m_goStep != 0) return StartButtonStep();

  DrawAt(m_stage.Back(), 0, 0, &m_mapBase);
  if (m_tick % 3 == 0) AdvanceWave(kUpperWater);
  if (m_tick % 10 == 0) AdvanceWave(kLowerWater);
  // A null entry stands for frame 0, where the base map alone is the water.
  _KQBMP* const waterFrames[3] = {nullptr, &m_water2, &m_water3};
  // The widths and heights reach past the screen on purpose: clipping ends both
  // regions at the screen's edges.
  if (_KQBMP* upper = waterFrames[m_waveFrame[kUpperWater]]) {
    // Clipping leaves columns 14 to 239; the rows run from 28 to 206.
    CKQBitmapProc::Blit(m_stage.Back(), 14, 28, upper, 14, 28, 242, 179, 0, 0);
  }
  if (_KQBMP* lower = waterFrames[m_waveFrame[kLowerWater]]) {
    // 173 + 321 = 494 passes the screen's last row, 319, so this region reaches the bottom edge.
    // It covers the upper one where they overlap.
    CKQBitmapProc::Blit(m_stage.Back(), 3, 173, lower, 3, 173, 241, 321, 0, 0);
  }
  DrawMapOverlay();
  m_stage.Present();
  m_tick += 1;
  // Back to 0 long before the signed counter could overflow.
  if (m_tick > 0x0FFFFFFF) m_tick = 0;
  return MenuRequest::kStay;
}

// Each region's frame runs 0, 1, 2, 1, 0, 1, 2, ...
void MapScreen::AdvanceWave(int region) {
  // Starting at 0 and rising, the steps give 1, 2, then 1 with the direction turned, then 0, then
  // 1 with it turned back. The frame thus stays within 0 to 2, as the picture table in Tick
  // requires.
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

// Draws over the water in the back buffer, so it has to come after both regions and before
// Present.
void MapScreen::DrawMapOverlay() {
  _KQBMP* const back = m_stage.Back();
  auto drawMark = [&](int spot) {
    DrawKeyedAt(back, kSpots[spot - 1].marker.x, kSpots[spot - 1].marker.y, &m_mark, 0x001F);
  };
  for (int spot = 1; spot <= 4; ++spot) {
    if (spot != m_outingChoice.m_spot) drawMark(spot);
  }

  // A gap of 0 asks for a new one and must not reach the modulo below.
  if (m_ambientGap == 0) m_ambientGap = static_cast<uint8_t>(71 + platform::Random() % 60);
  // Not on the first tick: the transition's own sound is still playing and a
  // sound started now would cut it off; the first ambience comes a gap later.
  if (m_tick != 0 && m_tick % m_ambientGap == 0) {
    static const wchar_t* const kAmbience[3] = {L"sbk1.shw", L"sbk2.shw", L"sbk3.shw"};
    m_stage.PlayEffect(kAmbience[platform::Random() % 3]);
    m_ambientGap = 0;
  }

  if (m_tick % 5 == 0) m_markBlink = m_markBlink != 0 ? 0 : 1;
  // The range check keeps drawMark from indexing outside the four spots.
  if (m_markBlink != 0 && m_outingChoice.m_spot >= 1 && m_outingChoice.m_spot <= 4) {
    drawMark(m_outingChoice.m_spot);
  }

  DrawKeyedAt(back, 133, 240, &m_panelUp, 0x001F);
  if (m_outingChoice.m_timeSlot >= 1 && m_outingChoice.m_timeSlot <= 4) {
    const TimeSlot& slot = kSlots[m_outingChoice.m_timeSlot - 1];
    CKQBitmapProc::Blit(back, slot.pressedAt.x, slot.pressedAt.y, &m_panelDown, slot.pressedSource.left,
                        slot.pressedSource.top, slot.pressedSource.Width(), slot.pressedSource.Height(), 1, 0x001F);
  }
  DrawKeyedAt(back, 2, 268, &m_backUp, 0x001F);
  DrawKeyedAt(back, 5, 5, m_resume ? &m_mapHeadLoad : &m_mapHeadNew, 0x001F);
}

MenuRequest MapScreen::Tap(platform::Point at) {
  // The top-left corner of the new-outing map quits the program.
  if (!m_resume && kQuitCorner.Contains(at.x, at.y)) return MenuRequest::kQuit;
  return OnMapTap(at.x, at.y);
}

// Slot and start button exclude each other, while a spot is looked for in either case. Choices
// made during the countdown still count, because the window reads them after it ends.
MenuRequest MapScreen::OnMapTap(int x, int y) {
  int slotHit = 0;
  for (int slot = 1; slot <= 4; ++slot) {
    if (kSlots[slot - 1].area.Contains(x, y)) {
      slotHit = slot;
      break;
    }
  }
  if (slotHit != 0) {
    m_outingChoice.m_timeSlot = static_cast<uint8_t>(slotHit);
    m_stage.PlayEffect(L"sts.shw");
  } else if (kStartButton.Contains(x, y)) {
    m_goStep = 1;
    m_stage.PlayEffect(L"mncgen.shw");
  }

  for (int spot = 1; spot <= 4; ++spot) {
    if (kSpots[spot - 1].Area().Contains(x, y)) {
      m_outingChoice.m_spot = static_cast<uint8_t>(spot);
      m_stage.PlayEffect(L"ssel.shw");
      break;
    }
  }

  // Only the request is returned; the transition waits until the window has blocked further ticks
  // and taps.
  return kBackButton.Contains(x, y) ? MenuRequest::kMainMenuFromMap : MenuRequest::kStay;
}

// Called by the window in its busy state. It draws the menu completely, so the title screen can
// take over a finished picture.
void MapScreen::ReturnToMenuFromMap() {
  m_stage.PlayEffect(L"mncmap.shw");
  DrawKeyedAt(m_stage.Back(), 2, 268, &m_backDown, 0x001F);
  m_stage.Present();
  // A start pressed just before the back button must not start an outing on the next visit.
  m_goStep = 0;
  // The pressed back button is already in the back buffer, and the break-up reads that buffer
  // instead of the released pictures.
  ReleaseMapImages();

  m_pictures.LoadTitleAndMenuImages();

  _KQBMP breakUp;
  _KQBMP formUp;
  CKQBitmapProc::CreateBlankBitmap(&breakUp, m_stage.Back()->dwWidth, m_stage.Back()->dwHeight, 16, 6);
  CKQBitmapProc::CreateBlankBitmap(&formUp, m_stage.Back()->dwWidth, m_stage.Back()->dwHeight, 16, 6);
  for (int level = 0; level <= 6; ++level) {
    DrawAt(&breakUp, 0, 0, m_stage.Back());
    CKQBitmapProc::MakeMosaic(&breakUp, static_cast<uint8_t>(level));
    m_stage.PresentBitmap(&breakUp);
  }
  // Redraws the back buffer as the menu; from here on the loop forms the new picture.
  m_pictures.DrawMainMenuFrame();
  for (int level = 6; level >= 0; --level) {
    DrawAt(&formUp, 0, 0, m_stage.Back());
    CKQBitmapProc::MakeMosaic(&formUp, static_cast<uint8_t>(level));
    m_stage.PresentBitmap(&formUp);
  }
  m_stage.Present();
  CKQBitmapProc::ClearBitmap(&breakUp);
  CKQBitmapProc::ClearBitmap(&formUp);
  m_tick = 0;
}

// Counts m_goStep from 1 to 5, one step a tick. The button is drawn pressed at 1 and released at
// 5, 360 ms later at 90 ms a tick.
MenuRequest MapScreen::StartButtonStep() {
  if (m_goStep == 1) {
    CKQBitmapProc::Blit(m_stage.Back(), kStartAt.x, kStartAt.y, &m_panelDown, kStartSource.left, kStartSource.top,
                        kStartSource.Width(), kStartSource.Height(), 1, 0x001F);
    m_stage.Present();
    m_goStep = 2;
    return MenuRequest::kStay;
  }
  if (m_goStep < 5) {
    m_goStep += 1;
    return MenuRequest::kStay;
  }

  CKQBitmapProc::Blit(m_stage.Back(), kStartAt.x, kStartAt.y, &m_panelUp, kStartSource.left, kStartSource.top,
                      kStartSource.Width(), kStartSource.Height(), 1, 0x001F);
  m_stage.Present();
  // Cleared so that the next visit starts with a moving map and not in the countdown.
  m_goStep = 0;
  ReleaseMapImages();
  return m_resume ? MenuRequest::kStartResumedOuting : MenuRequest::kStartNewOuting;
}

// Handles whichever heading was loaded, and empty records are skipped, so it may follow a partial
// load.
void MapScreen::ReleaseMapImages() {
  _KQBMP* const images[] = {&m_mapBase, &m_water2,    &m_water3,     &m_backDown,   &m_backUp,
                            &m_mark,    &m_panelDown, &m_panelUp,    &m_mapHeadNew, &m_mapHeadLoad};
  for (_KQBMP* image : images) {
    if (HoldsPixels(*image)) CKQBitmapProc::ClearBitmap(image);
  }
}
