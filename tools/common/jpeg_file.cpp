/*
 * Turns RGB pixels into JPEG bytes and back through libjpeg, whose C errors become C++ exceptions
 * here. EncodeJpeg and DecodeJpeg own the result and do the throwing; Compress and Decompress
 * beneath them hold the setjmp point and report through a return value and a plain character
 * buffer. The JpegErrorTrap on their stack links libjpeg's callbacks to that point.
 */
#include "jpeg_file.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <jpeglib.h>

#include <jerror.h>

#include "platform/image_decoder.h"

namespace assetio {

namespace {
// libjpeg reports errors by calling error_exit, which must not return; we jump
// back out of the C code instead of letting it end the process.
struct JpegErrorTrap {
  // Must stay the first member: libjpeg hands back a pointer to this field, and the callbacks cast
  // it to the whole trap.
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
  bool tooManyScans;
};

// The game's decoder gives up past this many scans; so does the converter,
// rather than spend minutes on a picture the game would refuse.
void CountScans(j_common_ptr common) {
  auto* info = reinterpret_cast<j_decompress_ptr>(common);
  if (info->input_scan_number <= platform::image::kMostJpegScans) return;
  // The flag tells Decompress why the jump came. The error code raised next is only a way into
  // JumpOut; its text is not shown for this case.
  reinterpret_cast<JpegErrorTrap*>(common->err)->tooManyScans = true;
  ERREXIT(common, JERR_NOT_COMPILED);
}

void StayQuiet(j_common_ptr) {}

void JumpOut(j_common_ptr info) {
  auto* trap = reinterpret_cast<JpegErrorTrap*>(info->err);
  (*info->err->format_message)(info, trap->message);
  std::longjmp(trap->jump, 1);
}

// Kept free of objects with destructors, so that the jump skips nothing.
bool Compress(const RgbImage& image, int quality, unsigned char** out, unsigned long* outSize, char* message) {
  jpeg_compress_struct info;
  JpegErrorTrap trap;
  info.err = jpeg_std_error(&trap.manager);
  trap.manager.error_exit = JumpOut;
  if (setjmp(trap.jump)) {
    std::snprintf(message, JMSG_LENGTH_MAX, "%s", trap.message);
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, out, outSize);
  info.image_width = image.width;
  info.image_height = image.height;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // Reads in_color_space, so the input fields are set before it; it also resets quality and
  // sampling, so those come after.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  // One sample per pixel in all three components, in place of the halved chroma that the defaults
  // bring.
  for (int c = 0; c < 3; ++c) info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
  info.dct_method = JDCT_ISLOW;
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(&image.rgb[static_cast<std::size_t>(info.next_scanline) * image.width * 3]);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

// Keeps the failures apart because DecodeJpeg throws a different type for each: AssetError for
// kBroken, which includes an oversized picture, and RefusedFile for kTooManyScans.
enum class Decoded { kPicture, kBroken, kTooManyScans };

Decoded Decompress(const Bytes& bytes, RgbImage* image, char* message) {
  jpeg_decompress_struct info;
  JpegErrorTrap trap;
  trap.tooManyScans = false;
  info.err = jpeg_std_error(&trap.manager);
  trap.manager.error_exit = JumpOut;
  trap.manager.output_message = StayQuiet;  // corrupt-data warnings are not fatal and would only clutter
  jpeg_progress_mgr progress{};
  progress.progress_monitor = CountScans;
  if (setjmp(trap.jump)) {
    std::snprintf(message, JMSG_LENGTH_MAX, "%s", trap.message);
    jpeg_destroy_decompress(&info);
    return trap.tooManyScans ? Decoded::kTooManyScans : Decoded::kBroken;
  }
  jpeg_create_decompress(&info);
  // Has to follow jpeg_create_decompress, which zeroes the struct but keeps err.
  info.progress = &progress;
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  // Only the header has been read, so the limit holds before any pixels are allocated: at most
  // 1024 * 768 * 3 = 2,359,296 bytes. Exactly 1024 x 768 still passes.
  if (info.image_width > kMaxJpegWidth || info.image_height > kMaxJpegHeight) {
    std::snprintf(message, JMSG_LENGTH_MAX, "picture of %u x %u is larger than 1024 x 768", info.image_width,
                  info.image_height);
    jpeg_destroy_decompress(&info);
    return Decoded::kBroken;
  }
  // Has to follow jpeg_read_header, which fills in its own default. It gives three bytes per
  // pixel, as the resize below assumes, even for a grey picture.
  info.out_color_space = JCS_RGB;
  info.dct_method = JDCT_ISLOW;
  jpeg_start_decompress(&info);
  image->width = info.output_width;
  image->height = info.output_height;
  image->rgb.resize(static_cast<std::size_t>(image->width) * image->height * 3);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = &image->rgb[static_cast<std::size_t>(info.output_scanline) * image->width * 3];
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return Decoded::kPicture;
}
}  // namespace

Bytes EncodeJpeg(const RgbImage& image, int quality) {
  // Compress points rows straight into rgb by width and height, so a vector that is too short
  // would be read past its end. A 2 x 2 picture needs 12 bytes.
  if (image.width == 0 || image.height == 0 || image.rgb.size() != static_cast<std::size_t>(image.width) * image.height * 3)
    throw AssetError("picture size does not match its pixels");
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  char message[JMSG_LENGTH_MAX] = {};
  const bool ok = Compress(image, quality, &buffer, &size, message);
  Bytes out;
  if (ok) out.assign(buffer, buffer + size);
  // jpeg_mem_dest allocates with malloc, hence free; the bytes have been copied out by now.
  std::free(buffer);
  if (!ok) throw AssetError(std::string("JPEG encoding failed: ") + message);
  return out;
}

RgbImage DecodeJpeg(const Bytes& bytes) {
  RgbImage image;
  char message[JMSG_LENGTH_MAX] = {};
  if (bytes.empty()) throw AssetError("not a JPEG picture: the file is empty");
  switch (Decompress(bytes, &image, message)) {
    case Decoded::kPicture: break;
    case Decoded::kBroken: throw AssetError(std::string("not a usable JPEG picture: ") + message);
    case Decoded::kTooManyScans:
      throw RefusedFile("a JPEG picture of more than " + std::to_string(platform::image::kMostJpegScans) +
                         " scans, more than the game decodes");
  }
  return image;
}

}  // namespace assetio
