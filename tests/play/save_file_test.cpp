// "savedata.dat": its bytes, what a file of any length restores, and a save
// that fails part-way, which must leave the previous save as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "keep_net.h"
#include "platform/file.h"
#include "play/save_data.h"
#include "play_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;
using tidewick::test::Catches;

// Five 32-bit numbers, low byte first: 25 points, then a length and a species for each catch, here
// 31 of species 1 and 88 of species 2. That is 4 + 2 * 8 = 20 bytes.
const Bytes kExample = {0x19, 0, 0, 0, 0x1F, 0, 0, 0, 0x01, 0, 0, 0, 0x58, 0, 0, 0, 0x02, 0, 0, 0};

}  // namespace

class SaveFileTest : public PlayTest {
 protected:
  // The keep net is freed before the base class runs, because that destroys game_. Clearing the
  // faults here covers a test that stops at a failed ASSERT before its own clearing.
  void TearDown() override {
    platform::ClearFileFaults();
    game_->Rules().FreeKeepNet();
    PlayTest::TearDown();
  }

  std::filesystem::path SavePath() const { return dir_ / "savedata.dat"; }

  // A file that cannot be opened reads as no bytes, just like an empty one; tests that care about
  // the difference ask the game's ReadSave or FilesInDir.
  Bytes ReadSave() const {
    std::ifstream in(SavePath(), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Writes past the game, so a test can plant bytes that SaveGame would not produce. The stream
  // closes on return, which puts the bytes in the file before the game reads it.
  void WriteSave(const Bytes& bytes) const {
    std::ofstream out(SavePath(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  // Catches pairs are species then length, the reverse of AddToKeepNet's arguments.
  void Keep(const Catches& catches) {
    for (const auto& [species, length] : catches) game_->Rules().AddToKeepNet(length, species);
  }
  Catches KeepNet() const { return tidewick::test::KeepNetCatches(Rules().m_keepNet); }
  // Lists everything in the program directory, so a temporary file left by a save shows up. The
  // directory order is unspecified; comparisons with more than one name would need sorting.
  std::vector<std::string> FilesInDir() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.Path())) names.push_back(entry.path().filename().string());
    return names;
  }
};

TEST_F(SaveFileTest, PointsAndCatchesAreStoredOldestFirstLittleEndian) {
  Change([&](OutingState& s) { s.m_points = 25; });
  Keep({{1, 31}, {2, 88}});
  EXPECT_EQ(game_->SaveGame(), 1);
  EXPECT_EQ(ReadSave(), kExample);
  EXPECT_EQ(FilesInDir(), std::vector<std::string>{"savedata.dat"});
}

// The first save has 4 + 3 * 8 = 28 bytes and the second 20, so writing over the old file without
// cutting it would leave 8 stale bytes at the end.
TEST_F(SaveFileTest, EverySaveRewritesTheWholeFile) {
  Change([&](OutingState& s) { s.m_points = 1000; });
  Keep({{0, 10}, {1, 20}, {2, 30}});
  ASSERT_EQ(game_->SaveGame(), 1);
  game_->Rules().FreeKeepNet();
  Change([&](OutingState& s) { s.m_points = 25; });
  Keep({{1, 31}, {2, 88}});
  ASSERT_EQ(game_->SaveGame(), 1);
  EXPECT_EQ(ReadSave(), kExample);
}

// An empty file counts as damaged and not as missing: it exists but lacks even the four bytes of
// the points.
TEST_F(SaveFileTest, ReadingTellsWhetherThereIsASaveToResume) {
  EXPECT_EQ(game_->ReadSave().problem, SaveProblem::kMissing);
  WriteSave({});
  EXPECT_EQ(game_->ReadSave().problem, SaveProblem::kDamaged);
  WriteSave(kExample);
  EXPECT_EQ(game_->ReadSave().problem, SaveProblem::kNone);
}

TEST_F(SaveFileTest, LoadingRestoresWhatTheFileHoldsAndIgnoresATrailingPart) {
  constexpr uint32_t kUntouched = 77;
  struct Case {
    const char* name;
    Bytes file;
    int result;
    uint32_t points;
    Catches catches;
  };
  // Builds a file with 25 points and the given length and species pairs. They are unsigned so that
  // negative values can be planted as bit patterns: 0xFFFFFFFB is -5 when read as a signed number.
  auto withCatches = [](const std::vector<std::pair<uint32_t, uint32_t>>& lengthsAndSpecies) {
    Bytes file = {0x19, 0, 0, 0};
    for (const auto& [length, species] : lengthsAndSpecies) {
      for (int shift = 0; shift < 32; shift += 8) file.push_back(static_cast<uint8_t>(length >> shift));
      for (int shift = 0; shift < 32; shift += 8) file.push_back(static_cast<uint8_t>(species >> shift));
    }
    return file;
  };
  // Species 3, -1 and the most negative number are dropped one by one; the good catches on either
  // side of them stay, in order.
  const Bytes withBadSpecies = withCatches({{31, 1}, {40, 3}, {41, 0xFFFFFFFF}, {42, 0x80000000}, {88, 2}});
  // Lengths below 1 (a negative one among them) or above 999 go the same way.
  const Bytes withBadLengths =
      withCatches({{31, 1}, {0, 1}, {0xFFFFFFFB, 2}, {1000, 0}, {0x80000000, 1}, {1, 2}, {999, 0}, {88, 2}});
  // At 19 bytes the points and the first catch fill 12, and the 7 bytes left over are too few for
  // another catch. Under 4 bytes there are no points to read, so the load is refused and the old
  // points stay.
  const Case cases[] = {
      {"the example", kExample, 1, 25, {{1, 31}, {2, 88}}},
      {"19 bytes", Bytes(kExample.begin(), kExample.begin() + 19), 1, 25, {{1, 31}}},
      {"points only", Bytes(kExample.begin(), kExample.begin() + 4), 1, 25, {}},
      {"3 bytes", Bytes(kExample.begin(), kExample.begin() + 3), 0, kUntouched, {}},
      {"empty", {}, 0, kUntouched, {}},
      {"unknown species", withBadSpecies, 1, 25, {{1, 31}, {2, 88}}},
      {"impossible lengths", withBadLengths, 1, 25, {{1, 31}, {2, 1}, {0, 999}, {2, 88}}},
      {"all points", {0xFF, 0xFF, 0xFF, 0xFF}, 1, 0xFFFFFFFF, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each case with an empty net, so catches from the case before cannot pass for loaded
    // ones.
    game_->Rules().FreeKeepNet();
    Change([&](OutingState& s) { s.m_points = kUntouched; });
    WriteSave(c.file);
    EXPECT_EQ(game_->LoadGame(game_->ReadSave(), 0, 18), c.result);
    EXPECT_EQ(KeepNet(), c.catches);
    EXPECT_EQ(Rules().m_points, c.points);
    if (c.result == 1) {
      // The file holds no clock; it is set from the hour handed to LoadGame, here 18.
      EXPECT_EQ(Rules().m_clock, 18 * kClockUnitsPerHour);
      EXPECT_EQ(Rules().m_bait, 0);
      EXPECT_EQ(Rules().m_float, 0);
    }
  }
}

// A refused load must not apply the hour it was given either, so the clock stays at 12345 instead
// of jumping to 18 o'clock.
TEST_F(SaveFileTest, NoFileStartsNothing) {
  Change([&](OutingState& s) { s.m_points = 9; });
  Change([&](OutingState& s) { s.m_clock = 12345; });
  EXPECT_EQ(game_->LoadGame(game_->ReadSave(), 0, 18), 0);
  EXPECT_EQ(Rules().m_points, 9u);
  EXPECT_EQ(Rules().m_clock, 12345u);
}

TEST_F(SaveFileTest, ThousandsOfCatchesComeBackInOrder) {
  Catches catches;
  for (int i = 0; i < 5000; ++i) catches.emplace_back(i % 3, 10 + i % 90);
  Change([&](OutingState& s) { s.m_points = 123456; });
  Keep(catches);
  ASSERT_EQ(game_->SaveGame(), 1);
  EXPECT_EQ(ReadSave().size(), 4u + 8u * 5000u);
  // Empties the net so that the catches compared below can only have come from the file.
  game_->Rules().FreeKeepNet();
  ASSERT_EQ(game_->LoadGame(game_->ReadSave(), 1, 6), 1);
  EXPECT_EQ(Rules().m_points, 123456u);
  EXPECT_EQ(KeepNet(), catches);
}

// The largest save the game writes resumes whole; one catch more is neither
// written nor, planted, read: the file stays as it was.
TEST_F(SaveFileTest, TheLargestSaveResumesAndALargerOneIsRefusedWhole) {
  // Four bytes go to the points and eight to each catch; the division rounds down to whole
  // catches.
  const int largest = static_cast<int>((kMaxSaveBytes - 4) / 8);
  Catches catches;
  catches.reserve(static_cast<size_t>(largest) + 1);
  // Lengths run from 1 to 999, all within the accepted range; any other would be dropped on
  // loading and the comparison would fail.
  for (int i = 0; i < largest; ++i) catches.emplace_back(i % 3, 1 + i % 999);
  Change([&](OutingState& s) { s.m_points = 7; });
  Keep(catches);
  ASSERT_EQ(game_->SaveGame(), 1);
  const Bytes saved = ReadSave();
  game_->Rules().AddToKeepNet(5, 1);
  // The oversized save is refused before it harms the file: the result is 0 and the earlier bytes
  // remain.
  EXPECT_EQ(game_->SaveGame(), 0);
  EXPECT_EQ(ReadSave(), saved);
  // The net still holds the extra catch here, so equality also shows that a load replaces the net
  // and does not append to it.
  ASSERT_EQ(game_->LoadGame(game_->ReadSave(), 1, 6), 1);
  EXPECT_EQ(KeepNet(), catches);

  Bytes larger = saved;
  // One more whole catch, length 5 of species 1, takes the file just past the limit while every
  // record in it stays valid.
  larger.insert(larger.end(), {5, 0, 0, 0, 1, 0, 0, 0});
  WriteSave(larger);
  Change([&](OutingState& s) { s.m_points = 9; });
  EXPECT_EQ(game_->LoadGame(game_->ReadSave(), 1, 6), 0);
  EXPECT_EQ(Rules().m_points, 9u);
  // The net was full before this call: a refused load keeps the points but leaves the net empty.
  EXPECT_TRUE(Rules().m_keepNet.empty());
  EXPECT_EQ(ReadSave(), larger);
}

// A new catch goes behind the last one also after a resume and after freeing.
TEST_F(SaveFileTest, CatchesAddedAfterAResumeOrAFreeFollowInOrder) {
  WriteSave(kExample);
  ASSERT_EQ(game_->LoadGame(game_->ReadSave(), 0, 18), 1);
  game_->Rules().AddToKeepNet(40, 0);
  EXPECT_EQ(KeepNet(), (Catches{{1, 31}, {2, 88}, {0, 40}}));
  game_->Rules().FreeKeepNet();
  Keep({{2, 12}, {1, 13}});
  EXPECT_EQ(KeepNet(), (Catches{{2, 12}, {1, 13}}));
}

// Each case breaks another stage of saving, from the first write to the final replacement, and all
// must end alike: result 0, the old bytes in place and no temporary file beside them.
TEST_F(SaveFileTest, ASaveThatFailsLeavesThePreviousSaveIntact) {
  struct Case {
    const char* name;
    platform::FileFaults faults;
  };
  const Case cases[] = {
      {"write fails", {.failWriteNumber = 1}},
      {"short write", {.shortWriteNumber = 1}},
      {"disk full", {.diskFull = true}},
      {"flush fails", {.failFlush = true}},
      {"replace fails", {.failReplace = true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Planted afresh for each case, so one case's damage cannot decide the next.
    WriteSave(kExample);
    game_->Rules().FreeKeepNet();
    // The new points and four catches differ from the planted save, so any part of them reaching
    // the file shows in the comparison.
    Change([&](OutingState& s) { s.m_points = 999; });
    Keep({{0, 10}, {0, 11}, {0, 12}, {0, 13}});
    platform::InjectFileFaults(c.faults);
    EXPECT_EQ(game_->SaveGame(), 0);
    platform::ClearFileFaults();
    EXPECT_EQ(ReadSave(), kExample);
    EXPECT_EQ(FilesInDir(), std::vector<std::string>{"savedata.dat"});
  }
}

// With no earlier save to fall back on, a short write must leave nothing at all: a partial file
// would be found on the next start, where kMissing is expected.
TEST_F(SaveFileTest, AFailedFirstSaveLeavesNoSaveBehind) {
  Keep({{2, 50}});
  platform::InjectFileFaults({.shortWriteNumber = 1});
  EXPECT_EQ(game_->SaveGame(), 0);
  platform::ClearFileFaults();
  EXPECT_EQ(game_->ReadSave().problem, SaveProblem::kMissing);
  EXPECT_TRUE(FilesInDir().empty());
}

TEST_F(SaveFileTest, FreeingTheKeepNetEmptiesIt) {
  Keep({{0, 10}, {1, 20}, {2, 30}});
  game_->Rules().FreeKeepNet();
  EXPECT_TRUE(Rules().m_keepNet.empty());
  game_->Rules().FreeKeepNet();
  EXPECT_TRUE(Rules().m_keepNet.empty());
}

// A catch at the limit saves the largest count, never a wrapped one.
TEST_F(SaveFileTest, ACatchAtThePointsLimitSavesTheLimit) {
  OutingState start = outing_test::Ready();
  start.m_state = kStateLanding;
  // The catch earns 7, and 4294967290 + 7 would wrap to 1.
  start.m_points = 4294967290u;
  start.m_fish = FishRecord{.species = 1, .length = 31, .power = 17, .stamina = 100, .dir = 5, .x = 300, .y = 305, .active = 1};
  PlayFrom(start);
  // Six ticks complete the landing, this time through the window's timer, so the points and the
  // catch are in place before the save.
  for (int tick = 0; tick < 6; ++tick) Tick();
  ASSERT_EQ(Rules().m_state, kStateCaught);
  ASSERT_EQ(game_->SaveGame(), 1);
  EXPECT_EQ(ReadSave(), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 31, 0, 0, 0, 1, 0, 0, 0}));
  ASSERT_EQ(game_->LoadGame(game_->ReadSave(), 0, 18), 1);
  EXPECT_EQ(Rules().m_points, 4294967295u);
}
