// Writes the pack's files into the output directory, in the program's formats.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "canvas.h"
#include "palette_file.h"
#include "wav_file.h"

namespace assetgen {

class Pack {
 public:
  explicit Pack(std::string directory);

  void Image(const std::string& file, const assetio::TwImage& image);
  void Picture(const std::string& file, const Canvas& canvas);  // baseline JPEG
  void PaletteFile(const std::string& file, const assetio::Palette& palette);
  void Sound(const std::string& file, const assetio::PcmSound& sound);

  int filesWritten() const { return filesWritten_; }

 private:
  void Write(const std::string& file, const assetio::Bytes& bytes);

  std::string directory_;
  int filesWritten_ = 0;
};

// A picture that is cut into equal pieces by the game and must be 8-bit.
struct Strip {
  std::string file;
  std::unique_ptr<Canvas> canvas;
  std::uint16_t key;
};

}  // namespace assetgen
