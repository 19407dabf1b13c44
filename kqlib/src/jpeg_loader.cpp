// JPEG pictures through the platform's decoder, fed by GetImageData.
#include <cstdlib>
#include <cstring>

#include "bitmap_internal.h"
#include "kqlib.h"
#include "platform/device_context.h"
#include "platform/file.h"
#include "platform/image_decoder.h"
#include "platform/system.h"

namespace {

// Decodes JPEG files with the platform's decoder and fills _KQBMP records, LoadJPEG asking for 24
// bits per pixel and LoadJPEG2 for 16. PictureFile opens the file and registers it in a
// process-wide table; Decode passes the slot index along, and the decoder pulls bytes by calling
// GetImageData, which looks the file up again. The registration therefore has to last for the
// whole Decode call, and PictureFile ends it in its destructor.
constexpr int32_t kInvalidHandle = -1;
// Serves as both the buffer's length and the limit told to the decoder, so the two cannot drift
// apart.
constexpr uint32_t kPieceSize = 4096;

// The decoder's callback parameter is a 32-bit handle; open files are
// registered here for the time of one decode.
class FileHandles {
 public:
  // Takes the lowest free slot and stores only the pointer, so the file must outlive its
  // registration. A full table gives kInvalidHandle.
  int32_t Register(platform::File* file) {
    for (int32_t i = 0; i < kSlots; ++i) {
      if (files_[i] == nullptr) {
        files_[i] = file;
        return i;
      }
    }
    return kInvalidHandle;
  }
  // The range check lets PictureFile's destructor pass kInvalidHandle when nothing was registered.
  void Unregister(int32_t handle) {
    if (handle >= 0 && handle < kSlots) files_[handle] = nullptr;
  }
  platform::File* Find(int32_t handle) const { return handle >= 0 && handle < kSlots ? files_[handle] : nullptr; }

 private:
  static constexpr int32_t kSlots = 16;
  platform::File* files_[kSlots] = {};
};

FileHandles& OpenFiles() {
  static FileHandles handles;
  return handles;
}

// An open picture file with its handle; both released on every way out.
struct PictureFile {
  platform::File file;
  int32_t handle = kInvalidHandle;
  bool Open(const wchar_t* path) {
    if (path == nullptr || !file.Open(path, platform::File::Mode::kRead)) return false;
    // With a full table Open still succeeds; GetImageData then sees kInvalidHandle and delivers 0
    // bytes.
    handle = OpenFiles().Register(&file);
    return true;
  }
  ~PictureFile() {
    // Unregistering comes first so that the table does not hold a closed file.
    OpenFiles().Unregister(handle);
    file.Close();
  }
};

// The returned DIB belongs to the caller, who releases it with DeleteDib. It stays nullptr if the
// decoder sets none.
platform::image::DibHandle Decode(int32_t handle, int32_t bitDepth, platform::DeviceContext* dc, int32_t* result) {
  uint8_t buffer[kPieceSize] = {};
  platform::image::DibHandle dib = nullptr;
  platform::image::DecompressRequest request;
  request.dwSize = 60;
  request.pbBuffer = buffer;
  request.dwBufferMax = kPieceSize;
  request.dwBufferCurrent = 0;
  request.phBM = &dib;
  request.ppImageRender = nullptr;
  request.iBitDepth = bitDepth;
  // Comes back as the param argument of GetImageData.
  request.lParam = handle;
  request.hdc = dc;
  request.iScale = 100;
  request.iMaxWidth = 1024;
  request.iMaxHeight = 768;
  request.pfnGetData = CKQBitmapProc::GetImageData;
  request.pfnImageProgress = nullptr;
  request.crTransparentOverride = platform::image::kNoTransparentOverride;
  *result = platform::image::DecompressImageIndirect(&request);
  return dib;
}

}  // namespace

uint32_t CKQBitmapProc::GetImageData(uint8_t* buffer, uint32_t size, int32_t param) {
  if (param == kInvalidHandle || buffer == nullptr) return 0;
  platform::File* file = OpenFiles().Find(param);
  if (file == nullptr) return 0;
  uint32_t got = 0;
  // A failed read gives 0 bytes, just like the end of the file.
  if (!file->Read(buffer, size, &got)) return 0;
  return got;
}

