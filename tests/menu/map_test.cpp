#include <algorithm>

#include "menu_fixture.h"
#include "play/game_wnd.h"

namespace {

using Strings = std::vector<std::string>;

constexpr uint16_t kMapColour = 0x0841;
constexpr uint16_t kWater2Colour = 0x1082;
constexpr uint16_t kWater3Colour = 0x2104;
constexpr uint16_t kMarkColour = 0xF800;

class MapTest : public FrontEndTest {
 protected:
  void SetUp() override {
    FrontEndTest::SetUp();
    WriteImage("msa01.shk", 240, 320, kMapColour);
    WriteImage("msa02.shk", 240, 320, kWater2Colour);
    WriteImage("msa03.shk", 240, 320, kWater3Colour);
    WriteImage("mark.shk", 30, 28, kMarkColour);
    // Offset 0 only clears green bit 5, which none of these colours has.
    LaunchToMainMenu();
  }

  void EnterNewOutingMap() {
    ChooseEntry(0);
    ASSERT_EQ(menu_->Screen(), SCREEN_MAP_NEW);
    platform::headless::ClearTrace();
  }
};

// The start button is the only place of the map that sounds "mncgen.shw".
struct MapTapCase {
  int x;
  int y;
  uint8_t slot;  // after the tap, from 3
  uint8_t spot;  // after the tap, from 1
  const char* sound;
};

TEST_F(MapTest, BoxesInTheirOrder) {
  EnterNewOutingMap();
  const MapTapCase cases[] = {
      {198, 277, 1, 1, "sts.shw"},  {199, 277, 3, 1, "sts.shw"},  {199, 276, 4, 1, "sts.shw"},
      {162, 300, 2, 1, "sts.shw"},  {161, 300, 3, 1, "mncgen.shw"}, {133, 290, 3, 1, "mncgen.shw"},
      {132, 300, 3, 1, ""},         {162, 240, 1, 1, "sts.shw"},  {238, 316, 3, 1, "sts.shw"},
      {239, 300, 3, 1, ""},         {70, 112, 3, 1, "ssel.shw"},  {62, 128, 3, 2, "ssel.shw"},
      {91, 155, 3, 2, "ssel.shw"},  {92, 155, 3, 1, ""},          {205, 189, 3, 3, "ssel.shw"},
      {194, 108, 3, 4, "ssel.shw"}, {223, 135, 3, 4, "ssel.shw"}, {2, 282, 3, 1, ""},
  };
  for (const MapTapCase& c : cases) {
    Tap(220, 300);  // slot 3
    Tap(50, 100);   // spot 1
    platform::headless::ClearTrace();
    Tap(c.x, c.y);
    const std::string at = std::to_string(c.x) + "," + std::to_string(c.y);
    EXPECT_EQ(menu_->ChosenOuting().m_timeSlot, c.slot) << at;
    EXPECT_EQ(menu_->ChosenOuting().m_spot, c.spot) << at;
    EXPECT_EQ(Sounds(), std::string(c.sound).empty() ? Strings{} : Strings{c.sound}) << at;
    EXPECT_EQ(menu_->Screen(), SCREEN_MAP_NEW) << at;
  }
}

TEST_F(MapTest, BackButtonMosaicsToTheMenuAndKeepsTheChoices) {
  EnterNewOutingMap();
  Tick();
  Tap(194, 108);  // spot 4
  Tap(170, 300);  // slot 2
  Tap(140, 300);  // start, then straight back
  platform::headless::ClearTrace();
  Tap(2, 281);
  EXPECT_EQ(Sounds(), Strings{"mncmap.shw"});
  EXPECT_EQ(platform::headless::TraceEvents("present").size(), 1u + 7u + 7u + 1u);
  EXPECT_EQ(menu_->Screen(), SCREEN_MENU);
  EXPECT_EQ(menu_->LitEntry(), -1);

  // The map's pictures were let go, and the start pressed before leaving does
  // not fire on the next visit.
  platform::headless::ClearTrace();
  ChooseEntry(0);
  const Strings reads = TraceFields("read");
  EXPECT_NE(std::find(reads.begin(), reads.end(), "msa01.shk"), reads.end());
  EXPECT_NE(std::find(reads.begin(), reads.end(), "mark.shk"), reads.end());
  EXPECT_EQ(menu_->ChosenOuting().m_spot, 4);
  EXPECT_EQ(menu_->ChosenOuting().m_timeSlot, 2);
  Tick(8);
  EXPECT_EQ(menu_->Screen(), SCREEN_MAP_NEW);
}

TEST_F(MapTest, WaterRegionsChangeEveryThreeAndTenTicks) {
  EnterNewOutingMap();
  struct Frames {
    int ticks;
    uint16_t upper;  // shown at (100, 100)
    uint16_t lower;  // shown at (8, 180) and, drawn last, at (100, 250)
  };
  // The samples follow the order water 2, water 3, water 2, plain map. The upper region's step is
  // (tick - 1) / 3 and the lower one's (tick - 1) / 10, both modulo 4: at tick 41 the quotients
  // are 13 and 4, giving steps 1 and 0, so water 3 above and water 2 below.
  const Frames expected[] = {
      {1, kWater2Colour, kWater2Colour}, {3, kWater2Colour, kWater2Colour}, {4, kWater3Colour, kWater2Colour},
      {7, kWater2Colour, kWater2Colour}, {10, kMapColour, kWater2Colour},   {11, kMapColour, kWater3Colour},
      {13, kWater2Colour, kWater3Colour}, {21, kWater2Colour, kWater2Colour}, {31, kWater2Colour, kMapColour},
      {41, kWater3Colour, kWater2Colour},
  };
  int done = 0;
  for (const Frames& f : expected) {
    Tick(f.ticks - done);
    done = f.ticks;
    EXPECT_EQ(Shown(100, 100), f.upper) << f.ticks;
    EXPECT_EQ(Shown(8, 180), f.lower) << f.ticks;
    EXPECT_EQ(Shown(100, 250), f.lower) << f.ticks;
    // This point lies outside the water and must not change.
    EXPECT_EQ(Shown(5, 100), kMapColour) << f.ticks;
  }
}

TEST_F(MapTest, SelectedMarkerBlinksFiveTicksOnAndFiveOff) {
  EnterNewOutingMap();
  Tap(205, 189);  // spot 3, away from the water's upper region edge
  // Ticks 0 to 4 are lit, 5 to 9 dark, 10 to 14 lit, and tick 15 shows the second dark spell
  // begin.
  for (int tick = 0; tick < 16; ++tick) {
    Tick();
    const bool lit = (tick / 5) % 2 == 0;
    EXPECT_EQ(Shown(205 + 15, 189 + 14) == kMarkColour, lit) << tick;
    // The three markers not selected stay lit; they are probed at the centre, the top left and the
    // bottom right pixel of the 30x28 picture.
    EXPECT_EQ(Shown(41 + 15, 85 + 14), kMarkColour) << tick;
    EXPECT_EQ(Shown(62, 128), kMarkColour) << tick;
    EXPECT_EQ(Shown(194 + 29, 108 + 27), kMarkColour) << tick;
  }
}

TEST_F(MapTest, FirstAmbienceWaitsAGapSoThatTheTransitionsSoundPlaysOn) {
  EnterNewOutingMap();
  // The first tick draws the gap (71 to 130 ticks) and lets "scmain.shw" play on.
  Tick();
  EXPECT_TRUE(Sounds().empty());
  int gap = 0;
  while (Sounds().empty() && gap <= 130) {
    Tick();
    ++gap;
  }
  EXPECT_GE(gap, 71);
  EXPECT_LE(gap, 130);
  const Strings first = Sounds();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_TRUE(first[0] == "sbk1.shw" || first[0] == "sbk2.shw" || first[0] == "sbk3.shw") << first[0];
}

TEST_F(MapTest, CornerOfTheNewOutingMapEndsTheProgram) {
  EnterNewOutingMap();
  EXPECT_EXIT(Tap(30, 30), ::testing::ExitedWithCode(0), "");
  EXPECT_EXIT(Tap(0, 0), ::testing::ExitedWithCode(0), "");
  Tap(31, 0);
  Tap(0, 31);
  EXPECT_EQ(menu_->Screen(), SCREEN_MAP_NEW);
}

TEST_F(MapTest, CornerOfTheResumeMapIsAMapTap) {
  WriteBytes("savedata.dat", {0, 0, 0, 0, 0, 0, 0, 0});
  ChooseEntry(1);
  ASSERT_EQ(menu_->Screen(), SCREEN_MAP_LOAD);
  Tap(10, 10);
  EXPECT_EQ(menu_->Screen(), SCREEN_MAP_LOAD);
}

TEST_F(MapTest, StartButtonHandsOverAfterFiveTicks) {
  EnterNewOutingMap();
  Tap(140, 300);
  for (int tick = 1; tick <= 4; ++tick) {
    Tick();
    EXPECT_EQ(menu_->Screen(), SCREEN_MAP_NEW) << tick;
  }
  // Only the pressed look was drawn meanwhile.
  EXPECT_EQ(platform::headless::TraceEvents("present").size(), 1u);
  Tick();
  EXPECT_EQ(menu_->Screen(), SCREEN_NONE);
  EXPECT_EQ(TraceFields("timer-kill").front(), "Zazi 10");
  EXPECT_EQ(TraceFields("move").front(), "Zazi 0 0 0 0");

  // Back from the outing: the map's pictures are read afresh and the start
  // button is up again.
  menu_->ShowMainMenu();
  platform::headless::ClearTrace();
  ChooseEntry(0);
  const Strings reads = TraceFields("read");
  EXPECT_NE(std::find(reads.begin(), reads.end(), "msa01.shk"), reads.end());
  Tick(8);
  EXPECT_EQ(menu_->Screen(), SCREEN_MAP_NEW);
}

// A negative X means no tap, leaving the map's default choice in place.
struct StartCase {
  int spotX;
  int spotY;
  int slotX;
  int slotY;
  const char* firstScenePicture;
  uint32_t hour;
};

// Names the case in test listings by what it expects.
void PrintTo(const StartCase& c, std::ostream* os) { *os << c.firstScenePicture << " at hour " << c.hour; }

class MapStartTest : public MapTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(MapStartTest, SpotAndTimeGiveTheOutingsSceneAndHour) {
  for (const char* scene : {"bg00.shj", "bg10.shj", "bg20.shj", "bg30.shj"}) WriteBytes(scene, {0xFF, 0xD8});
  EnterNewOutingMap();
  const StartCase& c = GetParam();
  if (c.spotX >= 0) Tap(c.spotX, c.spotY);
  if (c.slotX >= 0) Tap(c.slotX, c.slotY);
  Tap(140, 300);
  Tick(5);
  EXPECT_EQ(frame_->GetGame()->Rules().State().m_clock, c.hour * kClockUnitsPerHour);
  const Strings reads = TraceFields("read");
  EXPECT_NE(std::find(reads.begin(), reads.end(), c.firstScenePicture), reads.end()) << c.firstScenePicture;
}

// The spot decides the picture and the slot the hour, slot times 6: (170, 250) is slot 1 and gives
// 6, (210, 250) is slot 4 and gives 24.
INSTANTIATE_TEST_SUITE_P(Choices, MapStartTest,
                         ::testing::Values(StartCase{-1, 0, -1, 0, "bg00.shj", 18},  // the defaults
                                           StartCase{62, 128, 170, 250, "bg30.shj", 6},
                                           StartCase{194, 108, 210, 250, "bg10.shj", 24},
                                           StartCase{205, 189, 170, 300, "bg20.shj", 12},
                                           StartCase{41, 85, 210, 300, "bg00.shj", 18}));

class ResumeMapTest : public MapTest {
 protected:
  // Enters the resume map with this save, presses start and, while the button
  // animates, lets the save vanish if asked.
  void PressStartOnResumeMap(const std::vector<uint8_t>& save, bool vanish) {
    WriteBytes("savedata.dat", save);
    platform::headless::ClearTrace();
    ChooseEntry(1);
    ASSERT_EQ(menu_->Screen(), SCREEN_MAP_LOAD);
    Tick();
    Tap(140, 300);
    if (vanish) std::filesystem::remove(Path("savedata.dat"));
    reads_ = TraceFields("read");
    platform::headless::ClearTrace();
    Tick(5);
  }

