/*
 * Opens the options panel by taps and timer ticks, then checks three results of a tap: the values
 * in g_settings, the trace of sounds, sleeps and device calls, and the pixels on the display. The
 * fixture launches the program before a test body runs, so a test changes g_settings directly and
 * lets the next tap act on it and redraw. The trace is cleared just before the step under test,
 * because the menu taps and earlier cases leave entries of their own. Closing goes through OK,
 * which writes Config.cfg and then needs further ticks to slide the panel away.
 */
#include "menu_fixture.h"
#include "platform/file.h"

namespace {

using Strings = std::vector<std::string>;

// Compared exactly with display pixels at brightness offset 0, which clears green bit 5, so that
// bit must be clear here: 0x1111 & 0x0020 is 0.
constexpr uint16_t kMenuColour = 0x1111;
// No pixel is compared with this one. It has to differ from the menu colour so that an entry left
// lit would be noticed.
constexpr uint16_t kLitColour = 0x2222;
constexpr uint16_t kKnobColour = 0xF800;
constexpr uint16_t kCheckColour = 0x07E0;

class OptionsTest : public FrontEndTest {
 protected:
  // The pictures must be on disk before the launch that ends this method. None is written for the
  // panel's own background, so the menu colour shows through wherever no knob or mark is drawn.
  void SetUp() override {
    FrontEndTest::SetUp();
    WriteImage("mmb01.shk", 240, 320, kMenuColour);
    WriteImage("mmb01p.shk", 240, 320, kLitColour);
    WriteImage("sldbx.shk", 4, 4, kKnobColour);
    WriteImage("ckbxar.shk", 4, 4, kCheckColour);
    LaunchToMainMenu();
  }

