// Every file of the asset pack in turn missing, empty, cut in half or
// replaced by random bytes of the same size, under a walk through every screen
// that plays a cast: the program must get through it without a crash, a hang
// or a read outside a buffer (the sanitizer build), and show message boxes
// only where the JPEG loader does.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "program_driver.h"
#include "program_fixture.h"
#include "trace_fields.h"

namespace {

namespace fs = std::filesystem;
using namespace tidewick::reliability;

// Runs while the tests are being registered. A pack directory that cannot be opened gives an empty
// list through the error code, where the other overload would throw.
std::vector<std::string> PackFiles() {
  std::vector<std::string> names;
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(tidewick::test::PackDir(), ignored)) {
    const std::string ext = entry.path().extension().string();
    if (ext == ".shk" || ext == ".shj" || ext == ".shp" || ext == ".shw") names.push_back(entry.path().filename());
  }
  // Directory order is unspecified; sorting keeps the order of the cases stable.
  std::sort(names.begin(), names.end());
  return names;
}

enum class Damage { kMissing, kEmpty, kTruncated, kRandom };
// The test loops over this array, so a new Damage value has to be added here as well as in Name().
constexpr Damage kDamages[] = {Damage::kMissing, Damage::kEmpty, Damage::kTruncated, Damage::kRandom};
const char* Name(Damage damage) {
  switch (damage) {
    case Damage::kMissing: return "missing";
    case Damage::kEmpty: return "empty";
    case Damage::kTruncated: return "truncated";
    case Damage::kRandom: return "random bytes";
  }
  return "?";
}

std::vector<char> Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The map spot whose outing shows the pictures of `scene`.
platform::Point SpotForScene(int scene) {
  // The index is not checked; Scene() keeps it within 0 to 3.
  constexpr platform::Point kSpotOfScene[4] = {{55, 99}, {208, 122}, {219, 203}, {76, 142}};
  return kSpotOfScene[scene];
}

