// KQLib: bitmap records, image and palette files, blits and pixel effects,
// the display manager, JPEG loading, the sound device, image lists and
// display objects. The one public header, shared by the library and the game.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <list>

#include "platform/display.h"
#include "platform/image_decoder.h"
#include "platform/sound.h"

namespace platform {
class Window;
}

// ---------------------------------------------------------------------------
// Result codes. Bit 28 marks an error (the only bit callers test); bit 24
// alone is a notice that counts as success.

constexpr uint32_t KQ_OK = 0x00000000;
constexpr uint32_t KQ_INFO_LIST_EMPTY = 0x01000001;
constexpr uint32_t KQ_INFO_OUTSIDE = 0x01000002;
constexpr uint32_t KQ_INFO_NO_PALETTE = 0x01000003;
constexpr uint32_t KQERR_FAILED = 0x10000000;
constexpr uint32_t KQERR_DISPLAY = 0x10000001;
constexpr uint32_t KQERR_WINDOW = 0x10000002;
constexpr uint32_t KQERR_SCREEN_SIZE = 0x10000003;
constexpr uint32_t KQERR_MOVE_WINDOW = 0x10000004;
constexpr uint32_t KQERR_CLOSE_DISPLAY = 0x10000005;
constexpr uint32_t KQERR_ALREADY_INIT = 0x10000006;
constexpr uint32_t KQERR_NOT_INIT = 0x10000007;
constexpr uint32_t KQERR_OPEN_FILE = 0x10000008;
constexpr uint32_t KQERR_NO_MEMORY = 0x10000009;
constexpr uint32_t KQERR_INPUT = 0x1000000a;
constexpr uint32_t KQERR_NO_TARGET = 0x1000000b;
constexpr uint32_t KQERR_NO_BITMAP = 0x1000000d;
constexpr uint32_t KQERR_FORMAT = 0x1000000f;
constexpr uint32_t KQERR_LIST = 0x10000011;
constexpr uint32_t KQERR_NO_PALETTE = 0x10000014;
constexpr uint32_t KQERR_MISMATCH = 0x10000015;
constexpr uint32_t KQERR_NOT_16BIT = 0x10000016;

inline bool KQFailed(uint32_t result) { return ((result >> 28) & 1) != 0; }

// ---------------------------------------------------------------------------
// The bitmap record. Pixels are rows top to bottom without padding: 16-bit
// RGB565, or 8-bit indices into the current palette. The record owns pBits,
// which the library allocates with std::malloc; the destructor releases it
// with std::free on either side of the library boundary.
//
// A record cannot be copied (two records would release the same pixels);
// moving hands the pixels over and leaves the source cleared.
struct _KQBMP {
  uint32_t dwSize;
  uint16_t wBitCount;
  uint32_t dwWidth;
  uint32_t dwHeight;
  uint8_t* pBits;
  int32_t bValid;
  int32_t bColorKey;
  uint16_t wColorKey;

  _KQBMP() : dwSize(0), wBitCount(0), dwWidth(0), dwHeight(0), pBits(nullptr), bValid(0), bColorKey(0), wColorKey(0) {}
  ~_KQBMP() {
    if (pBits != nullptr) std::free(pBits);
  }
  _KQBMP(const _KQBMP&) = delete;
  _KQBMP& operator=(const _KQBMP&) = delete;
  _KQBMP(_KQBMP&& other)
  noexcept
      : dwSize(other.dwSize),
        wBitCount(other.wBitCount),
        dwWidth(other.dwWidth),
        dwHeight(other.dwHeight),
        pBits(other.pBits),
        bValid(other.bValid),
        bColorKey(other.bColorKey),
        wColorKey(other.wColorKey) {
    other.Zero();
  }
  _KQBMP& operator=(_KQBMP&& other) noexcept {
    if (this != &other) {
      if (pBits != nullptr) std::free(pBits);
      dwSize = other.dwSize;
      wBitCount = other.wBitCount;
      dwWidth = other.dwWidth;
      dwHeight = other.dwHeight;
      pBits = other.pBits;
      bValid = other.bValid;
      bColorKey = other.bColorKey;
      wColorKey = other.wColorKey;
      other.Zero();
    }
    return *this;
  }

 private:
  void Zero() {
    dwSize = 0;
    wBitCount = 0;
    dwWidth = 0;
    dwHeight = 0;
    pBits = nullptr;
    bValid = 0;
    bColorKey = 0;
    wColorKey = 0;
  }
};

