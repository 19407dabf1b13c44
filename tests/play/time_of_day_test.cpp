// The day of an outing: how dark each hour is, with and without shading and
// the brightness setting; the clock face and its advance; the ambient sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "settings/settings.h"
#include "outing_fixture.h"
#include "play_fixture.h"
#include "platform/headless.h"
#include "platform/system.h"

namespace {

// The settings the game reads, restored after every test.
class SettingsRestorer {
 public:
  // Runs even when a test stops at a failed ASSERT, so changed settings do not leak into the next
  // test.
  ~SettingsRestorer() { g_settings = saved_; }

 private:
  // Copied when the object is built, so it has to exist before the first change to g_settings.
  Settings saved_ = g_settings;
};

using outing_test::AmbientSounds;
using outing_test::Ready;

// Multiplies before dividing, so part hours keep their units: at 24000 units an hour, 7:30 is
// 168000 + 12000 = 180000. Hour 24 is not folded back to 0 but gives 576000, a whole day.
constexpr uint32_t Clock(int hour, int minute = 0) {
  return static_cast<uint32_t>(hour) * kClockUnitsPerHour + static_cast<uint32_t>(minute) * kClockUnitsPerHour / 60;
}

}  // namespace

class TimeOfDayTest : public PlayTest {
 protected:
  // A back buffer in a few greys and white, so that every fade level leaves its own mark.
  static void Paint(_KQBMP& bmp) {
    CKQBitmapProc::CreateBlankBitmap(&bmp, 240, 320, 16, 6);
    // The fills overlap, so their order matters: white everywhere, then grey on the left half,
    // then black on the left quarter. Columns 0 to 59 end black, 60 to 119 grey and the rest
    // white.
    CKQBitmapProc::FillBitmap(&bmp, 0, 0, 240, 320, 0xFFFF);
    CKQBitmapProc::FillBitmap(&bmp, 0, 0, 120, 320, 0x8410);
    CKQBitmapProc::FillBitmap(&bmp, 0, 0, 60, 320, 0x0000);
  }
  static bool SamePixels(const _KQBMP& a, const _KQBMP& b) {
    // The sizes are compared first, which keeps std::equal from running past the end of b.
    return a.dwSize == b.dwSize && std::equal(a.pBits, a.pBits + a.dwSize, b.pBits);
  }
  // The back buffer after the lighting step equals the picture faded by `level`.
  ::testing::AssertionResult LitAs(uint32_t clock, int level) {
    // The lighting step works on the buffer in place, so it is painted anew each time; otherwise
    // the fades would pile up.
    Paint(Pictures().m_back);
    game_->ApplyLighting(clock);
    _KQBMP expected;
    Paint(expected);
    // The expected picture goes through FadeImage as well, so the test checks which level is
    // chosen and not how a fade is computed.
    CKQBitmapProc().FadeImage(&expected, static_cast<int16_t>(level), 0, 0);
    if (SamePixels(Pictures().m_back, expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "not faded by " << level;
  }

  // A member of the fixture, so it is built before SetUp and destroyed after TearDown, spanning
  // everything the test does to the settings.
  SettingsRestorer settings_;
};

TEST_F(TimeOfDayTest, TheFadeFollowsTheHourAndTheBrightnessSetting) {
  struct Case {
    uint32_t clock;
    int dayNight;
    int brightAdjust;
    int16_t offset;
    int level;
  };
  // With shading on, the level falls from 0 at 19:00 to -180 at 22:00 and climbs back between 6:00
  // and 9:00, 60 an hour: 20:00 gives -60, 7:30 gives -90. The brightness offset is added only
  // when its switch is on, so 2:00 with +100 gives -80, while -100 would reach -280 and is held at
  // -255.
  const Case cases[] = {
      {Clock(18), 1, 0, 0, 0},          {Clock(20), 1, 0, 0, -60},       {Clock(23), 1, 0, 0, -180},
      {Clock(3), 1, 0, 0, -180},        {Clock(7, 30), 1, 0, 0, -90},    {Clock(6), 1, 0, 0, -180},
      {Clock(9), 1, 0, 0, 0},           {Clock(19), 1, 0, 0, 0},         {Clock(22), 1, 0, 0, -180},
      {Clock(24), 1, 0, 0, -180},       {Clock(0), 0, 0, 0, 0},          {Clock(0), 0, 1, -100, -100},
      {Clock(0), 0, 1, 100, 100},       {Clock(12), 0, 1, 37, 37},       {Clock(2), 1, 1, -100, -255},
      {Clock(2), 1, 1, 100, -80},       {Clock(12), 1, 1, -100, -100},   {Clock(20), 1, 1, 0, -60},
      {Clock(20), 1, 0, 100, -60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("clock " + std::to_string(c.clock) + " shading " + std::to_string(c.dayNight) + " brightness " +
                 std::to_string(c.brightAdjust) + " offset " + std::to_string(c.offset));
    g_settings.bDayNight = c.dayNight;
    g_settings.bBrightAdjust = c.brightAdjust;
    g_settings.nBrightOffset = c.offset;
    EXPECT_TRUE(LitAs(c.clock, c.level));
  }
}

TEST_F(TimeOfDayTest, TheClockFaceShowsTheHourOfATwelveHourDial) {
  uint16_t colours[12];
  for (int face = 0; face < 12; ++face) {
    // One colour for each face, so a single pixel tells which was drawn.
    colours[face] = static_cast<uint16_t>(0x1000 + face);
    CKQBitmapProc::CreateBlankBitmap(&Pictures().m_clockFace[face], 4, 4, 16, 6);
    CKQBitmapProc::FillBitmap(&Pictures().m_clockFace[face], 0, 0, 4, 4, colours[face]);
    // The dial's own transparent colour lets the scene show through.
    CKQBitmapProc::FillBitmap(&Pictures().m_clockFace[face], 3, 3, 1, 1, 0xFFDF);
  }
  // The face is the whole hour modulo 12: one unit before 1:00 still shows face 0, 23:00 shows 11,
  // and both noon and hour 24 return to 0.
  const struct {
    uint32_t clock;
    int face;
  } cases[] = {{0, 0}, {Clock(1) - 1, 0}, {Clock(1), 1}, {Clock(11, 59), 11}, {Clock(12), 0}, {Clock(23), 11}, {Clock(24), 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clock);
    // Covers the face drawn by the case before, so the see-through pixel can only show this
    // background.
    CKQBitmapProc::FillBitmap(&Pictures().m_back, 0, 0, 240, 320, 0x0841);
    game_->DrawClockFace(c.clock);
    const uint16_t* pixels = reinterpret_cast<const uint16_t*>(Pictures().m_back.pBits);
    EXPECT_EQ(pixels[0], colours[c.face]);
    // Row 3, column 3 of the 240 wide buffer, the face's one transparent pixel.
    EXPECT_EQ(pixels[3 * 240 + 3], 0x0841);
  }
}

// A tick adds 30 units at speed 0 and 30 more for each step of speed. The day has 576000 units and
// the surplus carries over: 575970 + 60 leaves 30, and 575880 + 120 lands exactly on 0.
TEST_F(TimeOfDayTest, EachSpeedAdvancesTheClockAndTheDayWraps) {
  const struct {
    int16_t speed;
    uint32_t before;
    uint32_t after;
  } cases[] = {{0, 0, 30}, {1, 0, 60}, {2, 0, 90}, {3, 0, 120}, {1, 576000 - 30, 30}, {1, 576000, 60}, {3, 575880, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.speed) + " from " + std::to_string(c.before));
    OutingState start = Ready();
    start.m_clock = c.before;
    Outing outing(start);
    outing.Tick(c.speed);
    EXPECT_EQ(outing.State().m_clock, c.after);
  }
}

// 400 ticks of 60 units make 24000, one hour. 4800 make 288000, which is 12:00, where the dial is
// back at 0 though the clock is not.
TEST_F(TimeOfDayTest, AtSpeedOnePlayedTicksTurnTheDialAnHourPer400) {
  g_settings.nTimeSpeed = 1;
  g_settings.bDayNight = 0;
  PlayFrom(Ready());
  for (int tick = 0; tick < 400; ++tick) Tick();
  EXPECT_EQ(Rules().m_clock / kClockUnitsPerHour % 12, 1u);
  for (int tick = 400; tick < 4800; ++tick) Tick();
  EXPECT_EQ(Rules().m_clock, Clock(12));
  EXPECT_EQ(Rules().m_clock / kClockUnitsPerHour % 12, 0u);
}

TEST_F(TimeOfDayTest, TheClockStandsStillWhileTheMenuIsOpen) {
  // The fastest speed used in these tests, so a single tick slipping past the menu would move the
  // clock by 120.
  g_settings.nTimeSpeed = 3;
  OutingState start = Ready();
  start.m_clock = Clock(6);
  PlayFrom(start);
  game_->OpenMenu();
  for (int tick = 0; tick < 50; ++tick) Tick();
  EXPECT_EQ(Rules().m_clock, Clock(6));
}

TEST(AmbientSoundTest, AnAmbientSoundPlaysWhenTheTickCountReachesTheNextGapExactly) {
  // The count is compared before it goes up, so a gap of 5 counted from 0 sounds on the sixth
  // tick, and counted from 3 on the third. Only equality triggers: a count already at 6 has passed
  // 5 and stays silent. The gap of -1 set by Ready() keeps outings quiet in the same way.
  const struct {
    int32_t ticks;
    int32_t next;
    int ticksToSound;  // 0: none within the ticks played
  } cases[] = {{0, 0, 1}, {0, 5, 6}, {3, 5, 3}, {6, 5, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.ticks) + " of " + std::to_string(c.next));
    OutingState start = Ready();
    start.m_ambientTicks = c.ticks;
    start.m_ambientNext = c.next;
    Outing outing(start);
    int heardAt = 0;
    for (int tick = 1; tick <= 20 && heardAt == 0; ++tick) {
      if (!AmbientSounds(outing.Tick(outing_test::kSpeed)).empty()) heardAt = tick;
    }
    EXPECT_EQ(heardAt, c.ticksToSound);
    if (heardAt != 0) {
      EXPECT_EQ(outing.State().m_ambientTicks, 1);  // counted from the sound on
      // The next gap is drawn anew when a sound plays and lies from 20 to 500, both included.
      EXPECT_GE(outing.State().m_ambientNext, 20);
      EXPECT_LE(outing.State().m_ambientNext, 500);
    }
  }
}

// Seeded, the pick gives the sounds a replay must hear again.
TEST(AmbientSoundTest, TheSeededPickChoosesAmongTheFourSounds) {
  std::vector<std::string> heard;
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    OutingState start = Ready();
    start.m_ambientNext = 0;
    Outing outing(start);
    // Seeded after the outing is built and right before the tick, so the tick's draws are the
    // first from that seed.
    platform::SeedRandom(seed);
    for (const std::string& name : AmbientSounds(outing.Tick(outing_test::kSpeed))) heard.push_back(name);
  }
  const std::vector<int> expected = {2, 2, 1, 4, 3, 3, 2, 1, 1, 4, 3, 2};
  // Stops the test if a seed gave no sound or more than one; the loop below would otherwise index
  // past the end of heard or compare shifted entries.
  ASSERT_EQ(heard.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(heard[i], "e" + std::to_string(expected[i]) + ".shw") << i;
}

// The window plays what the rules pick.
TEST_F(TimeOfDayTest, TheWindowPlaysTheAmbientSound) {
  OutingState start = Ready();
  // A gap of 0 makes the sound due on the first tick.
  start.m_ambientNext = 0;
  PlayFrom(start);
  Tick();
  // An ASSERT, because front() on an empty list is undefined.
  ASSERT_EQ(Sounds().size(), 1u);
  // No seed is set here, so the number in the name can vary; only what follows the letter and
  // digit is compared.
  EXPECT_EQ(Sounds().front().substr(2), ".shw");
}
