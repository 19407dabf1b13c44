// Any folder of pictures drawn as a contact sheet must give a sheet or a
// refusal, never a crash or a read out of bounds. The input is the options'
// byte, then pieces after each "PICT": a kind byte ('k' image, 'j' JPEG,
// 'p' palette) and the file's bytes.
#include <dirent.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "contact_sheet.h"

namespace {

void Empty(const std::string& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir))
    if (entry->d_name[0] != '.') ::unlink((folder + entry->d_name).c_str());
  ::closedir(dir);
}

// One folder for the whole run, gone with it; its name outlives every
// destructor, as the removal runs after them.
char g_folder[] = "/tmp/fuzz-sheet-XXXXXX";

void RemoveFolder() {
  Empty(std::string(g_folder) + "/");
  ::rmdir(g_folder);
}

std::string Folder() {
  static const bool made = [] {
    if (!::mkdtemp(g_folder)) std::abort();
    std::atexit(RemoveFolder);
    return true;
  }();
  return made ? std::string(g_folder) + "/" : std::string();
}

}  // namespace

// The labels' font lookup keeps fontconfig's caches for the life of the
// process, by design, as the tests' suppressions say too.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string folder = Folder();
  Empty(folder);
  const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  constexpr const char kMark[] = "PICT";
  int count = 0;
  for (size_t at = bytes.find(kMark); at != std::string::npos && count < 24; ++count) {
    const size_t begin = at + 4;
    const size_t next = bytes.find(kMark, begin);
    const std::string piece = bytes.substr(begin, next == std::string::npos ? std::string::npos : next - begin);
    at = next;
    if (piece.empty()) continue;
    const char kind = piece[0];
    const std::string name = kind == 'p' ? "palette.shp" : "p" + std::to_string(count) + (kind == 'j' ? ".shj" : ".shk");
    std::ofstream(folder + name, std::ios::binary) << piece.substr(1);
  }
  kqconvert::SheetOptions options;
  options.width = 100 + (data[0] & 0x7F) * 64;
  options.half = (data[0] & 0x80) != 0;
  options.checkerKeys = {0x001F};
  try {
    kqconvert::ContactSheet(folder, options);
  } catch (const assetio::AssetError&) {
  }
  return 0;
}