// A palette of nCount RGB565 entries; the record and its entries are
// allocated by LoadPalette with std::malloc.
struct _KQPALETTE {
  uint16_t wMagic;
  int16_t nCount;
  uint16_t* pEntries;
};

// Releases a palette taken out of the display manager: its entries, then the record.
inline void KQReleasePalette(_KQPALETTE* palette) {
  if (palette == nullptr) return;
  std::free(palette->pEntries);
  std::free(palette);
}

// Images larger than this are refused by every loader and by CreateBlankBitmap
// with KQERR_FORMAT: at most 32768 pixels in either direction and at most
// 64 MiB of pixels (width x height x bytes per pixel), whatever a file says.
constexpr uint32_t KQ_MAX_DIMENSION = 32768;
constexpr uint64_t KQ_MAX_PIXEL_BYTES = 64ull << 20;

// ---------------------------------------------------------------------------
// Creating, loading, converting and drawing bitmaps. No data members; an
// instance is needed only for the ordinary members (MakeBitmapInfo, SemiBlit,
// FadeImage, LoadJPEG2).
class CKQBitmapProc {
 public:
  CKQBitmapProc() = default;
  virtual ~CKQBitmapProc() = default;

  // Loads a raw "TW" image or a BMP as an 8- or 16-bit bitmap (24-bit BMPs
  // become 16-bit). A null path is a file that cannot be opened.
  // Edge cases, for files that disagree with themselves:
  // - sizes beyond KQ_MAX_DIMENSION / KQ_MAX_PIXEL_BYTES (a negative BMP
  //   height reads as a huge one) fail with KQERR_FORMAT and a cleared record;
  // - so do pixels costing more than four times the file's size and more
  //   than one 240 x 320 16-bit screen: what a file claims, it must nearly hold;
  // - a short file, or a BMP whose biSizeImage is smaller than its pixels,
  //   loads with the missing bytes as 0; the temporary buffer never exceeds
  //   what the file holds, so a lying biSizeImage allocates nothing extra;
  // - the finished record's dwSize is width x height x bytes per pixel;
  // - compressed BMPs are read as if uncompressed (garbage, but in bounds).
  static uint32_t LoadBitmapW(const wchar_t* path, _KQBMP* bmp, int colorKeyFlag, uint16_t colorKey);

  // Contents are not initialised. A zero width or height gives a valid
  // record without pixels to draw; oversized requests fail with
  // KQERR_FORMAT and a cleared record; a failed allocation with KQERR_NO_MEMORY.
  static uint32_t CreateBlankBitmap(_KQBMP* bmp, uint32_t width, uint32_t height, uint16_t bitCount, uint8_t greenBits);
  static uint32_t ClearBitmap(_KQBMP* bmp);
  // A file shorter than its count gives the missing entries as 0 (black).
  static _KQPALETTE* LoadPalette(const wchar_t* path);

  static uint16_t KQ24RGB16Short(int offset, uint8_t* data);
  static uint16_t KQ24RGB16Short(uint32_t color, uint8_t greenBits);
  static uint16_t SetPixelValue(uint16_t pixel, int16_t delta);
  void MakeBitmapInfo(platform::image::BitmapInfo* info, uint32_t width, uint32_t height, uint16_t bitCount);

