// Baseline JPEG through the classic libjpeg API, the file pulled through the
// request's read callback, the result a bottom-up device-independent bitmap.
#include "platform/image_decoder.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

// libjpeg's headers need the standard ones first, and each other in this order.
#include <jpeglib.h>

#include <jerror.h>

namespace platform::image {

// What a DibHandle points to. DecompressImageIndirect hands it to the caller, who keeps it until
// DeleteDib.
struct Dib {
  int32_t width = 0;
  int32_t height = 0;
  int32_t rowBytes = 0;
  uint16_t bitsPerPixel = 0;
  std::unique_ptr<uint8_t[]> bits;  // rowBytes * height, every byte written by the decode
};

namespace {

constexpr uint32_t kLargestPiece = 4096;
constexpr int32_t kFailed = -1;

// pub has to stay the first member: libjpeg knows only its address, and OnError casts that back to
// the whole struct.
struct ErrorManager {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
};

// libjpeg requires that error_exit does not return, so this jumps to the setjmp in Decode.
void OnError(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1); }
// Drops the text libjpeg would otherwise print to stderr.
void OnMessage(j_common_ptr) {}

// The decoder's own buffer holds several pieces, so that its fast path, which
// needs a few kilobytes in hand, runs most of the time.
constexpr uint32_t kStagedBytes = 4 * kLargestPiece;

// As with ErrorManager, pub comes first so that info->src can be cast back to this.
struct Source {
  jpeg_source_mgr pub;
  DecompressRequest* request;
  uint32_t piece;
  uint8_t* staged;
};

// A progressive file may hold any number of scans, each costing more work however few bytes it
// has. Exactly kMostJpegScans still pass; one more fails the decode through OnError.
void OnProgress(j_common_ptr common) {
  auto* info = reinterpret_cast<j_decompress_ptr>(common);
  if (info->input_scan_number > kMostJpegScans) ERREXIT(common, JERR_NOT_COMPILED);
}

const JOCTET kEndOfImage[2] = {0xFF, JPEG_EOI};

void InitSource(j_decompress_ptr) {}
void TermSource(j_decompress_ptr) {}

boolean FillInputBuffer(j_decompress_ptr info) {
  auto* source = reinterpret_cast<Source*>(info->src);
  DecompressRequest* request = source->request;
  uint32_t got = 0;
  // Asks for another piece only while a whole one still fits. Pieces of 4096 fill the 16384 bytes
  // in four calls; pieces of 3000 stop after five, at 15000.
  while (got + source->piece <= kStagedBytes) {
    uint32_t piece = request->pfnGetData(source->staged + got, source->piece, request->lParam);
    // A callback that reports more than it was asked for is cut back, so got stays within the
    // staging buffer.
    if (piece > source->piece) piece = source->piece;
    got += piece;
    // A short piece ends this fill but not the file: the next fill asks again, and only a fill
    // that gets nothing counts as the end.
    if (piece < source->piece) break;
  }
  if (got == 0) {
    // A truncated file ends as if its end-of-image marker had come.
    WARNMS(info, JWRN_JPEG_EOF);
    source->pub.next_input_byte = kEndOfImage;
    source->pub.bytes_in_buffer = sizeof kEndOfImage;
    return TRUE;
  }
  source->pub.next_input_byte = source->staged;
  source->pub.bytes_in_buffer = got;
  return TRUE;
}

void SkipInputData(j_decompress_ptr info, long count) {
  auto* source = reinterpret_cast<Source*>(info->src);
  if (count <= 0) return;
  // With 1000 bytes in hand, a skip of 5000 drops those, refills and goes on with 4000. Past the
  // end of the file each refill still supplies the two marker bytes, so the loop finishes.
  while (count > static_cast<long>(source->pub.bytes_in_buffer)) {
    count -= static_cast<long>(source->pub.bytes_in_buffer);
    FillInputBuffer(info);
  }
  source->pub.next_input_byte += count;
  source->pub.bytes_in_buffer -= static_cast<size_t>(count);
}

// Checks what can be judged before any data is read; the size limits wait in Decode for the
// picture's header.
bool Acceptable(const DecompressRequest* request) {
  return request->pbBuffer != nullptr && request->dwBufferMax != 0 && request->phBM != nullptr &&
         request->pfnGetData != nullptr && request->iScale == 100 &&
         (request->iBitDepth == 24 || request->iBitDepth == 16);
}

// Runs the decoder; on any libjpeg error the jump lands back here.
int32_t Decode(DecompressRequest* request, Dib* dib, uint8_t* staged) {
  // longjmp runs no destructors, so what must be freed after an error belongs to the caller: the
  // Dib with its pixels, and the staging buffer.
  jpeg_decompress_struct info;
  ErrorManager errors;
  Source source;
  info.err = jpeg_std_error(&errors.pub);
  errors.pub.error_exit = OnError;
  errors.pub.output_message = OnMessage;
  if (setjmp(errors.jump) != 0) {
    jpeg_destroy_decompress(&info);
    return kFailed;
  }
  jpeg_create_decompress(&info);
  jpeg_progress_mgr progress{};
  progress.progress_monitor = OnProgress;
  info.progress = &progress;
  source.request = request;
  // No request to the callback exceeds the buffer size the caller declared, even though the data
  // goes to the staging buffer.
  source.piece = request->dwBufferMax < kLargestPiece ? request->dwBufferMax : kLargestPiece;
  source.pub.init_source = InitSource;
  source.pub.fill_input_buffer = FillInputBuffer;
  source.pub.skip_input_data = SkipInputData;
  source.pub.resync_to_restart = jpeg_resync_to_restart;
  source.pub.term_source = TermSource;
  source.staged = staged;
  // The bytes the caller has already read are decoded first; the callback is asked only once they
  // run out.
  source.pub.next_input_byte = request->pbBuffer;
  source.pub.bytes_in_buffer =
      request->dwBufferCurrent < request->dwBufferMax ? request->dwBufferCurrent : request->dwBufferMax;
  info.src = &source.pub;

  jpeg_read_header(&info, TRUE);
  // Refused before the pixels are allocated, so the caller's limits also bound the memory. A
  // negative limit counts as 0 and refuses every picture.
  if (info.image_width == 0 || info.image_height == 0 ||
      info.image_width > static_cast<JDIMENSION>(request->iMaxWidth < 0 ? 0 : request->iMaxWidth) ||
      info.image_height > static_cast<JDIMENSION>(request->iMaxHeight < 0 ? 0 : request->iMaxHeight)) {
    jpeg_destroy_decompress(&info);
    return kFailed;
  }
  const bool full = request->iBitDepth == 24;
  // At 24 bits the decoder writes the bitmap's own blue, green, red order, so rows need no
  // conversion; at 16 bits they are packed from RGB below.
  info.out_color_space = full ? JCS_EXT_BGR : JCS_RGB;
  jpeg_start_decompress(&info);
  const JDIMENSION width = info.output_width, height = info.output_height;
  dib->width = static_cast<int32_t>(width);
  dib->height = static_cast<int32_t>(height);
  dib->bitsPerPixel = static_cast<uint16_t>(request->iBitDepth);
  // Rows are rounded up to a multiple of 4 bytes: 5 pixels take 16 bytes at 24 bits (15 rounded
  // up) and 12 at 16 bits (10 rounded up).
  dib->rowBytes = static_cast<int32_t>((width * (full ? 3 : 2) + 3) & ~3u);
  dib->bits.reset(new uint8_t[static_cast<size_t>(dib->rowBytes) * height]);
  // The decoder does not write the padding and new[] leaves it unset, so it is zeroed here.
  const size_t padding = static_cast<size_t>(dib->rowBytes) - width * (full ? 3 : 2);
  if (padding != 0)
    for (JDIMENSION r = 0; r < height; ++r)
      std::memset(dib->bits.get() + (r + 1) * dib->rowBytes - padding, 0, padding);
  // Bottom-up: picture row r goes to bitmap row height - 1 - r.
  auto row = [&](JDIMENSION r) { return dib->bits.get() + static_cast<size_t>(height - 1 - r) * dib->rowBytes; };
  if (full) {
    // Only the array of row pointers is wanted: each is redirected into the bitmap, last row
    // first, so libjpeg writes in place. The pool is released with the decoder, after an error
    // too.
    JSAMPARRAY rows = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, 1, height);
    for (JDIMENSION r = 0; r < height; ++r) rows[r] = row(r);
    while (info.output_scanline < height)
      if (jpeg_read_scanlines(&info, rows + info.output_scanline, height - info.output_scanline) == 0) break;
  } else {
    JSAMPARRAY line = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, width * 3, 1);
    while (info.output_scanline < height) {
      const JDIMENSION r = info.output_scanline;
      if (jpeg_read_scanlines(&info, line, 1) != 1) break;
      uint8_t* out = row(r);
      for (JDIMENSION x = 0; x < width; ++x) {
        const uint8_t* rgb = line[0] + x * 3;
        // Keeps the top 5, 6 and 5 bits: (255, 128, 8) gives 0xF800 | 0x0400 | 0x0001 = 0xFC01,
        // stored low byte first as 01 FC.
        const uint16_t pixel = static_cast<uint16_t>(((rgb[0] & 0xF8) << 8) | ((rgb[1] & 0xFC) << 3) | (rgb[2] >> 3));
        out[2 * x] = static_cast<uint8_t>(pixel);
        out[2 * x + 1] = static_cast<uint8_t>(pixel >> 8);
      }
    }
  }
  // Rows a broken file never delivered are black rather than left unset.
  for (JDIMENSION r = info.output_scanline; r < height; ++r) std::memset(row(r), 0, static_cast<size_t>(dib->rowBytes));
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return 0;
}

}  // namespace

int32_t DecompressImageIndirect(DecompressRequest* request) {
  if (request == nullptr) return kFailed;
  // Cleared before any other check, so that a failed call leaves a null handle rather than an old
  // one.
  if (request->phBM != nullptr) *request->phBM = nullptr;
  if (!Acceptable(request)) return kFailed;
  Dib* dib = new Dib;
  std::vector<uint8_t> staged(kStagedBytes);
  if (Decode(request, dib, staged.data()) != 0) {
    delete dib;
    return kFailed;
  }
  *request->phBM = dib;
  return 0;
}

bool GetDibDescription(DibHandle dib, DibDescription* description) {
  if (dib == nullptr || description == nullptr) return false;
  description->width = dib->width;
  description->height = dib->height;
  description->rowBytes = dib->rowBytes;
  description->bitsPerPixel = dib->bitsPerPixel;
  // Borrowed, not copied: the pointer is good only until DeleteDib.
  description->bits = dib->bits.get();
  return true;
}

void DeleteDib(DibHandle dib) { delete dib; }

}  // namespace platform::image
