// The converter as a user runs it: bad input gives a message and a nonzero
// exit, a refused input or a sheet too large exits 2 at once and within
// bounded memory, and a failed write leaves the old file as it was.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "binary_io.h"
#include "temp_dir.h"
#include "tw_image.h"

namespace {

namespace fs = std::filesystem;

// The sanitizers' shadow memory and quarantine would count against the
// converter: its memory is measured in the plain builds only.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMeasuresMemory = false;
#else
constexpr bool kMeasuresMemory = true;
#endif

struct ConverterRun {
  int status = -1;  // -1 for a signal
  std::string output;
  long maxRssKb = 0;
};

// A separate process with its own resource count; the limit stops a hang.
ConverterRun Converter(const std::vector<std::string>& arguments, const fs::path& scratch) {
  std::vector<std::string> words{"timeout", "-k", "2", "60", TIDEWICK_KQCONVERT};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  // The labels' fonts keep fontconfig's caches to the end, which the leak checker would report.
  std::string suppressions = "LSAN_OPTIONS=suppressions=" TIDEWICK_LSAN_SUPPRESSIONS;
  std::vector<char*> envp{suppressions.data()};
  for (char** variable = environ; *variable; ++variable)
    if (std::strncmp(*variable, "LSAN_OPTIONS=", 13) != 0) envp.push_back(*variable);
  envp.push_back(nullptr);
  const std::string log = (scratch / "converter.log").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  ConverterRun run;
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, "timeout", &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return run;
  int raw = 0;
  struct rusage usage {};
  ::wait4(pid, &raw, 0, &usage);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::ifstream in(log);
  run.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // timeout waits for the converter, so its children's peak is the converter's.
  run.maxRssKb = usage.ru_maxrss;
  return run;
}

void ExpectPeakBelow(const ConverterRun& run, long megabytes) {
  if (kMeasuresMemory) {
    EXPECT_LT(run.maxRssKb, megabytes << 10);
  }
}

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Put(const fs::path& path, const assetio::Bytes& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

assetio::Bytes TwImageOf(std::uint32_t width, std::uint32_t height) {
  return assetio::EncodeTwImage({width, height, 16, std::vector<std::uint16_t>(std::size_t{width} * height, 0x07E0)});
}

// A small progressive picture whose last scan is repeated until the file
// holds `scans` of them: each one costs a decoder a whole pass.
assetio::Bytes ScanBomb(int scans) {
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = info.image_height = 8;
  info.input_components = 1;
  info.in_color_space = JCS_GRAYSCALE;
  jpeg_set_defaults(&info);
  jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(8, 128);
  for (int y = 0; y < 8; ++y) {
    JSAMPROW line = row.data();
    jpeg_write_scanlines(&info, &line, 1);
  }
  jpeg_finish_compress(&info);
  assetio::Bytes bytes(buffer, buffer + size - 2);  // without the end-of-image marker
  jpeg_destroy_compress(&info);
  std::free(buffer);
  // The grey picture's final scan: its AC refinement, header and nothing more.
  const std::uint8_t refinement[] = {0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x01, 0x3F, 0x10};
  for (int i = 0; i < scans; ++i) bytes.insert(bytes.end(), std::begin(refinement), std::end(refinement));
  bytes.insert(bytes.end(), {0xFF, 0xD9});
  return bytes;
}

class ConverterTest : public ::testing::Test {
 protected:
  tidewick::test::TempDir dir{"kqconvert-cli-test"};
  ConverterRun Run(const std::vector<std::string>& arguments) { return Converter(arguments, dir.Path()); }
  std::string In(const std::string& name) const { return (dir / name).string(); }
};

TEST_F(ConverterTest, FailsLoudlyOnBadInput) {
  std::ofstream(In("junk.png")) << "this is not a picture";
  const struct {
    std::vector<std::string> arguments;
    int status;
  } cases[] = {
      {{}, 2},                                          // usage
      {{"frobnicate", "a", "b"}, 2},                    // unknown command
      {{"png-to-shk", In("junk.png"), In("o.shk"), "--key"}, 2},  // option without its value
      {{"png-to-shk", In("junk.png"), In("o.shk"), "--key", "red"}, 2},
      {{"--frobnicate"}, 2},
      {{"png-to-shk", In("junk.png"), In("o.shk")}, 1},
      {{"png-to-shk", In("missing.png"), In("o.shk")}, 1},
      {{"sheet", In("nothere"), In("o.png")}, 1},
  };
  for (const auto& c : cases) {
    const ConverterRun run = Run(c.arguments);
    EXPECT_EQ(run.status, c.status) << run.output;
    EXPECT_NE(run.output.find("kqconvert: "), std::string::npos) << run.output;
  }
  EXPECT_FALSE(fs::exists(dir / "o.shk"));
}

TEST_F(ConverterTest, HelpPrintsTheUsage) {
  for (const char* word : {"--help", "-h"}) {
    const ConverterRun run = Run({word});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output.rfind("usage:", 0), 0u) << run.output;
  }
}

// Not a regular file, or larger than any picture: refused before reading, never waited on.
TEST_F(ConverterTest, InputsThatAreNotPlainFilesAreRefused) {
  ASSERT_EQ(::mkfifo(In("fifo.png").c_str(), 0644), 0);
  fs::create_directory(dir / "folder.png");
  { std::ofstream(In("huge.wav")); }
  fs::resize_file(dir / "huge.wav", (64u << 20) + 1);
  for (const std::string& input : {In("fifo.png"), std::string("/dev/zero"), In("folder.png"), In("huge.wav")}) {
    SCOPED_TRACE(input);
    const ConverterRun run = Run({input.find(".wav") != std::string::npos ? "wav-to-shw" : "png-to-shk", input, In("out")});
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find(input), std::string::npos) << run.output;
    ExpectPeakBelow(run, 100);
    EXPECT_FALSE(fs::exists(dir / "out"));
  }
  // Nor is an output: a rename would put a device or a FIFO aside.
  Put(dir / "picture.shk", TwImageOf(4, 4));
  const ConverterRun run = Run({"shk-to-png", In("picture.shk"), In("fifo.png")});
  EXPECT_EQ(run.status, 2) << run.output;
  EXPECT_TRUE(fs::is_fifo(dir / "fifo.png"));
}