  // Blits. Edge cases, where a caller reaches outside its bitmaps:
  // - source pixels outside the source (a source rectangle beyond its right or
  //   bottom edge, or left of / above it) are skipped: their destination
  //   pixels are left unchanged, as if they were key pixels;
  // - an 8-bit index at or beyond the palette's count has the colour 0x0000,
  //   as if the palette went on in black (so a key of 0x0000 skips it);
  // - a record whose pixel memory is smaller than its width and height say
  //   counts as one without pixels (KQERR_FORMAT); a null source too;
  // - a bitmap drawn onto itself gives what pixel-by-pixel copying in row
  //   order gives, overlap included.
  static uint32_t Blit(_KQBMP* dst, int dstX, int dstY, _KQBMP* src, int srcX, int srcY, int width, int height,
                       int useKey, uint16_t key);
  uint32_t SemiBlit(_KQBMP* dst, int dstX, int dstY, _KQBMP* src, int srcX, int srcY, int width, int height,
                    uint16_t mask, int useKey, uint16_t key);
  // The rectangle is clipped to the bitmap; on an 8-bit bitmap
  // nothing is written (the result is still 0).
  static uint32_t FillBitmap(_KQBMP* bmp, uint32_t x, uint32_t y, uint32_t width, uint32_t height, uint16_t colour);
  // Draws nothing on a record without pixels or that is not 16-bit;
  // any coordinates are safe (only pixels inside the bitmap are written).
  static uint32_t DrawLine(_KQBMP* bmp, int x1, int y1, int x2, int y2, uint16_t colour);
  // A 16-bit record without pixel memory gives KQERR_FORMAT.
  uint32_t FadeImage(_KQBMP* bmp, int16_t amount, int useKey, uint16_t key);
  // On an 8-bit bitmap nothing changes (result 0). When the cells do
  // not tile the bitmap, the same walk runs (a new row once x >= width - cell,
  // compared as signed numbers) and each cell is averaged and filled only
  // where it lies inside the bitmap, its average still divided by cell x cell.
  static uint32_t MakeMosaic(_KQBMP* bmp, uint8_t level);
  // Averages only the part of the rectangle inside a 16-bit bitmap,
  // still divided by width x height; 0 for an 8-bit bitmap, an empty rectangle
  // or a record without pixels.
  static uint16_t GetPixAvg(_KQBMP* bmp, int x, int y, int width, int height);

  // JPEG. "No File!", "DII Failed!" and "GetObject Failed!" are message boxes.
  // The decoder refuses pictures beyond 1024 x 768 (both messages,
  // a cleared record, result 0); rows of pictures whose width x 3 is not a
  // multiple of 4 are taken as the conversion takes them (sheared), never
  // beyond the decoded pixels.
  static uint32_t LoadJPEG(const wchar_t* path, _KQBMP* bmp);
  // The decoder's read callback; param is a handle from the library's table of
  // open files, -1 being the invalid handle.
  static uint32_t GetImageData(uint8_t* buffer, uint32_t size, int32_t param);
  // Reads the picture back through the window's device context, which is the
  // size of the display: pixels beyond it, or all of them for a window that is
  // not live, come back black. When the decoder returns no picture
  // the record is left cleared and the result is 0, without a message.
  uint32_t LoadJPEG2(platform::Window* window, const wchar_t* path, _KQBMP* bmp);

 protected:
  // `data` holds dwSize bytes described by the record's header fields.
  // Sizes beyond the limits give KQERR_FORMAT, a failed allocation
  // KQERR_NO_MEMORY; the record then keeps no pixels.
  static uint32_t ConvertToCompatibleBitmap(_KQBMP* bmp, uint8_t* data);
};

// ---------------------------------------------------------------------------
// The display manager: a plain class rather than a window class, since it
// never creates a window of its own.
// KQBlit: srcX and srcY are an offset into the bitmap (and, for
// the size check, its position), and only display pixels that have a bitmap
// pixel under them are drawn; the rest of the display is left unchanged (so a
// bitmap smaller than the display, or an offset, leaves a strip of the
// previous frame). An 8-bit index at or beyond the palette's count has the
// colour 0x0000, as in the blits.
// KQFade: the fixed 240 x 320 is cut to the display should it be smaller.

// KQBlit's key when no colour is transparent: every pixel is drawn. No RGB
// colour has bit 28 set; the same bits are KQERR_FAILED, a result, not a key.
constexpr uint32_t kNoColourKey = 0x10000000;

class CKQLib {
 public:
  CKQLib();
  virtual ~CKQLib();
  CKQLib(const CKQLib&) = delete;
  CKQLib& operator=(const CKQLib&) = delete;

  uint32_t KQInit(platform::Window* window, const wchar_t* palettePath);
  uint32_t KQFini();
  static uint32_t KQFullScr(platform::Window* window, int unused);
  int GetInitState();
  uint32_t KQBlit(_KQBMP* bitmap, int srcX, int srcY, int right, int bottom, uint32_t key);
  uint32_t KQClearScreen(int16_t colour);
  uint32_t KQClearBitmap(_KQBMP* bitmap);
  uint32_t KQFade(int steps, int delay, uint8_t mode);
  // The library takes the colours of a palette when it becomes current (here
  // or in KQInit) and draws 8-bit pixels from that copy: entries changed in
  // place afterwards show once the palette is set again.
  int SetPalette(const wchar_t* path);
  _KQPALETTE* SetPalette(_KQPALETTE* palette);
  _KQPALETTE* GetCurPalette();
  void ReleaseCurPalette();
  uint32_t SetBrightness(int16_t amount);
  uint32_t UnSetBrightness();