  // Two taps carry out entry 2 and fourteen ticks bring the panel to rest. Clearing the trace last
  // drops the sounds of those taps, so tests can compare Sounds() with the panel's own sounds.
  void OpenFromMenu() {
    ChooseEntry(2);
    Tick(14);
    ASSERT_TRUE(menu_->OptionsPanelShown());
    platform::headless::ClearTrace();
  }
  // Converts panel coordinates to screen coordinates for a panel at rest with its corner at (45,
  // 50): TapPanel(80, 207) taps the screen at (125, 257).
  void TapPanel(int px, int py) { Tap(45 + px, 50 + py); }
};

TEST_F(OptionsTest, PanelSlidesInOverFourteenTicksIgnoringTaps) {
  ChooseEntry(2);
  EXPECT_EQ(menu_->Screen(), SCREEN_OPTIONS);
  platform::headless::ClearTrace();
  // Thirteen ticks leave the panel one step short of rest. The tap after each one lands where OK
  // will be, so a tap that was not ignored would leave a sound in the trace.
  for (int tick = 0; tick < 13; ++tick) {
    Tick();
    TapPanel(100, 210);  // OK
    EXPECT_FALSE(menu_->OptionsPanelShown()) << tick;
  }
  EXPECT_TRUE(Sounds().empty());
  Tick();
  EXPECT_TRUE(menu_->OptionsPanelShown());
  // Standing still, the panel is drawn again only for a tap.
  platform::headless::ClearTrace();
  Tick(3);
  EXPECT_TRUE(platform::headless::TraceEvents("present").empty());
}

// A tap in panel coordinates and what it leaves behind, starting from the defaults: correction on,
// day and night off, level 5, offset 0, volume 5, speed 1.
struct TapCase {
  int px;
  int py;
  const char* sound;
  int32_t brightAdjust;
  int32_t dayNight;
  int16_t brightLevel;
  int16_t brightOffset;
  int16_t volume;
  int16_t timeSpeed;
};

// Pairs of taps probe opposite corners of a box, and near misses probe its edges. Brightness minus
// takes (24, 58) and (42, 77), while (23, 58) and (43, 60) miss it and give "mncgenb.shw". OK is
// left out because it would close the panel for the cases that follow.
TEST_F(OptionsTest, HitBoxesInTheirOrder) {
  OpenFromMenu();
  const TapCase cases[] = {
      {22, 34, "occhk.shw", 0, 0, 5, 0, 5, 1},   {42, 55, "occhk.shw", 0, 0, 5, 0, 5, 1},
      {23, 58, "mncgenb.shw", 1, 0, 5, 0, 5, 1}, {22, 185, "occhk.shw", 1, 1, 5, 0, 5, 1},
      {42, 206, "occhk.shw", 1, 1, 5, 0, 5, 1},  {24, 58, "ocsld.shw", 1, 0, 4, -20, 5, 1},
      {42, 77, "ocsld.shw", 1, 0, 4, -20, 5, 1}, {169, 58, "ocsld.shw", 1, 0, 6, 20, 5, 1},
      {187, 77, "ocsld.shw", 1, 0, 6, 20, 5, 1}, {43, 60, "mncgenb.shw", 1, 0, 5, 0, 5, 1},
      {24, 104, "ocsld.shw", 1, 0, 5, 0, 4, 1},  {169, 123, "ocsld.shw", 1, 0, 5, 0, 6, 1},
      {29, 154, "ocsld.shw", 1, 0, 5, 0, 5, 0},  {55, 178, "ocsld.shw", 1, 0, 5, 0, 5, 0},
      {70, 154, "ocsld.shw", 1, 0, 5, 0, 5, 1},  {113, 178, "ocsld.shw", 1, 0, 5, 0, 5, 2},
      {181, 154, "ocsld.shw", 1, 0, 5, 0, 5, 3}, {56, 160, "mncgenb.shw", 1, 0, 5, 0, 5, 1},
      {100, 232, "mncgenb.shw", 1, 0, 5, 0, 5, 1},
  };
  for (const TapCase& c : cases) {
    // Without this reset the cases would build on one another: the second tap on brightness minus
    // would give level 3 and offset -40 instead of 4 and -20.
    g_settings = Settings{};
    platform::headless::ClearTrace();
    TapPanel(c.px, c.py);
    const std::string at = std::to_string(c.px) + "," + std::to_string(c.py);
    EXPECT_EQ(Sounds(), Strings{c.sound}) << at;
    EXPECT_EQ(g_settings.bBrightAdjust, c.brightAdjust) << at;
    EXPECT_EQ(g_settings.bDayNight, c.dayNight) << at;
    EXPECT_EQ(g_settings.nBrightLevel, c.brightLevel) << at;
    EXPECT_EQ(g_settings.nBrightOffset, c.brightOffset) << at;
    EXPECT_EQ(g_settings.nVolume, c.volume) << at;
    EXPECT_EQ(g_settings.nTimeSpeed, c.timeSpeed) << at;
    EXPECT_TRUE(menu_->OptionsPanelShown()) << at;
  }
}

struct SliderCase {
  int px;
  int py;
  int16_t level;   // brightness level or volume before
  int16_t offset;  // brightness offset before
  int16_t levelAfter;
  int16_t offsetAfter;
};

// The offset moves by 20 from its own value and is not computed from the level: level 3 with
// offset 0 becomes 2 with -20. A level above 10 is first brought to 10 with offset 100, so minus
// on level 20 gives 9 and 80, and plus gives 10 and 100.
TEST_F(OptionsTest, BrightnessSliderStopsAtItsEnds) {
  OpenFromMenu();
  const SliderCase cases[] = {
      {24, 58, 0, -100, 0, -100}, {24, 58, 1, -80, 0, -100}, {169, 58, 10, 100, 10, 100},
      {169, 58, 9, 80, 10, 100},  {24, 58, 3, 0, 2, -20},    {169, 58, 20, 0, 10, 100},
      // A level above the slider, read from a file: either button brings it back.
      {24, 58, 20, 0, 9, 80},     {24, 58, 11, 300, 9, 80},
  };
  for (const SliderCase& c : cases) {
    g_settings.nBrightLevel = c.level;
    g_settings.nBrightOffset = c.offset;
    platform::headless::ClearTrace();
    TapPanel(c.px, c.py);
    EXPECT_EQ(g_settings.nBrightLevel, c.levelAfter) << c.level;
    EXPECT_EQ(g_settings.nBrightOffset, c.offsetAfter) << c.level;
    // The sound and the pause are expected even where the slider is already at its end and nothing
    // changes.
    EXPECT_EQ(Sounds(), Strings{"ocsld.shw"});
    EXPECT_EQ(TraceFields("sleep"), Strings{"100"});
  }
}

// The device volume is set on every tap here, also at an end. The same 16-bit value fills both
// halves of the traced number: level 4 gives 26214, or 0x6666, traced as "66666666".
TEST_F(OptionsTest, VolumeSliderStopsAtItsEndsAndSetsTheDevice) {
  OpenFromMenu();
  const SliderCase cases[] = {
      {24, 104, 0, 0, 0, 0}, {169, 104, 10, 0, 10, 0}, {24, 104, 5, 0, 4, 0}, {169, 104, 9, 0, 10, 0},
  };
  for (const SliderCase& c : cases) {
    g_settings.nVolume = c.level;
    platform::headless::ClearTrace();
    TapPanel(c.px, c.py);
    EXPECT_EQ(g_settings.nVolume, c.levelAfter) << c.level;
    char volume[16];
    const uint16_t v = VolumeForLevel(c.levelAfter);
    std::snprintf(volume, sizeof volume, "%04x%04x", v, v);
    EXPECT_EQ(TraceFields("volume"), Strings{volume});
    EXPECT_EQ(Sounds(), Strings{"ocsld.shw"});
  }
}

// Both taps fall inside the brightness buttons, yet the trace must stay wholly empty: no sound, no
// pause and no redraw. That differs from a tap beside the controls, which sounds "mncgenb.shw".
TEST_F(OptionsTest, BrightnessButtonsAreDeadWhileCorrectionIsOff) {
  OpenFromMenu();
  g_settings.bBrightAdjust = 0;
  TapPanel(30, 60);
  TapPanel(175, 60);
  EXPECT_TRUE(platform::headless::TraceLines().empty());
  EXPECT_EQ(g_settings.nBrightLevel, 5);
  EXPECT_EQ(g_settings.nBrightOffset, 0);
}

TEST_F(OptionsTest, VolumeButtonsLookPressedButChangeNothingWhileTheSwitchIsOff) {
  OpenFromMenu();
  g_settings.bVolumeAdjust = 0;
  TapPanel(30, 110);
  TapPanel(175, 110);
  EXPECT_EQ(g_settings.nVolume, 5);
  EXPECT_EQ(Sounds(), (Strings{"ocsld.shw", "ocsld.shw"}));
  EXPECT_EQ(TraceFields("sleep"), (Strings{"100", "100"}));
  // The unchanged level is still sent to the device: level 5 is 32767, or 0x7fff, in both halves.
  EXPECT_EQ(TraceFields("volume"), (Strings{"7fff7fff", "7fff7fff"}));
}

TEST_F(OptionsTest, KnobsAndMarksFollowTheSettings) {
  OpenFromMenu();
  TapPanel(0, 0);  // redraw
  const int brightKnobY = 50 + 53;
  const int volumeKnobY = 50 + 99;
  // A knob stands at 49 plus ten pixels per level within the panel, so level 5 is at screen x 45 +
  // 49 + 50 = 144. The knob picture is 4 pixels wide, so neighbouring levels do not overlap and
  // the old place can be checked as empty.
  EXPECT_EQ(Shown(45 + 49 + 50, brightKnobY), kKnobColour);
  EXPECT_EQ(Shown(45 + 49 + 50, volumeKnobY), kKnobColour);
  EXPECT_EQ(Shown(45 + 22, 50 + 34), kCheckColour);
  EXPECT_EQ(Shown(45 + 22, 50 + 185), kMenuColour);

  TapPanel(170, 60);  // brightness plus
  TapPanel(25, 105);  // volume minus
  EXPECT_EQ(Shown(45 + 49 + 60, brightKnobY), kKnobColour);
  EXPECT_EQ(Shown(45 + 49 + 40, volumeKnobY), kKnobColour);
  EXPECT_NE(Shown(45 + 49 + 50, volumeKnobY), kKnobColour);

  TapPanel(22, 34);  // correction off: no brightness knob, no check mark
  EXPECT_NE(Shown(45 + 49 + 60, brightKnobY), kKnobColour);
  EXPECT_NE(Shown(45 + 22, 50 + 34), kCheckColour);
  // Set before the tap because the redraw that the tap causes is what makes the volume knob
  // disappear.
  g_settings.bVolumeAdjust = 0;
  TapPanel(22, 185);  // day and night on
  EXPECT_NE(Shown(45 + 49 + 40, volumeKnobY), kKnobColour);
  EXPECT_EQ(Shown(45 + 22, 50 + 185), kCheckColour);
}

TEST_F(OptionsTest, BrightnessChangeShowsAtOnceOnTheMenuBehind) {
  OpenFromMenu();
  TapPanel(170, 60);
  // The point (10, 300) lies left of the panel, so it shows the menu picture with the new offset
  // of 20.
  EXPECT_EQ(Shown(10, 300), CKQBitmapProc::SetPixelValue(kMenuColour, 20));
  TapPanel(22, 34);
  EXPECT_EQ(Shown(10, 300), kMenuColour);
}

TEST_F(OptionsTest, CorrectionOffClearsTheDisplaysBrightnessAndOnLeavesIt) {
  OpenFromMenu();
  CKQLib* display = frame_->GetDisplay();
  display->SetBrightness(40);
  TapPanel(22, 34);  // off
  EXPECT_EQ(Shown(10, 300), kMenuColour);
  // The offset in g_settings is still 0. If switching on applied it, the pixel would return to the
  // plain menu colour instead of keeping the 40 set here.
  display->SetBrightness(40);
  TapPanel(22, 34);  // on again
  EXPECT_EQ(Shown(10, 300), CKQBitmapProc::SetPixelValue(kMenuColour, 40));
}

TEST_F(OptionsTest, OkRewritesTheFileAndSlidesBackToTheMenu) {
  OpenFromMenu();
  // The file exists since start-up, so it is removed to prove that OK writes it anew.
  std::filesystem::remove(Path("Config.cfg"));
  TapPanel(80, 207);
  EXPECT_EQ(Sounds(), Strings{"ocok.shw"});
  EXPECT_EQ(TraceFields("sleep"), Strings{"100"});
  EXPECT_EQ(ReadBytes("Config.cfg"), (std::vector<uint8_t>{1, 1, 0, 5, 0, 0, 0, 5, 0, 1, 0}));
  EXPECT_FALSE(menu_->OptionsPanelShown());
  // This second tap on OK must not save again, which the single "write" counted at the end
  // confirms. Sliding out takes thirteen ticks, one fewer than sliding in.
  TapPanel(80, 207);  // ignored while sliding
  Tick(12);
  EXPECT_EQ(menu_->Screen(), SCREEN_OPTIONS);
  Tick();
  EXPECT_EQ(menu_->Screen(), SCREEN_MENU);
  EXPECT_FALSE(menu_->OptionsPanelShown());
  EXPECT_EQ(menu_->LitEntry(), -1);
  // Nothing selected, nothing lit ("Options" was lit as the panel came in).
  const platform::Rect& entry = g_menuRect[kEntryOptions];
  EXPECT_EQ(Shown(entry.left + 2, entry.top + 2), kMenuColour);
  EXPECT_TRUE(platform::headless::TraceEvents("timer-kill").empty());
  EXPECT_EQ(platform::headless::TraceEvents("write").size(), 1u);
  EXPECT_TRUE(platform::headless::TraceEvents("msgbox").empty());
}

TEST_F(OptionsTest, OkThatCannotWriteTheFileWarnsAndStillCloses) {
  const std::vector<uint8_t> old = {1, 1, 0, 3, 0, 0xD8, 0xFF, 2, 0, 0, 0};
  // Written after the launch, so it is not read: memory still holds level 5, which is why plus
  // gives 6 and not 4.
  WriteBytes("Config.cfg", old);
  OpenFromMenu();
  TapPanel(169, 58);  // brightness plus: a change the file cannot take
  platform::headless::ClearTrace();
  platform::InjectFileFaults({.diskFull = true});
  TapPanel(80, 207);
  platform::ClearFileFaults();
  EXPECT_EQ(Sounds(), (Strings{"ocok.shw", "warn.shw"}));
  EXPECT_EQ(TraceFields("msgbox"), Strings{"Could not save the settings!"});
  EXPECT_EQ(ReadBytes("Config.cfg"), old);
  EXPECT_EQ(g_settings.nBrightLevel, 6);
  Tick(13);
  EXPECT_EQ(menu_->Screen(), SCREEN_MENU);
}

TEST_F(OptionsTest, OverlayFromTheGameKeepsItsPaletteAndHandsBack) {
  WriteBytes("palette.shp", {'T', 'W', 1, 0x34, 0x12});
  WriteBytes("option.shp", {'T', 'W', 1, 0x78, 0x56});
  CKQLib* display = frame_->GetDisplay();
  ASSERT_EQ(display->SetPalette(Path("palette.shp").wstring().c_str()), 1);
  _KQPALETTE* game = display->GetCurPalette();
  // Puts the menu window into the state it has during an outing, with no timer and no size. The
  // trace is cleared afterwards so that it holds just what the overlay does.
  menu_->KillTimer(kMenuTimerId);
  menu_->MoveWindow(0, 0, 0, 0, false);
  platform::headless::ClearTrace();

  frame_->SendMessageW(UM_SHOW_OPTIONS);
  EXPECT_EQ(menu_->Screen(), SCREEN_OPTIONS);
  EXPECT_EQ(TraceFields("timer"), Strings{"Zazi 10 90"});
  EXPECT_EQ(Sounds(), Strings{"mncopt.shw"});
  ASSERT_NE(display->GetCurPalette(), nullptr);
  EXPECT_EQ(display->GetCurPalette()->pEntries[0], 0x5678);
  Tick(14);
  TapPanel(80, 207);
  EXPECT_EQ(ReadBytes("Config.cfg").size(), 11u);
  Tick(13);
  EXPECT_EQ(menu_->Screen(), SCREEN_MENU);
  EXPECT_EQ(TraceFields("timer-kill"), Strings{"Zazi 10"});
  EXPECT_EQ(TraceFields("move").back(), "Zazi 0 0 0 0");
  // The pointer is compared, not the colours: the game must get back the very palette object it
  // had.
  EXPECT_EQ(display->GetCurPalette(), game);
}

}  // namespace
