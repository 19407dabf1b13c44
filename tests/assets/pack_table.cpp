/*
 * Builds one list of rules in memory and hands it out by reference, whole or one rule at a time by
 * file name. Small helpers start a rule from a name or take one by value and return it changed, so
 * calls nest from the inside out. Build runs through the pack screen by screen and sets the rarer
 * limits on a local copy before pushing it. The list is made once, on first use, and is const
 * afterwards, so callers share it without copying.
 */
#include "pack_table.h"

#include <stdexcept>

namespace packtest {

namespace {
// 16-bit colours with five bits of red, six of green and five of blue. kNearWhite is kWhite with
// the lowest green bit cleared, so the two keys never match the same pixel.
constexpr std::uint16_t kBlue = 0x001F, kNearWhite = 0xFFDF, kRed = 0xF800, kWhite = 0xFFFF;

// Everything but the name keeps its default: any depth, "palette.shp" as palette, and sizes of 0,
// which set no limit.
FileRule Image(std::string name) { return FileRule{std::move(name)}; }
FileRule Sized(std::string name, std::uint32_t w, std::uint32_t h) {
  FileRule rule{std::move(name)};
  rule.width = w, rule.height = h;
  return rule;
}
// The separate flag is needed because 0 is itself a colour, black, and could not mean "no key".
FileRule Keyed(FileRule rule, std::uint16_t key) {
  rule.keyed = true, rule.drawKey = key;
  return rule;
}
FileRule Depth16(FileRule rule) {
  rule.depth = Depth::k16;
  return rule;
}
FileRule Depth8(FileRule rule) {
  rule.depth = Depth::k8;
  return rule;
}
FileRule Sound(std::string name, int maxMilliseconds) {
  FileRule rule{std::move(name), Kind::kSound};
  rule.maxMilliseconds = maxMilliseconds;
  return rule;
}

// The helpers start from Kind::kImage, so pictures have their kind changed afterwards, while
// sounds and palettes name theirs at once.
std::vector<FileRule> Build() {
  std::vector<FileRule> t;
  // The outing.
  t.push_back(Sized("loading.shk", 240, 320));
  // Scene is the first digit and frame the second: bg00.shj to bg37.shj, 32 rules.
  for (int scene = 0; scene < 4; ++scene)
    for (int frame = 0; frame < 8; ++frame) {
      FileRule rule = Sized("bg" + std::to_string(scene) + std::to_string(frame) + ".shj", 480, 320);
      rule.kind = Kind::kPicture;
      t.push_back(rule);
    }
  for (int frame = 0; frame < 8; ++frame) t.push_back(Image("swbg0" + std::to_string(frame) + ".shk"));
  FileRule floatBody = Image("jji.shk");
  floatBody.minHeight = 28;
  t.push_back(floatBody);
  t.push_back(Image("cammy.shk"));
  t.push_back(Keyed(Image("naksidae.shk"), kBlue));
  // One canvas for every angler sprite, so that the figure never jumps; tall
  // enough for the rod's rim above the figure.
  constexpr std::uint32_t kAnglerWidth = 240, kAnglerHeight = 220;
  // Gives throw0.shk to throw7.shk and down0.shk to down7.shk, 16 rules.
  for (const char* family : {"throw", "down"})
    for (int i = 0; i < 8; ++i)
      t.push_back(Keyed(Sized(family + std::to_string(i) + ".shk", kAnglerWidth, kAnglerHeight), kBlue));
  // Pose comes before variant in the name, player00.shk to player32.shk, 12 rules.
  for (int pose = 0; pose < 4; ++pose)
    for (int variant = 0; variant < 3; ++variant)
      t.push_back(Keyed(Sized("player" + std::to_string(pose) + std::to_string(variant) + ".shk", kAnglerWidth,
                              kAnglerHeight), kBlue));
  for (int i = 0; i < 3; ++i)
    t.push_back(Keyed(Sized("getfish" + std::to_string(i) + ".shk", kAnglerWidth, kAnglerHeight), kBlue));
  // The heads-up display; strips are cut by 8-bit blits.
  FileRule digits = Keyed(Depth8(Image("number.shk")), kNearWhite);
  digits.maxHeight = 13;
  t.push_back(digits);
  FileRule clock = Keyed(Depth8(Image("time.shk")), kNearWhite);
  clock.maxHeight = 35;
  t.push_back(clock);
  FileRule frame = Keyed(Image("frame.shk"), kNearWhite);
  frame.height = 102;
  t.push_back(frame);
  FileRule bar = Image("graph.shk");
  bar.minHeight = 100;
  t.push_back(bar);
  t.push_back(Keyed(Image("menu.shk"), kBlue));
  // In-game menu, results and fish.
  FileRule panel = Keyed(Image("choice.shk"), kRed);
  // The width must be exactly 100, while the height may be anything from 278 up.
  panel.width = 100, panel.minHeight = 278;
  t.push_back(panel);
  for (int bait = 0; bait < 4; ++bait)
    for (int size = 0; size < 2; ++size) t.push_back(Keyed(Image("bait" + std::to_string(bait) + std::to_string(size) + ".shk"), kBlue));
  for (int kind = 0; kind < 2; ++kind)
    for (int size = 0; size < 2; ++size) t.push_back(Keyed(Image("float" + std::to_string(kind) + std::to_string(size) + ".shk"), kBlue));
  for (const char* name : {"tbait.shk", "tfloat.shk", "tsave.shk", "bgbait.shk", "bgfloat.shk"}) t.push_back(Image(name));
  for (const char* name : {"shownet.shk", "success.shk", "fail.shk"}) t.push_back(Sized(name, 240, 320));
  for (const char* species : {"pirami", "bunga", "inga"})
    for (int frameNo = 1; frameNo <= 3; ++frameNo) {
      // These frames count from 1, unlike the loops above: pirami01.shk to pirami03.shk. The "0"
      // is made a std::string because two plain character pointers cannot be added.
      FileRule fish = Keyed(Depth8(Image(species + std::string("0") + std::to_string(frameNo) + ".shk")), kBlue);
      fish.width = 500, fish.maxHeight = 165;
      t.push_back(fish);
    }
  for (const char* name : {"cornet.shk", "crucian.shk", "carp.shk"}) {
    FileRule label = Keyed(Image(name), kBlue);
    label.maxHeight = 21;
    t.push_back(label);
  }
  // Title and main menu: 16-bit, no palette is current when they are drawn.
  t.push_back(Keyed(Depth16(Image("twslg01.shk")), kWhite));
  t.push_back(Depth16(Sized("mmb01.shk", 240, 320)));
  t.push_back(Depth16(Sized("mmb01p.shk", 240, 320)));
  t.push_back(Keyed(Depth16(Image("adl01s.shk")), kBlue));
  // Options.
  FileRule options = Keyed(Image("ob01.shk"), kBlue);
  // Naming a palette here replaces the default "palette.shp"; an options image left without this
  // line would be tied to the wrong colours.
  options.minWidth = 195, options.minHeight = 232, options.palette = "option.shp";
  t.push_back(options);
  for (const char* name : {"ckbxar.shk", "sldbx.shk", "sldms.shk", "sldps.shk", "sctxt1d.shk", "sctxt30d.shk",
                           "sctxt60d.shk", "sctxt90d.shk"}) {
    FileRule part = Keyed(Image(name), kBlue);
    part.palette = "option.shp";
    t.push_back(part);
  }
  FileRule okDown = Image("obtno.shk");
  okDown.palette = "option.shp";
  t.push_back(okDown);
  // Map.
  for (const char* name : {"msa01.shk", "msa02.shk", "msa03.shk"}) {
    FileRule map = Sized(name, 240, 320);
    map.palette = "map.shp";
    t.push_back(map);
  }
  for (const char* name : {"snwg.shk", "sldg.shk", "mark.shk", "mwcu.shk", "mwcd.shk", "mbtnmu.shk", "mbtnmd.shk"}) {
    FileRule part = Keyed(Image(name), kBlue);
    part.palette = "map.shp";
    // rfind with position 0 tests for a prefix, so just mwcu.shk and mwcd.shk get the minimum
    // size. The comma keeps both assignments under the if; a semicolon there would give the height
    // to all seven parts.
    if (std::string(name).rfind("mwc", 0) == 0) part.minWidth = 105, part.minHeight = 77;
    t.push_back(part);
  }
  // Credits and help.
  FileRule scroll = Keyed(Image("cdscr.shk"), kBlue);
  scroll.maxWidth = 120, scroll.palette = "credit.shp";
  t.push_back(scroll);
  for (const char* name : {"cdbk1.shk", "cdbk2.shk", "cdbk3.shk"}) {
    FileRule back = Sized(name, 240, 320);
    back.palette = "credit.shp";
    t.push_back(back);
  }
  for (const char* name : {"mnhp.shj", "subhelp.shj"}) {
    FileRule page = Sized(name, 240, 320);
    page.kind = Kind::kPicture;
    t.push_back(page);
  }
  // The four palettes named in the image rules have rules of their own; a new palette name above
  // needs an entry here too.
  for (const char* name : {"palette.shp", "option.shp", "map.shp", "credit.shp"}) t.push_back({name, Kind::kPalette});
  // Sounds, with the time before something else normally cuts them off.
  const std::pair<const char*, int> sounds[] = {
      {"put", 450},    {"pong", 150},    {"getrod", 400},  {"getrod2", 400}, {"eh", 500},    {"t01", 100},
      {"t02", 100},    {"t03", 50},      {"t04", 50},      {"t05", 50},      {"t06", 50},    {"brk", 1000},
      {"fail", 2000},  {"success", 3000}, {"e1", 6000},    {"e2", 6000},     {"e3", 6000},   {"e4", 6000},
      {"mncgen", 100}, {"mncmap", 600},  {"itrbk", 3200},  {"mncgenb", 150}, {"scmain", 1000}, {"warn", 500},
      {"mncopt", 500}, {"occhk", 150},   {"ocsld", 150},   {"ocok", 300},    {"sts", 300},   {"ssel", 300},
      {"sbk1", 6000},  {"sbk2", 6000},   {"sbk3", 6000},   {"cred", 20000}};
  // The names above carry no extension, so {"put", 450} becomes the rule for put.shw with at most
  // 450 ms.
  for (const auto& [name, ms] : sounds) t.push_back(Sound(std::string(name) + ".shw", ms));
  return t;
}
}  // namespace

// The local static is built on the first call and lives until the program ends, so references into
// it stay valid between calls.
const std::vector<FileRule>& PackTable() {
  static const std::vector<FileRule> table = Build();
  return table;
}

// Searches from the front for the full name with its extension: "put.shw" is found, "put" throws.
// If a name were listed twice, the first rule would win.
const FileRule& Rule(const std::string& name) {
  for (const FileRule& rule : PackTable())
    if (rule.name == name) return rule;
  throw std::out_of_range("no rule for " + name);
}

}  // namespace packtest
