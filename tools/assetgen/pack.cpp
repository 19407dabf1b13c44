/*
 * Encodes pictures, palettes and sounds and stores them under one output directory. Each public
 * writer only picks the encoding and passes the bytes to Write, which adds the directory and keeps
 * the count.
 */
#include "pack.h"

#include "jpeg_file.h"

namespace assetgen {

Pack::Pack(std::string directory) : directory_(std::move(directory)) {
  // Lets Write simply join the strings. An empty directory stays empty, since a slash would turn
  // relative names into paths at the root.
  if (!directory_.empty() && directory_.back() != '/') directory_ += '/';
}

void Pack::Write(const std::string& file, const assetio::Bytes& bytes) {
  assetio::WriteFileBytes(directory_ + file, bytes);
  ++filesWritten_;
}

void Pack::Image(const std::string& file, const assetio::TwImage& image) { Write(file, assetio::EncodeTwImage(image)); }

void Pack::Picture(const std::string& file, const Canvas& canvas) {
  Write(file, assetio::EncodeJpeg(ToRgb(canvas), assetio::kPackJpegQuality));
}

void Pack::PaletteFile(const std::string& file, const assetio::Palette& palette) {
  Write(file, assetio::EncodePalette(palette));
}

void Pack::Sound(const std::string& file, const assetio::PcmSound& sound) {
  Write(file, assetio::EncodeCanonicalWav(sound));
}

}  // namespace assetgen
