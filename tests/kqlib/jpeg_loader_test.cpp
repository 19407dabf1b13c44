/*
 * Tests the way from a JPEG file to a 16-bit bitmap, from the decoder's data callback up to
 * LoadJPEG and LoadJPEG2. Pictures are generated from Scene, written to the test directory and
 * loaded, then compared with a direct libjpeg decode or with a second load. A file that opens but
 * cannot be decoded still returns KQ_OK, so the tests also read bValid, pBits and the message
 * boxes in the headless trace. Tests that use the trace start the headless platform first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>  // after <cstdio>, which it needs

#include "fixtures.h"
#include "kqlib.h"
#include "platform/file.h"
#include "platform/headless.h"
#include "platform/image_decoder.h"
#include "platform/window.h"

namespace {

uint32_t Scene(int x, int y) {
  // Top half reddish, bottom half bluish, with texture.
  const uint32_t t = static_cast<uint32_t>((x * 7 + y * 13) % 64);
  return y < 160 ? (0xC00000 | t << 8) : (0x0000C0 | t << 8);
}

// The same file decoded straight with libjpeg, top row first, truncated to RGB565.
std::vector<uint16_t> DecodeDirectly(const kqtest::Bytes& file, int* width, int* height) {
  jpeg_decompress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, file.data(), file.size());
  jpeg_read_header(&info, TRUE);
  // Set after jpeg_read_header, which fills in a default, and before jpeg_start_decompress, which
  // fixes the output format.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  *width = static_cast<int>(info.output_width);
  *height = static_cast<int>(info.output_height);
  std::vector<uint16_t> out;
  // output_width is valid once jpeg_start_decompress has run.
  std::vector<uint8_t> row(info.output_width * 3);
  while (info.output_scanline < info.output_height) {
    JSAMPROW line = row.data();
    jpeg_read_scanlines(&info, &line, 1);
    // Drops the low 3, 2 and 3 bits: 0xC03F00 becomes 0xC000 | 0x01E0 | 0 = 0xC1E0.
    for (size_t x = 0; x < info.output_width; ++x)
      out.push_back(
          static_cast<uint16_t>(((row[3 * x] & 0xF8) << 8) | ((row[3 * x + 1] & 0xFC) << 3) | (row[3 * x + 2] >> 3)));
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return out;
}

TEST(LoadJPEG, ScenePictureLoadsUpright) {
  for (kqlib::SimdLevel level : kqtest::Levels()) {
    kqtest::SimdScope scope(level);
    SCOPED_TRACE(kqtest::Name(level));
    kqtest::StartHeadless();
    const kqtest::Bytes file = kqtest::Jpeg(480, 320, Scene);
    _KQBMP bmp;
    // Set beforehand so the check below shows that loading resets it.
    bmp.bColorKey = 1;
    ASSERT_EQ(CKQBitmapProc::LoadJPEG(kqtest::Write("bg00.shj", file).c_str(), &bmp), KQ_OK);
    EXPECT_EQ(bmp.dwWidth, 480u);
    EXPECT_EQ(bmp.dwHeight, 320u);
    EXPECT_EQ(bmp.wBitCount, 16);
    // 480 * 320 pixels at 2 bytes each.
    EXPECT_EQ(bmp.dwSize, 307200u);
    EXPECT_EQ(bmp.bValid, 1);
    EXPECT_EQ(bmp.bColorKey, 0);
    int w = 0, h = 0;
    // The expected rows run top to bottom, so an upside-down result fails. The reference does not
    // depend on the level, so each one has to produce identical pixels.
    EXPECT_EQ(kqtest::Pixels16(bmp), DecodeDirectly(file, &w, &h));
    EXPECT_TRUE(platform::headless::TraceEvents("msgbox").empty());
  }
}

TEST(LoadJPEG, MissingAndBrokenFiles) {
  kqtest::StartHeadless();
  _KQBMP bmp;
  CKQBitmapProc::CreateBlankBitmap(&bmp, 2, 2, 16, 6);
  // Kept to show that a file that cannot be opened leaves the record's old pixels in place.
  const uint8_t* before = bmp.pBits;
  EXPECT_EQ(CKQBitmapProc::LoadJPEG((kqtest::Dir() + L"nothere.shj").c_str(), &bmp), KQERR_OPEN_FILE);
  EXPECT_EQ(bmp.pBits, before);
  EXPECT_EQ(CKQBitmapProc::LoadJPEG(nullptr, &bmp), KQERR_OPEN_FILE);
  auto boxes = platform::headless::TraceEvents("msgbox");
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], "0 msgbox No File!");

  kqtest::Bytes broken = kqtest::Jpeg(64, 64, Scene);
  // Twenty bytes hold the start marker and the 18-byte JFIF segment, so the file ends before any
  // tables or picture size.
  broken.resize(20);
  struct Case {
    const char* name;
    kqtest::Bytes file;
  };
  const Case cases[] = {
      {"broken.shj", broken},
      {"notjpeg.shj", kqtest::Bytes(300, 0x55)},
      {"empty.shj", {}},
      {"toolarge.shj", kqtest::Jpeg(1025, 8, Scene, 50)},  // beyond the decoder's 1024 x 768: refused
  };
  for (const Case& c : cases) {
    // Without this, boxes from earlier cases would add to the count of two.
    platform::headless::ClearTrace();
    // Reports KQ_OK for each of these files; the failure shows in bValid being 0 and pBits being
    // null. The record is reused, so pixels it held before are gone as well.
    ASSERT_EQ(CKQBitmapProc::LoadJPEG(kqtest::Write(c.name, c.file).c_str(), &bmp), KQ_OK) << c.name;
    EXPECT_EQ(bmp.bValid, 0) << c.name;
    EXPECT_EQ(bmp.pBits, nullptr) << c.name;
    boxes = platform::headless::TraceEvents("msgbox");
    ASSERT_EQ(boxes.size(), 2u) << c.name;
    EXPECT_EQ(boxes[0], "0 msgbox DII Failed!");
    EXPECT_EQ(boxes[1], "0 msgbox GetObject Failed!");
  }
}

TEST(LoadJPEG, TruncatedPictureLoadsWhatItHas) {
  kqtest::StartHeadless();
  kqtest::Bytes file = kqtest::Jpeg(64, 64, Scene);
  // Cuts into the compressed data but leaves the headers, so the size stays 64 x 64 and the
  // missing part has to be filled in.
  file.resize(file.size() * 2 / 3);
  const std::wstring path = kqtest::Write("cut.shj", file);
  _KQBMP first, second;
  ASSERT_EQ(CKQBitmapProc::LoadJPEG(path.c_str(), &first), KQ_OK);
  ASSERT_EQ(CKQBitmapProc::LoadJPEG(path.c_str(), &second), KQ_OK);
  EXPECT_EQ(first.dwWidth, 64u);
  EXPECT_EQ(first.dwHeight, 64u);
  EXPECT_EQ(kqtest::Pixels16(first), kqtest::Pixels16(second));  // nothing left unset
  EXPECT_TRUE(platform::headless::TraceEvents("msgbox").empty());
}

TEST(LoadJPEG, WidthsWhoseRowsArePaddedStayInside) {
  kqtest::StartHeadless();
  // At 24 bits these rows take 3, 15, 30 and 717 bytes and are padded to 4, 16, 32 and 720. The
  // 16-bit result has no padding: 239 * 7 * 2 = 3346 bytes.
  for (int width : {1, 5, 10, 239}) {
    _KQBMP bmp;
    const std::wstring path = kqtest::Write("odd.shj", kqtest::Jpeg(width, 7, Scene));
    ASSERT_EQ(CKQBitmapProc::LoadJPEG(path.c_str(), &bmp), KQ_OK);
    EXPECT_EQ(bmp.dwWidth, static_cast<uint32_t>(width));
    EXPECT_EQ(bmp.dwSize, static_cast<uint32_t>(width) * 7 * 2);
  }
}

TEST(GetImageData, InvalidHandleReadsNothing) {
  uint8_t buffer[16] = {};
  // Neither number is an open file handle, so the count of bytes read is 0.
  EXPECT_EQ(CKQBitmapProc::GetImageData(buffer, sizeof buffer, -1), 0u);
  EXPECT_EQ(CKQBitmapProc::GetImageData(buffer, sizeof buffer, 12345), 0u);
}

// The decoder pulls the file in pieces of at most 4096 bytes, whatever its buffer.
struct Feed {
  const kqtest::Bytes* file = nullptr;
  size_t at = 0;
  uint32_t largest = 0;
  int calls = 0;
};
// The callback's one spare parameter is a 32-bit integer, too narrow for a pointer on 64-bit
// builds, so its state lives in a global.
Feed g_feed;

uint32_t FeedData(uint8_t* buffer, uint32_t size, int32_t) {
  // Records the size asked for, not the size delivered, so a short last piece does not hide a
  // large request.
  g_feed.largest = std::max(g_feed.largest, size);
  ++g_feed.calls;
  // The last piece is short, and once the file is used up the result is 0.
  const size_t n = std::min<size_t>(size, g_feed.file->size() - g_feed.at);
  std::memcpy(buffer, g_feed.file->data() + g_feed.at, n);
  g_feed.at += n;
  return static_cast<uint32_t>(n);
}

TEST(ImageDecoder, PullsPiecesOfAtMost4096Bytes) {
  const kqtest::Bytes file = kqtest::Jpeg(480, 320, Scene, 95);
  // Makes sure the file needs more than three pieces.
  ASSERT_GT(file.size(), 3 * 4096u);
  // Resets the counters and points at the local file, which has to outlive the decode.
  g_feed = Feed{&file};
  std::vector<uint8_t> buffer(10000);
  platform::image::DibHandle dib = nullptr;
  platform::image::DecompressRequest request;
  request.dwSize = 60;
  request.pbBuffer = buffer.data();
  request.dwBufferMax = static_cast<uint32_t>(buffer.size());
  request.phBM = &dib;
  request.iBitDepth = 24;
  request.iScale = 100;
  request.iMaxWidth = 1024;
  request.iMaxHeight = 768;
  request.pfnGetData = FeedData;
  ASSERT_GE(platform::image::DecompressImageIndirect(&request), 0);
  EXPECT_EQ(g_feed.largest, 4096u);
  EXPECT_EQ(g_feed.at, file.size());
  platform::image::DibDescription d;
  ASSERT_TRUE(platform::image::GetDibDescription(dib, &d));
  EXPECT_EQ(d.width, 480);
  EXPECT_EQ(d.height, 320);
  // 480 * 3 = 1440, already a multiple of 4, so there is no padding.
  EXPECT_EQ(d.rowBytes, 1440);
  EXPECT_EQ(d.bitsPerPixel, 24);
  // The caller owns the decoded image and has to delete it.
  platform::image::DeleteDib(dib);
}

TEST(LoadJPEG2, ReadsThePictureBackThroughTheWindow) {
  kqtest::StartHeadless();
  platform::FrameWindow frame;
  frame.CreateFrame(L"Tidewick");
  CKQBitmapProc proc;
  const std::wstring path = kqtest::Write("help.shj", kqtest::Jpeg(240, 320, Scene));
  _KQBMP first, second;
  ASSERT_EQ(CKQBitmapProc::LoadJPEG(path.c_str(), &first), KQ_OK);
  // The picture fits the 240 x 320 window exactly, so nothing is lost on the way and both loaders
  // must agree on each pixel.
  ASSERT_EQ(proc.LoadJPEG2(&frame, path.c_str(), &second), KQ_OK);
  EXPECT_EQ(second.wBitCount, 16);
  EXPECT_EQ(second.dwSize, 240u * 320 * 2);
  EXPECT_EQ(kqtest::Pixels16(second), kqtest::Pixels16(first));

  // Beyond the window's 240 x 320, and for a window that is not live, black.
  const std::wstring wide = kqtest::Write("wide.shj", kqtest::Jpeg(300, 10, Scene));
  _KQBMP third, fourth;
  ASSERT_EQ(proc.LoadJPEG2(&frame, wide.c_str(), &third), KQ_OK);
  EXPECT_EQ(third.dwWidth, 300u);
  EXPECT_NE(reinterpret_cast<uint16_t*>(third.pBits)[0], 0);
  // Column 299 lies outside the 240 columns of the window and reads as 0, although the bitmap
  // keeps its full width of 300.
  EXPECT_EQ(reinterpret_cast<uint16_t*>(third.pBits)[299], 0);
  // CreateFrame is not called on this window. The load still returns KQ_OK, with 300 * 10 = 3000
  // black pixels.
  platform::FrameWindow dead;
  ASSERT_EQ(proc.LoadJPEG2(&dead, wide.c_str(), &fourth), KQ_OK);
  EXPECT_EQ(kqtest::Pixels16(fourth), std::vector<uint16_t>(3000, 0));
  EXPECT_EQ(proc.LoadJPEG2(&frame, (kqtest::Dir() + L"gone.shj").c_str(), &fourth), KQERR_OPEN_FILE);
  // The trace has not been cleared in this test, so the newest entry is the one to look at.
  EXPECT_EQ(platform::headless::TraceEvents("msgbox").back(), "0 msgbox No File!");
}

}  // namespace