class CorruptPackTest : public tidewick::test::ProgramFixture, public ::testing::WithParamInterface<std::string> {
 protected:
  // Puts the damaged copy into the program's own directory, always starting from the intact
  // original, so one round's damage does not carry into the next.
  void DamageFile(Damage damage) {
    const fs::path original = fs::path(tidewick::test::PackDir()) / GetParam();
    const fs::path target = fs::path(Dir().PathUtf8()) / GetParam();
    std::vector<char> bytes = Bytes(original);
    // The program's directory holds links to the pack. Without the removal, writing would go
    // through the link and damage the pack itself.
    fs::remove(target);
    // Settings and a save left by the previous round's walk would make this start differ from a
    // first one.
    for (const char* leftover : {"Config.cfg", "savedata.dat"}) fs::remove(fs::path(Dir().PathUtf8()) / leftover);
    if (damage == Damage::kMissing) return;
    if (damage == Damage::kEmpty) bytes.clear();
    // Rounds down: 101 bytes leave 50, and a single byte leaves an empty file.
    if (damage == Damage::kTruncated) bytes.resize(bytes.size() / 2);
    if (damage == Damage::kRandom) {
      // Seeded from the file name alone, so the bytes do not depend on which cases ran before.
      std::mt19937 random(static_cast<uint32_t>(std::hash<std::string>()(GetParam())));
      for (char& byte : bytes) byte = static_cast<char>(random());
    }
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the program starts.
    std::ofstream(target, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

  // The scene whose pictures the file is, so that the walk's outing reads it.
  int Scene() const {
    const std::string& name = GetParam();
    // Eight characters fit "bg", a digit, one more character and a four-character extension: a
    // name like bg2x.shk gives scene 2. Other names, and digits above 3, fall back to scene 0.
    return name.size() == 8 && name.rfind("bg", 0) == 0 && name[2] >= '0' && name[2] <= '3' ? name[2] - '0' : 0;
  }

  // Every screen, and a cast; each step says where the walk got stuck.
  void Walk() {
    // A failed ASSERT returns from Walk alone; the test still checks the message boxes and goes on
    // to the next damage.
    ASSERT_TRUE(WaitForScreen(SCREEN_MENU)) << "no main menu";
    ChooseMenuEntry(kEntryOptions);
    ASSERT_TRUE(WaitForOptionsShown()) << "options";
    TapAt(kOptionsOk);
    ASSERT_TRUE(WaitForScreen(SCREEN_MENU)) << "options";
    ChooseMenuEntry(kEntryHelp);
    platform::headless::Wait(3 * kMenuTickMs);
    TapAt({120, 160});
    platform::headless::Wait(3 * kMenuTickMs);
    TapAt({120, 160});
    ASSERT_TRUE(WaitForScreen(SCREEN_MENU)) << "help";
    ChooseMenuEntry(kEntryCredits);
    platform::headless::Wait(30 * kMenuTickMs);
    TapAt({120, 160});
    ASSERT_TRUE(WaitForScreen(SCREEN_MENU, 400)) << "credits";

    ChooseMenuEntry(kEntryNewOuting);
    ASSERT_TRUE(WaitForScreen(SCREEN_MAP_NEW, 50)) << "map";
    TapAt(SpotForScene(Scene()));
    platform::headless::Wait(kMenuTickMs);
    TapAt(kMapStart);
    for (int i = 0; i < 40 && !InOuting(); ++i) platform::headless::Wait(kMenuTickMs);
    ASSERT_TRUE(InOuting()) << "outing";
    platform::headless::Wait(kPlayTickMs);
    // The pen is held for 20 play ticks, one second, to charge the cast; the 60 ticks after its
    // release give the outing three seconds to run.
    platform::headless::PenDown(120, 200);
    platform::headless::Wait(20 * kPlayTickMs);
    platform::headless::PenUp(120, 200);
    platform::headless::Wait(60 * kPlayTickMs);
    for (platform::Point item : {kInGameBait, kInGameBait, kInGameFloat, kInGameFloat}) {
      // The tab also closes an open menu, so it is tapped only when the menu is closed.
      if (Game().MenuState() == kMenuClosed) TapAt(kInGameMenuTab);
      TapAt(item);
    }
    TapAt(kInGameKeepNet);
    TapAt(kKeepNetNext);
    TapAt(kKeepNetClose);
    TapAt(kInGameMenuTab);
    ASSERT_TRUE(SetOptionsFromGame()) << "options over the outing";
    SaveFromGame();
    ASSERT_TRUE(QuitOuting()) << "quit";
    // Resumes the save made just above; DamageFile removed any older one.
    ASSERT_TRUE(StartOuting(true)) << "resume";
    ASSERT_TRUE(QuitOuting()) << "quit the resumed outing";
  }

  bool WasRead() const {
    // The leading space makes the whole name match, so a longer name that merely ends in this one
    // is not taken for it. The size test below keeps the unsigned subtraction from wrapping.
    const std::string ending = " " + GetParam();
    for (const std::string& line : platform::headless::TraceEvents("read")) {
      if (line.size() > ending.size() && line.compare(line.size() - ending.size(), ending.size(), ending) == 0) return true;
    }
    return false;
  }

  // As a set, repeated boxes with the same text count once, so the test checks which texts
  // appeared and not how often.
  static std::set<std::string> MessageBoxes() {
    const std::vector<std::string> texts = tidewick::test::TraceFields("msgbox");
    return {texts.begin(), texts.end()};
  }
};

// An unreadable pack yields no damage cases at all; this test does not depend on the list having
// entries and fails then.
TEST(CorruptPackFilesTest, ThePackIsThere) { EXPECT_GT(PackFiles().size(), 100u); }

TEST_P(CorruptPackTest, TheProgramGetsThroughEveryScreen) {
  const bool jpeg = fs::path(GetParam()).extension() == ".shj";
  const bool sound = fs::path(GetParam()).extension() == ".shw";
  const std::set<std::string> jpegLoaderTexts = {"No File!", "DII Failed!", "GetObject Failed!"};
  for (Damage damage : kDamages) {
    SCOPED_TRACE(Name(damage));
    // The file is swapped while the program is stopped, so the next start meets the damage from
    // its first read.
    StopProgram();
    DamageFile(damage);
    StartProgram();
    Walk();
    const std::set<std::string> texts = MessageBoxes();
    for (const std::string& text : texts) {
      // For a file that is not a JPEG, any message box is a failure.
      EXPECT_TRUE(jpeg && jpegLoaderTexts.count(text) == 1) << "message box " << text;
    }
    if (jpeg && damage == Damage::kMissing) {
      EXPECT_EQ(texts.count("No File!"), 1u);
    }
    // Proof that the walk came to the file; sounds are played by name only.
    if (!sound && damage != Damage::kMissing) {
      EXPECT_TRUE(WasRead()) << "the walk never read the file";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(PackFiles, CorruptPackTest, ::testing::ValuesIn(PackFiles()),
                         [](const ::testing::TestParamInfo<std::string>& file) {
                           // Test names may not contain dots. The extension is kept, so files
                           // differing only in it still get different names.
                           std::string name = file.param;
                           std::replace(name.begin(), name.end(), '.', '_');
                           return name;
                         });

}  // namespace
