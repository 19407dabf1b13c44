// kqconvert: turns ordinary PNG and WAV files into the game's formats and back,
// and draws a contact sheet of a whole pack.
#include <cstdio>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "commands.h"
#include "contact_sheet.h"
#include "jpeg_file.h"

namespace {

// Turns a command line into one conversion and an exit status. Parse sorts the words into options
// and positionals without touching a file; Run then picks the command, reads the input, converts
// it in memory and writes the one output. Failures travel as exceptions up to main, which alone
// maps them to a message and status, so helpers throw instead of printing or exiting.
constexpr const char* kUsage =
    "usage:\n"
    "  kqconvert png-to-shk IN.png OUT.shk [--key 0x001F]...            16-bit image\n"
    "  kqconvert png-to-shk IN.png OUT.shk --palette P.shp [--key K]... 8-bit image, quantised to P\n"
    "  kqconvert shk-to-png IN.shk OUT.png [--palette P.shp] [--key K]\n"
    "  kqconvert png-to-shj IN.png OUT.shj [--quality 94]\n"
    "  kqconvert wav-to-shw IN.wav OUT.shw\n"
    "  kqconvert sheet PACK_DIR OUT.png [--palette palette.shp] [--key K]... [--only TEXT] [--width 1000] [--half]\n"
    "  kqconvert --help | --version\n"
    "\n"
    "Colours are RGB565 values such as 0x001F. With --key, transparent PNG pixels become\n"
    "the (first) key colour and visible pixels never do; without it a transparent pixel is\n"
    "an error. In 8-bit images the key colours 0x001F, 0xFFDF and 0xF800 are only used for\n"
    "pixels of exactly that colour. shk-to-png makes pixels of the --key colour transparent;\n"
    "sheet shows them as a checkerboard.\n"
    "\n"
    "Inputs must be regular files of at most 64 MB. An output is replaced whole or\n"
    "not at all: on a failed write the old file stays as it was.\n"
    "Exit status: 0 done, 1 a file could not be read, written or converted,\n"
    "2 a command line not understood or an input refused.\n";

// A command line the converter does not understand.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One struct serves all commands, and an option the chosen command has no use for is accepted and
// ignored.
struct Arguments {
  std::vector<std::string> positional;
  // Kept in command-line order, since the first key is the one that transparent PNG pixels become.
  std::vector<std::uint16_t> keys;
  std::string palette;
  std::string only;
  int quality = assetio::kPackJpegQuality;
  // Run always copies this over SheetOptions::width, so this default is the one that counts here.
  int width = 1000;
  bool half = false;
};

Arguments Parse(int argc, char** argv) {
  Arguments arguments;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    // Taking a value advances the loop's own index, so the value is not parsed again as a word.
    // With "png-to-shk a.png b.shk --key 0x001F", "--key" is argv[4], value() moves i to 5, and
    // the loop ends at 6. The next word is taken even if it starts with "--".
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw UsageError(word + " needs a value");
      return argv[++i];
    };
    if (word == "--key") {
      try {
        arguments.keys.push_back(kqconvert::ParseColour(value()));
      } catch (const assetio::AssetError& error) {
        // Rethrown as a usage error so that a malformed colour prints the usage text and exits
        // with 2.
        throw UsageError(error.what());
      }
    } else if (word == "--palette") {
      arguments.palette = value();
    } else if (word == "--only") {
      arguments.only = value();
    } else if (word == "--quality") {
      arguments.quality = std::atoi(value().c_str());
    } else if (word == "--width") {
      arguments.width = std::atoi(value().c_str());
      // Text that is not a number reads as 0 and is turned away here too. At 8192 wide, the
      // sheet's limit of 16 << 20 pixels leaves 2048 rows.
      if (arguments.width < 100 || arguments.width > 8192) throw UsageError("--width must be 100 to 8192");
    } else if (word == "--half") {
      // Options may stand before, between or after the positionals, whose own order is what
      // matters.
      arguments.half = true;
    } else if (word.rfind("--", 0) == 0) {
      throw UsageError("unknown option " + word);
    } else {
      arguments.positional.push_back(word);
    }
  }
  return arguments;
}

std::optional<assetio::Palette> PaletteFrom(const std::string& file) {
  // No palette is a valid choice: for png-to-shk it selects 16-bit output.
  if (file.empty()) return std::nullopt;
  return assetio::DecodePalette(assetio::ReadFileBytes(file));
}

int Run(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::puts("kqconvert " TIDEWICK_VERSION);
    return 0;
  }
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  const Arguments a = Parse(argc, argv);
  if (a.positional.size() != 3) throw UsageError("a command and two files are needed");
  const std::string& command = a.positional[0];
  const std::string& in = a.positional[1];
  const std::string& out = a.positional[2];
  if (command == "png-to-shk") {
    // The conversion finishes before WriteFileBytes is called, so an input that fails to convert
    // leaves an existing output alone.
    assetio::WriteFileBytes(out, kqconvert::PngToShk(assetio::ReadFileBytes(in), {a.keys, PaletteFrom(a.palette)}));
  } else if (command == "shk-to-png") {
    if (a.keys.size() > 1) throw UsageError("shk-to-png takes one --key");
    const std::optional<std::uint16_t> key = a.keys.empty() ? std::nullopt : std::optional(a.keys[0]);
    assetio::WriteFileBytes(out, kqconvert::ShkToPng(assetio::ReadFileBytes(in), {key, PaletteFrom(a.palette)}));
  } else if (command == "png-to-shj") {
    assetio::WriteFileBytes(out, kqconvert::PngToShj(assetio::ReadFileBytes(in), a.quality));
  } else if (command == "wav-to-shw") {
    assetio::WriteFileBytes(out, kqconvert::WavToShw(assetio::ReadFileBytes(in)));
  } else if (command == "sheet") {
    kqconvert::SheetOptions options;
    // Passed on as a name inside the pack, not loaded through PaletteFrom; without the option the
    // default name stays.
    if (!a.palette.empty()) options.paletteFile = a.palette;
    options.checkerKeys = a.keys;
    options.nameFilter = a.only;
    options.width = a.width;
    options.half = a.half;
    assetio::WriteFileBytes(out, kqconvert::ContactSheet(in, options));
  } else {
    throw UsageError("unknown command " + command);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const UsageError& error) {
    // Must come before the std::exception handler, which would also match a UsageError and return
    // 1 without the usage text.
    std::fprintf(stderr, "kqconvert: %s\n%s", error.what(), kUsage);
    return 2;
  } catch (const assetio::RefusedFile& error) {
    std::fprintf(stderr, "kqconvert: %s\n", error.what());
    return 2;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "kqconvert: %s\n", error.what());
    return 1;
  }
}