  Strings reads_;  // the files read from choosing the entry to pressing start
};

// The save is read once, when the entry is chosen: the outing resumes from
// what was read then, whatever becomes of the file before start is pressed.
TEST_F(ResumeMapTest, TheSaveIsReadOnceWhenTheEntryIsChosen) {
  PressStartOnResumeMap({25, 0, 0, 0, 31, 0, 0, 0, 1, 0, 0, 0}, true);
  EXPECT_EQ(std::count(reads_.begin(), reads_.end(), "savedata.dat"), 1);
  EXPECT_TRUE(frame_->GetGame()->IsWindow());
  EXPECT_EQ(frame_->GetGame()->Rules().State().m_points, 25u);
  const Strings sounds = Sounds();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "warn.shw"), 0);
}

TEST_F(ResumeMapTest, SaveThatWillNotLoadBringsBackAWorkingMainMenu) {
  PressStartOnResumeMap({1, 2, 3}, false);  // too short to hold the points
  EXPECT_EQ(menu_->Screen(), SCREEN_MENU);
  EXPECT_FALSE(frame_->GetGame()->IsWindow());
  EXPECT_EQ(TraceFields("move"), (Strings{"Zazi 0 0 0 0", "Zazi 0 0 240 320"}));
  EXPECT_EQ(TraceFields("timer"), Strings{"Zazi 10 90"});
  EXPECT_EQ(Sounds(), Strings{"warn.shw"});
  Tap(142, 77);
  EXPECT_EQ(menu_->LitEntry(), 0);
}

}  // namespace