// The replace the game uses: on a full disk the old file stays byte for byte.
TEST_F(ConverterTest, AFailedWriteLeavesTheOldFileAsItWas) {
  const fs::path disk = dir / "disk";
  fs::create_directory(disk);
  if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=256k") != 0) GTEST_SKIP() << "mounting a small tmpfs needs root";
  Put(dir / "picture.shk", TwImageOf(200, 200));
  const ConverterRun png = Run({"shk-to-png", In("picture.shk"), In("picture.png")});
  const fs::path old = disk / "success.shk";
  Put(old, TwImageOf(100, 100));
  const std::string before = Contents(old);
  {
    std::ofstream filler(disk / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
    }
  }
  const ConverterRun run = Run({"png-to-shk", In("picture.png"), old.string()});
  const std::string after = Contents(old);
  const bool leftover = fs::exists(disk / "success.shk.new");
  ::umount(disk.c_str());
  ASSERT_EQ(png.status, 0) << png.output;
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find(old.string()), std::string::npos) << run.output;
  EXPECT_EQ(after, before);
  EXPECT_FALSE(leftover);
}

// Each pack is refused with exit 2 before the sheet is made, in little memory:
// sheets taller than cairo holds, one of too many pixels, a scan bomb.
TEST_F(ConverterTest, ASheetTooLargeOrOfARefusedPictureExitsTwo) {
  const struct {
    const char* what;
    int count;
    std::uint32_t width, height;
    const char* sheetWidth;
  } packs[] = {
      {"five 1 x 8192 one to a row", 5, 1, 8192, "100"},
      {"5000 empty files", 5000, 0, 0, "1000"},
      {"246 tall pictures on a wide sheet", 246, 8, 8000, "8192"},
  };
  for (const auto& pack : packs) {
    SCOPED_TRACE(pack.what);
    const fs::path folder = dir / pack.what;
    fs::create_directory(folder);
    const assetio::Bytes bytes = pack.width ? TwImageOf(pack.width, pack.height) : assetio::Bytes{};
    for (int i = 0; i < pack.count; ++i) Put(folder / ("p" + std::to_string(i) + ".shk"), bytes);
    const ConverterRun run = Run({"sheet", folder.string(), In("sheet.png"), "--width", pack.sheetWidth});
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find("--only"), std::string::npos) << run.output;
    ExpectPeakBelow(run, 256);
    EXPECT_FALSE(fs::exists(dir / "sheet.png"));
  }
  const fs::path bomb = dir / "bomb";
  fs::create_directory(bomb);
  Put(bomb / "scans.shj", ScanBomb(100000));
  const ConverterRun run = Run({"sheet", bomb.string(), In("sheet.png")});
  EXPECT_EQ(run.status, 2) << run.output;
  EXPECT_NE(run.output.find("500 scans"), std::string::npos) << run.output;
}

// The largest sheet the checks let through, of pictures that compress badly,
// stays within 256 MB.
TEST_F(ConverterTest, TheLargestSheetStaysWithinItsMemory) {
  const fs::path folder = dir / "noise";
  fs::create_directory(folder);
  std::uint32_t state = 24;
  for (int i = 0; i < 4; ++i) {
    assetio::TwImage image{2000, 1950, 16, std::vector<std::uint16_t>(2000 * 1950)};
    for (std::uint16_t& pixel : image.pixels) pixel = static_cast<std::uint16_t>((state = state * 1664525u + 1013904223u) >> 16);
    Put(folder / ("n" + std::to_string(i) + ".shk"), assetio::EncodeTwImage(image));
  }
  const ConverterRun run = Run({"sheet", folder.string(), In("sheet.png"), "--width", "8192"});
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_GT(fs::file_size(dir / "sheet.png"), 16u << 20);
  ExpectPeakBelow(run, 256);
  std::printf("largest sheet: %ld MB at most in memory\n", run.maxRssKb >> 10);
}

}  // namespace
