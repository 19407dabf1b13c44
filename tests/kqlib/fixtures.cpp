/*
 * Builds the inputs the kqlib tests load: picture, palette, sound and JPEG files, random bitmaps
 * and a current palette. The builders append little-endian fields to a Bytes vector and take
 * header values separately from the payload, so a test can make the two disagree. Write then
 * stores the bytes under Dir() and hands back the path for the loader.
 */
#include "fixtures.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>  // after <cstdio>, which it needs

#include "platform/file.h"
#include "platform/runtime.h"
#include "temp_dir.h"

namespace kqtest {

const std::wstring& Dir() {
  // Removed when the test process ends.
  static const tidewick::test::TempDir temp("kqlib-tests");
  // Callers append a file name with nothing in between, so this string has to end in a separator.
  static const std::wstring dir = platform::FromUtf8(temp.Slashed());
  return dir;
}

void StartHeadless(bool rotated) {
  platform::RuntimeOptions options;
  options.backend = platform::BackendKind::kHeadless;
  options.programDir = Dir();
  options.rotatedDisplay = rotated;
  platform::Start(options);
}

std::wstring Write(const std::string& name, const Bytes& bytes) {
  const std::wstring path = Dir() + platform::FromUtf8(name);
  FILE* file = std::fopen(platform::ToUtf8(path).c_str(), "wb");
  // A file that cannot be opened is not reported here; the path is returned all the same and the
  // failure shows up when the test loads it.
  if (file != nullptr) {
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
  }
  return path;
}

// Low byte first: 0x1234 is stored as 34 12.
void Put16(Bytes* out, uint16_t v) {
  out->push_back(static_cast<uint8_t>(v));
  out->push_back(static_cast<uint8_t>(v >> 8));
}

void Put32(Bytes* out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out->push_back(static_cast<uint8_t>(v >> (8 * i)));
}

Bytes RawImage(uint32_t width, uint32_t height, uint16_t bits, const Bytes& pixels) {
  Bytes out = {'T', 'W'};
  Put32(&out, width);
  Put32(&out, height);
  Put16(&out, bits);
  out.insert(out.end(), pixels.begin(), pixels.end());
  return out;
}

Bytes Bmp(uint32_t width, uint32_t height, uint16_t bits, uint32_t sizeImage, const Bytes& data, uint32_t offBits) {
  Bytes out = {'B', 'M'};
  // The size field is offBits plus the data. An offBits below 54 is written as given, but the data
  // still starts at byte 54, because the padding below runs to at least that length.
  Put32(&out, static_cast<uint32_t>(offBits + data.size()));
  Put32(&out, 0);
  Put32(&out, offBits);
  Put32(&out, 40);
  Put32(&out, width);
  Put32(&out, height);
  Put16(&out, 1);
  Put16(&out, bits);
  Put32(&out, 0);
  Put32(&out, sizeImage);
  while (out.size() < 54 || out.size() < offBits) out.push_back(0);
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

Bytes PaletteFile(uint8_t countByte, const std::vector<uint16_t>& entries) {
  // The count byte is independent of the entries, so the header can claim more or fewer than
  // follow.
  Bytes out = {'T', 'W', countByte};
  for (uint16_t e : entries) Put16(&out, e);
  return out;
}

Bytes Wave(uint32_t dataLength, const Bytes& samples) {
  Bytes out = {'R', 'I', 'F', 'F'};
  // The RIFF size leaves out its own first 8 bytes: a 44-byte header gives 36, plus the samples.
  // The data chunk's length is the caller's and may differ from the samples written.
  Put32(&out, static_cast<uint32_t>(36 + samples.size()));
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  Put32(&out, 16);
  Put16(&out, 1);
  Put16(&out, 1);
  Put32(&out, 8000);
  Put32(&out, 8000);
  Put16(&out, 1);
  Put16(&out, 8);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  Put32(&out, dataLength);
  out.insert(out.end(), samples.begin(), samples.end());
  return out;
}

Bytes Jpeg(int width, int height, const std::function<uint32_t(int, int)>& rgb, int quality) {
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  // The error manager has to be in place before jpeg_create_compress, which already reports
  // through it.
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // Derives its settings from in_color_space, so that is set first; the quality comes after, or
  // the defaults would replace it.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<uint8_t> row(static_cast<size_t>(width) * 3);
  // jpeg_write_scanlines advances next_scanline, which ends the loop.
  while (info.next_scanline < info.image_height) {
    const int y = static_cast<int>(info.next_scanline);
    for (int x = 0; x < width; ++x) {
      const uint32_t c = rgb(x, y);
      row[3 * x] = static_cast<uint8_t>(c >> 16);
      row[3 * x + 1] = static_cast<uint8_t>(c >> 8);
      row[3 * x + 2] = static_cast<uint8_t>(c);
    }
    JSAMPROW line = row.data();
    jpeg_write_scanlines(&info, &line, 1);
  }
  jpeg_finish_compress(&info);
  // The buffer and size are final only after jpeg_finish_compress. libjpeg allocated the memory,
  // so it is copied out and then freed here.
  Bytes out(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return out;
}

std::vector<uint16_t> Pixels16(const _KQBMP& bmp) {
  // Sized from the record and zero-filled, so a bitmap without pixels or of another depth yields
  // zeros.
  std::vector<uint16_t> out(static_cast<size_t>(bmp.dwWidth) * bmp.dwHeight);
  if (bmp.pBits != nullptr && bmp.wBitCount == 16) std::memcpy(out.data(), bmp.pBits, out.size() * 2);
  return out;
}

void Random16(_KQBMP* bmp, uint32_t width, uint32_t height, std::mt19937& rng, int colours) {
  CKQBitmapProc::CreateBlankBitmap(bmp, width, height, 16, 6);
  std::vector<uint16_t> palette;
  for (int i = 0; i < colours; ++i) palette.push_back(static_cast<uint16_t>(rng()));
  auto* p = reinterpret_cast<uint16_t*>(bmp->pBits);
  for (uint32_t i = 0; i < width * height; ++i)
    p[i] = colours > 0 ? palette[rng() % palette.size()] : static_cast<uint16_t>(rng());
}

void Random8(_KQBMP* bmp, uint32_t width, uint32_t height, std::mt19937& rng) {
  CKQBitmapProc::CreateBlankBitmap(bmp, width, height, 8, 6);
  for (uint32_t i = 0; i < width * height; ++i) bmp->pBits[i] = static_cast<uint8_t>(rng());
}

CurrentPalette::CurrentPalette(const std::vector<uint16_t>& entries) {
  palette_ = static_cast<_KQPALETTE*>(std::calloc(1, sizeof(_KQPALETTE)));
  // The shift binds first, giving 0x5754, which is the bytes 'T', 'W' in little-endian order.
  palette_->wMagic = 'T' | 'W' << 8;
  palette_->nCount = static_cast<int16_t>(entries.size());
  // An empty list still allocates one entry, so pEntries does not depend on what calloc returns
  // for zero elements.
  palette_->pEntries = static_cast<uint16_t*>(std::calloc(entries.empty() ? 1 : entries.size(), 2));
  std::memcpy(palette_->pEntries, entries.data(), entries.size() * 2);
  CKQLib lib;
  // SetPalette hands back the palette it replaces, which is released here. The setting outlives
  // this local CKQLib; the destructor reads it through another one.
  KQReleasePalette(lib.SetPalette(palette_));
}

CurrentPalette::~CurrentPalette() {
  CKQLib lib;
  // Clears the setting only if this palette is still current, and does so before the release so
  // that no freed palette stays current. The cast picks the pointer overload.
  if (lib.GetCurPalette() == palette_) lib.SetPalette(static_cast<_KQPALETTE*>(nullptr));
  KQReleasePalette(palette_);
}

std::vector<kqlib::SimdLevel> Levels() {
  std::vector<kqlib::SimdLevel> levels;
  // Relies on the levels being numbered from 0 upwards without gaps.
  for (int l = 0; l <= static_cast<int>(kqlib::DetectedSimdLevel()); ++l)
    levels.push_back(static_cast<kqlib::SimdLevel>(l));
  return levels;
}

const char* Name(kqlib::SimdLevel level) { return kqlib::SimdLevelName(level); }

}  // namespace kqtest