  static int m_bInitialized;

 private:
  int m_nScreenHeight;
  int m_nScreenWidth;
  platform::Window* m_pTargetWnd;
  platform::display::Properties m_displayProps;
  int16_t m_nBrightness;
  int32_t m_bBrightnessOn;
};

// ---------------------------------------------------------------------------
// The sound device: a thin layer over the platform's wave output; a plain
// class, since it never creates a window of its own.
// Every buffer queued by PlaySoundW keeps its wave header in the
// object until the device reports it done; finished headers are dropped at the
// next PlaySoundW. The destructor closes a device that is still open, and
// InitSound on an open device closes it before opening again, so that no
// queued header outlives the device that holds it.
class CKQSound {
 public:
  CKQSound();
  virtual ~CKQSound();
  CKQSound(const CKQSound&) = delete;
  CKQSound& operator=(const CKQSound&) = delete;

  int InitSound(const platform::wave::Format* format);
  // A data length beyond what the file holds is cut to what it holds
  // (size tells the length kept); more than 64 MiB of samples, or a file
  // shorter than its 44-byte header, gives null. The result is std::malloc'ed;
  // release it with ClearBuffer.
  uint8_t* LoadWave(const wchar_t* path, uint32_t* size);
  int PlaySoundW(uint8_t* data, uint32_t size);
  int IsPlaying();
  void ClearBuffer(uint8_t* data);
  int SetVolume(int16_t first, int16_t second);
  void CloseSound();

 private:
  platform::wave::Handle m_hWaveOut;
  platform::wave::Format m_format;
  int32_t m_bPlaying;
  int32_t m_bOpened;
  std::list<platform::wave::Header> m_queued;
};

// ---------------------------------------------------------------------------
// An indexed, doubly linked list of bitmap records with a cursor.
struct KQImageNode {
  _KQBMP bmp;
  KQImageNode* pPrev = nullptr;
  KQImageNode* pNext = nullptr;
};

// A copy (construction or assignment) duplicates the nodes and their
// pixels, with the same count and cursor, so every list releases only its own
// nodes. Adding a 256th image fails with KQERR_LIST and changes nothing.
// AddImage from a bitmap: pixels under the source's key are zero in the node;
// a null source gives KQERR_FORMAT. GetAt with a cursor that names no node
// (set to -2 or beyond the count) walks from the head.
class CKQImageList {
 public:
  CKQImageList();
  CKQImageList(const CKQImageList& other);
  CKQImageList& operator=(const CKQImageList& other);
  virtual ~CKQImageList();

  uint32_t AddImage(int16_t position, const wchar_t* path, int colorKeyFlag, uint16_t colorKey);
  uint32_t AddImage(int16_t position, _KQBMP* source);
  uint32_t RemoveImage(int16_t position);
  _KQBMP* GetAt(int16_t position);
  uint8_t GetImageCount();
  int16_t GetCurPos();

 protected:
  void SetCurPos(int16_t position);

 private:
  uint32_t Link(int16_t position, KQImageNode* node);
  void CopyFrom(const CKQImageList& other);
  void RemoveAll();

  int16_t m_nCurPos;
  uint8_t m_nCount;
  KQImageNode* m_pHead;
  KQImageNode* m_pCur;
  KQImageNode* m_pTail;
};

// ---------------------------------------------------------------------------
// Display objects. The constructor zeroes all four members.
class CKQObject {
 public:
  CKQObject();
  virtual ~CKQObject();
  // The runtime-class query: "CKQObject" (also for subclasses).
  virtual const char* GetRuntimeClassName() const;
  uint32_t Enable(int flag);

 protected:
  uint32_t m_dwValue;
  uint16_t m_wType;
  int32_t m_bEnabled;
  uint16_t m_wValue;
};

class CKQOBJStill : public CKQObject {
 public:
  CKQOBJStill() = default;
  ~CKQOBJStill() override;
  virtual uint32_t Create(uint32_t first, uint32_t second, const wchar_t* path, int enabled, int colorKeyFlag,
                          uint16_t colorKey);
  uint32_t LoadImageW(const wchar_t* path, int enabled, int colorKeyFlag, uint16_t colorKey);
  _KQBMP* GetImage();

 protected:
  _KQBMP m_image;
};