uint32_t CKQBitmapProc::LoadJPEG(const wchar_t* path, _KQBMP* bmp) {
  PictureFile picture;
  if (bmp == nullptr || !picture.Open(path)) {
    platform::MessageBoxW(L"No File!");
    return KQERR_OPEN_FILE;
  }
  int32_t decoded = 0;
  platform::image::DibHandle dib = Decode(picture.handle, 24, nullptr, &decoded);
  if (decoded < 0) platform::MessageBoxW(L"DII Failed!");
  // Reached only after the file has opened, so a failed open leaves the caller's record as it was.
  kqlib::ResetRecord(bmp);
  platform::image::DibDescription description;
  if (!platform::image::GetDibDescription(dib, &description)) {
    platform::MessageBoxW(L"GetObject Failed!");
    platform::image::DeleteDib(dib);
    return KQ_OK;
  }
  bmp->bValid = 1;
  bmp->dwWidth = static_cast<uint32_t>(description.width);
  bmp->dwHeight = static_cast<uint32_t>(description.height);
  bmp->wBitCount = 24;
  bmp->bColorKey = 0;
  bmp->wColorKey = 0;
  // Counts rows without padding: 5 x 2 pixels give 30 bytes, while the decoded rows of 16 bytes
  // take 32.
  bmp->dwSize = bmp->dwWidth * bmp->dwHeight * 3;
  // The decoded rows are padded to 4 bytes; the conversion reads only what is there.
  const uint64_t decodedBytes = static_cast<uint64_t>(description.rowBytes) * static_cast<uint32_t>(description.height);
  // The record already claims to be valid with a size, so a failed conversion has to clear it.
  if (kqlib::ConvertFileData(bmp, description.bits, decodedBytes) != KQ_OK) kqlib::ResetRecord(bmp);
  platform::image::DeleteDib(dib);
  return KQ_OK;
}

uint32_t CKQBitmapProc::LoadJPEG2(platform::Window* window, const wchar_t* path, _KQBMP* bmp) {
  PictureFile picture;
  if (bmp == nullptr || !picture.Open(path)) {
    platform::MessageBoxW(L"No File!");
    return KQERR_OPEN_FILE;
  }
  platform::DeviceContext dc(window);
  int32_t decoded = 0;
  platform::image::DibHandle dib = Decode(picture.handle, 16, &dc, &decoded);
  kqlib::ResetRecord(bmp);
  platform::image::DibDescription description;
  if (!platform::image::GetDibDescription(dib, &description)) return KQ_OK;
  const uint32_t width = static_cast<uint32_t>(description.width);
  const uint32_t height = static_cast<uint32_t>(description.height);
  bmp->bValid = 1;
  bmp->wBitCount = 16;
  bmp->bColorKey = 0;
  bmp->wColorKey = 0;
  bmp->dwWidth = width;
  bmp->dwHeight = height;
  bmp->dwSize = width * height * 2;
  // At least one byte is requested, so that nullptr can only mean a failed allocation.
  bmp->pBits = static_cast<uint8_t*>(std::calloc(bmp->dwSize == 0 ? 1 : bmp->dwSize, 1));
  if (bmp->pBits == nullptr) {
    kqlib::ResetRecord(bmp);
    platform::image::DeleteDib(dib);
    return KQ_OK;
  }
  dc.CopyRgb565BottomUp(description.bits, description.width, description.height, description.rowBytes);
  for (uint32_t x = 0; x < width; ++x) {
    for (uint32_t y = 0; y < height; ++y) {
      const uint32_t c = dc.GetPixel(static_cast<int>(x), static_cast<int>(y));
      // GetPixel's value has red in the low byte, then green, then blue. For 0x00FF8040 the three
      // terms are 0x4000, 0x0400 and 0x001F, together 0x441F.
      kqlib::Row16(bmp, y)[x] =
          static_cast<uint16_t>(((c & 0xF8) << 8) | (((c >> 8) & 0xFC) << 3) | ((c >> 19) & 0x1F));
    }
  }
  platform::image::DeleteDib(dib);
  return KQ_OK;
}
