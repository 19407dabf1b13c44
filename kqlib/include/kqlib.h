/// @file
/// KQLib: bitmap records, image and palette files, blits and pixel effects,
/// the display manager, JPEG loading, the sound device, image lists and
/// display objects. The one public header, shared by the library and the game;
/// the platform headers it includes sit beside it, in platform/.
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

/// @name Result codes
/// Bit 28 marks an error (the only bit callers test, see KQFailed); bit 24
/// alone is a notice that counts as success.
/// @{
constexpr uint32_t KQ_OK = 0x00000000;               ///< Success.
constexpr uint32_t KQ_INFO_LIST_EMPTY = 0x01000001;  ///< Nothing to remove: the image list is empty.
constexpr uint32_t KQ_INFO_OUTSIDE = 0x01000002;     ///< Nothing drawn: the rectangle is empty or outside the bitmaps.
constexpr uint32_t KQ_INFO_NO_PALETTE = 0x01000003;  ///< The display opened without a palette.
constexpr uint32_t KQERR_FAILED = 0x10000000;        ///< A failure without a more precise code (a mosaic level beyond 6).
constexpr uint32_t KQERR_DISPLAY = 0x10000001;       ///< The display cannot be taken full screen or opened.
constexpr uint32_t KQERR_WINDOW = 0x10000002;        ///< No live window to draw in.
constexpr uint32_t KQERR_SCREEN_SIZE = 0x10000003;   ///< The screen reports no size.
constexpr uint32_t KQERR_MOVE_WINDOW = 0x10000004;   ///< The window cannot be placed over the screen.
constexpr uint32_t KQERR_CLOSE_DISPLAY = 0x10000005; ///< The display cannot be closed.
constexpr uint32_t KQERR_ALREADY_INIT = 0x10000006;  ///< KQInit on a display manager already open.
constexpr uint32_t KQERR_NOT_INIT = 0x10000007;      ///< A drawing call before KQInit.
constexpr uint32_t KQERR_OPEN_FILE = 0x10000008;     ///< A file cannot be opened or read.
constexpr uint32_t KQERR_NO_MEMORY = 0x10000009;     ///< An allocation failed.
constexpr uint32_t KQERR_INPUT = 0x1000000a;         ///< The display's input cannot be opened.
constexpr uint32_t KQERR_NO_TARGET = 0x1000000b;     ///< A null destination or path.
constexpr uint32_t KQERR_NO_BITMAP = 0x1000000d;     ///< A null bitmap.
constexpr uint32_t KQERR_FORMAT = 0x1000000f;        ///< A size, depth or file layout the call does not take.
constexpr uint32_t KQERR_LIST = 0x10000011;          ///< An image list position that names no place, or a full list.
constexpr uint32_t KQERR_NO_PALETTE = 0x10000014;    ///< An 8-bit bitmap drawn without a current palette.
constexpr uint32_t KQERR_MISMATCH = 0x10000015;      ///< Source and destination depths that do not go together.
constexpr uint32_t KQERR_NOT_16BIT = 0x10000016;     ///< A call that needs a 16-bit bitmap.
/// @}

/// True when @p result is an error code (bit 28 set); notices count as success.
inline bool KQFailed(uint32_t result) { return ((result >> 28) & 1) != 0; }

/// The key argument of CKQLib::KQBlit that draws every pixel (no key colour).
/// No RGB colour has bit 28 set; the same bits are KQERR_FAILED, a result, not a key.
constexpr uint32_t kNoColourKey = 0x10000000;

/// The bitmap record. Pixels are rows top to bottom without padding: 16-bit
/// RGB565, or 8-bit indices into the current palette. The record owns pBits,
/// which the library allocates with std::malloc; the destructor releases it
/// with std::free on either side of the library boundary.
///
/// A record cannot be copied (two records would release the same pixels);
/// moving hands the pixels over and leaves the source cleared.
struct _KQBMP {
  uint32_t dwSize;     ///< Bytes of pixels: width x height x bytes per pixel.
  uint16_t wBitCount;  ///< 16 (RGB565) or 8 (palette indices).
  uint32_t dwWidth;    ///< Width in pixels.
  uint32_t dwHeight;   ///< Height in pixels.
  uint8_t* pBits;      ///< The pixels, std::malloc'ed and owned by the record; null when there are none.
  int32_t bValid;      ///< Non-zero once the record holds a loaded or created picture.
  int32_t bColorKey;   ///< Non-zero when the picture was loaded with a key colour.
  uint16_t wColorKey;  ///< The key colour it was loaded with (stored only; drawing calls pass their own key).

  /// An empty record: no pixels, every field zero.
  _KQBMP() : dwSize(0), wBitCount(0), dwWidth(0), dwHeight(0), pBits(nullptr), bValid(0), bColorKey(0), wColorKey(0) {}
  /// Releases the pixels with std::free.
  ~_KQBMP() {
    if (pBits != nullptr) std::free(pBits);
  }
  _KQBMP(const _KQBMP&) = delete;
  _KQBMP& operator=(const _KQBMP&) = delete;
  /// Takes over @p other's pixels and fields, leaving it empty.
  _KQBMP(_KQBMP&& other) noexcept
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
  /// Releases this record's pixels, then takes over @p other's, leaving it empty.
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

/// A palette of nCount RGB565 entries; the record and its entries are
/// allocated by CKQBitmapProc::LoadPalette with std::malloc (release with KQReleasePalette).
struct _KQPALETTE {
  uint16_t wMagic;     ///< The palette file's magic number, as read.
  int16_t nCount;      ///< How many entries pEntries holds.
  uint16_t* pEntries;  ///< The colours, RGB565.
};

/// Releases a palette taken out of the display manager: its entries, then the record.
inline void KQReleasePalette(_KQPALETTE* palette) {
  if (palette == nullptr) return;
  std::free(palette->pEntries);
  std::free(palette);
}

/// @name Image limits
/// Images larger than this are refused by every loader and by
/// CKQBitmapProc::CreateBlankBitmap with KQERR_FORMAT: at most 32768 pixels in
/// either direction and at most 64 MiB of pixels (width x height x bytes per
/// pixel), whatever a file says.
/// @{
constexpr uint32_t KQ_MAX_DIMENSION = 32768;          ///< Most pixels in either direction.
constexpr uint64_t KQ_MAX_PIXEL_BYTES = 64ull << 20;  ///< Most bytes of pixels in one image.
/// @}

/// Creating, loading, converting and drawing bitmaps. No data members; an
/// instance is needed only for the ordinary members (MakeBitmapInfo, SemiBlit,
/// FadeImage, LoadJPEG2).
class CKQBitmapProc {
 public:
  CKQBitmapProc() = default;           ///< Nothing to set up.
  virtual ~CKQBitmapProc() = default;  ///< Nothing to release.

  /// Loads a raw "TW" image or a BMP as an 8- or 16-bit bitmap (24-bit BMPs
  /// become 16-bit). A null path is a file that cannot be opened.
  /// Edge cases, for files that disagree with themselves:
  /// - sizes beyond KQ_MAX_DIMENSION / KQ_MAX_PIXEL_BYTES (a negative BMP
  ///   height reads as a huge one) fail with KQERR_FORMAT and a cleared record;
  /// - so do pixels costing more than four times the file's size and more
  ///   than one 240 x 320 16-bit screen: what a file claims, it must nearly hold;
  /// - a short file, or a BMP whose biSizeImage is smaller than its pixels,
  ///   loads with the missing bytes as 0; the temporary buffer never exceeds
  ///   what the file holds, so a lying biSizeImage allocates nothing extra;
  /// - the finished record's dwSize is width x height x bytes per pixel;
  /// - compressed BMPs are read as if uncompressed (garbage, but in bounds).
  static uint32_t LoadBitmapW(const wchar_t* path, _KQBMP* bmp, int colorKeyFlag, uint16_t colorKey);

  /// Contents are not initialised. A zero width or height gives a valid
  /// record without pixels to draw; oversized requests fail with
  /// KQERR_FORMAT and a cleared record; a failed allocation with KQERR_NO_MEMORY.
  static uint32_t CreateBlankBitmap(_KQBMP* bmp, uint32_t width, uint32_t height, uint16_t bitCount, uint8_t greenBits);
  /// Releases the record's pixels and zeroes its fields; a null record is left alone.
  static uint32_t ClearBitmap(_KQBMP* bmp);
  /// A file shorter than its count gives the missing entries as 0 (black).
  static _KQPALETTE* LoadPalette(const wchar_t* path);

  /// The RGB565 colour of the three bytes (blue, green, red) at data[offset].
  static uint16_t KQ24RGB16Short(int offset, uint8_t* data);
  /// The RGB565 colour of 0x00BBGGRR; green keeps 6 bits when @p greenBits is 6, else 5.
  static uint16_t KQ24RGB16Short(uint32_t color, uint8_t greenBits);
  /// @p pixel with @p delta added to each of its channels (read as 8 bits), held within 0 to 255.
  static uint16_t SetPixelValue(uint16_t pixel, int16_t delta);
  /// Fills @p info with a bitmap header of that size and depth; a null @p info is left alone.
  void MakeBitmapInfo(platform::image::BitmapInfo* info, uint32_t width, uint32_t height, uint16_t bitCount);

  /// Blits. Edge cases, where a caller reaches outside its bitmaps:
  /// - source pixels outside the source (a source rectangle beyond its right or
  ///   bottom edge, or left of / above it) are skipped: their destination
  ///   pixels are left unchanged, as if they were key pixels;
  /// - an 8-bit index at or beyond the palette's count has the colour 0x0000,
  ///   as if the palette went on in black (so a key of 0x0000 skips it);
  /// - a record whose pixel memory is smaller than its width and height say
  ///   counts as one without pixels (KQERR_FORMAT); a null source too;
  /// - a bitmap drawn onto itself gives what pixel-by-pixel copying in row
  ///   order gives, overlap included.
  static uint32_t Blit(_KQBMP* dst, int dstX, int dstY, _KQBMP* src, int srcX, int srcY, int width, int height,
                       int useKey, uint16_t key);
  /// Blit that mixes bit planes: each destination pixel keeps its bits of
  /// 0x9492 and takes the source's bits of @p mask, a cheap half-transparency.
  /// Onto 16-bit only, from 16- or 8-bit (KQERR_MISMATCH otherwise; two 8-bit
  /// records draw nothing); clipping and keys as in Blit.
  uint32_t SemiBlit(_KQBMP* dst, int dstX, int dstY, _KQBMP* src, int srcX, int srcY, int width, int height,
                    uint16_t mask, int useKey, uint16_t key);
  /// The rectangle is clipped to the bitmap; on an 8-bit bitmap
  /// nothing is written (the result is still 0).
  static uint32_t FillBitmap(_KQBMP* bmp, uint32_t x, uint32_t y, uint32_t width, uint32_t height, uint16_t colour);
  /// Draws nothing on a record without pixels or that is not 16-bit;
  /// any coordinates are safe (only pixels inside the bitmap are written).
  static uint32_t DrawLine(_KQBMP* bmp, int x1, int y1, int x2, int y2, uint16_t colour);
  /// A 16-bit record without pixel memory gives KQERR_FORMAT.
  uint32_t FadeImage(_KQBMP* bmp, int16_t amount, int useKey, uint16_t key);
  /// On an 8-bit bitmap nothing changes (result 0). When the cells do
  /// not tile the bitmap, the same walk runs (a new row once x >= width - cell,
  /// compared as signed numbers) and each cell is averaged and filled only
  /// where it lies inside the bitmap, its average still divided by cell x cell.
  static uint32_t MakeMosaic(_KQBMP* bmp, uint8_t level);
  /// Averages only the part of the rectangle inside a 16-bit bitmap,
  /// still divided by width x height; 0 for an 8-bit bitmap, an empty rectangle
  /// or a record without pixels.
  static uint16_t GetPixAvg(_KQBMP* bmp, int x, int y, int width, int height);

  /// JPEG. "No File!", "DII Failed!" and "GetObject Failed!" are message boxes.
  /// The decoder refuses pictures beyond 1024 x 768 (both messages,
  /// a cleared record, result 0); rows of pictures whose width x 3 is not a
  /// multiple of 4 are taken as the conversion takes them (sheared), never
  /// beyond the decoded pixels.
  static uint32_t LoadJPEG(const wchar_t* path, _KQBMP* bmp);
  /// The decoder's read callback; param is a handle from the library's table of
  /// open files, -1 being the invalid handle.
  static uint32_t GetImageData(uint8_t* buffer, uint32_t size, int32_t param);
  /// Reads the picture back through the window's device context, which is the
  /// size of the display: pixels beyond it, or all of them for a window that is
  /// not live, come back black. When the decoder returns no picture
  /// the record is left cleared and the result is 0, without a message.
  uint32_t LoadJPEG2(platform::Window* window, const wchar_t* path, _KQBMP* bmp);

 protected:
  /// `data` holds dwSize bytes described by the record's header fields.
  /// Sizes beyond the limits give KQERR_FORMAT, a failed allocation
  /// KQERR_NO_MEMORY; the record then keeps no pixels.
  static uint32_t ConvertToCompatibleBitmap(_KQBMP* bmp, uint8_t* data);
};

/// The display manager: a plain class rather than a window class, since it
/// never creates a window of its own.
/// KQBlit: srcX and srcY are an offset into the bitmap (and, for
/// the size check, its position), and only display pixels that have a bitmap
/// pixel under them are drawn; the rest of the display is left unchanged (so a
/// bitmap smaller than the display, or an offset, leaves a strip of the
/// previous frame). An 8-bit index at or beyond the palette's count has the
/// colour 0x0000, as in the blits.
/// KQFade: the fixed 240 x 320 is cut to the display should it be smaller.
class CKQLib {
 public:
  CKQLib();            ///< Closed; KQInit opens the display.
  virtual ~CKQLib();   ///< Leaves the display as it is: call KQFini first.
  CKQLib(const CKQLib&) = delete;
  CKQLib& operator=(const CKQLib&) = delete;

  /// Takes @p window full screen and opens the display and its input on it,
  /// then makes the palette file at @p palettePath current. KQ_OK, or
  /// KQ_INFO_NO_PALETTE when there is no palette (a null path or an unreadable
  /// file); KQERR_ALREADY_INIT while open, KQERR_WINDOW without a live window.
  uint32_t KQInit(platform::Window* window, const wchar_t* palettePath);
  /// Closes the display and its input; KQ_OK also when it was not open.
  uint32_t KQFini();
  /// Takes @p window full screen over the 240 x 320 screen: no task bar, input
  /// panel or command bar. KQERR_DISPLAY or KQERR_MOVE_WINDOW when it cannot.
  static uint32_t KQFullScr(platform::Window* window, int unused);
  /// 1 while a display manager has the display open (see m_bInitialized), else 0.
  int GetInitState();
  /// Draws @p bitmap onto the display (see the class notes) up to @p right and
  /// @p bottom, skipping pixels of the colour @p key (0x00BBGGRR); kNoColourKey
  /// draws every pixel. Brightness, when set, applies to every pixel drawn.
  uint32_t KQBlit(_KQBMP* bitmap, int srcX, int srcY, int right, int bottom, uint32_t key);
  /// Fills the display with the RGB565 @p colour; KQERR_NOT_INIT before KQInit.
  uint32_t KQClearScreen(int16_t colour);
  /// Releases the record's pixels and zeroes its fields, as ClearBitmap does.
  uint32_t KQClearBitmap(_KQBMP* bitmap);
  /// Runs @p steps steps, each followed by a pause that starts at @p delay ms
  /// and shortens by 20 ms a step. With @p mode 2 each step darkens the
  /// display, taking 0x0820 off each pixel (one step of red and green), down
  /// to black; other modes only wait.
  uint32_t KQFade(int steps, int delay, uint8_t mode);
  /// The library takes the colours of a palette when it becomes current (here
  /// or in KQInit) and draws 8-bit pixels from that copy: entries changed in
  /// place afterwards show once the palette is set again.
  /// Loads the palette file and makes it current: 1, or 0 when it cannot be read.
  int SetPalette(const wchar_t* path);
  /// Makes @p palette current (null: none) and returns the one it replaces,
  /// which the caller then owns (release it with KQReleasePalette).
  _KQPALETTE* SetPalette(_KQPALETTE* palette);
  /// The current palette, still owned by the library; null when there is none.
  _KQPALETTE* GetCurPalette();
  /// Releases the current palette; 8-bit pixels have no colours until another is set.
  void ReleaseCurPalette();
  /// From now on KQBlit adds @p amount to each channel of every pixel it draws (negative darkens).
  uint32_t SetBrightness(int16_t amount);
  /// Ends SetBrightness: pixels are drawn as they are.
  uint32_t UnSetBrightness();

  /// Non-zero while a display manager has the display open; one display per program.
  static int m_bInitialized;

 private:
  int m_nScreenHeight;
  int m_nScreenWidth;
  platform::Window* m_pTargetWnd;
  platform::display::Properties m_displayProps;
  int16_t m_nBrightness;
  int32_t m_bBrightnessOn;
};

/// The sound device: a thin layer over the platform's wave output; a plain
/// class, since it never creates a window of its own.
/// Every buffer queued by PlaySoundW keeps its wave header in the
/// object until the device reports it done; finished headers are dropped at the
/// next PlaySoundW. The destructor closes a device that is still open, and
/// InitSound on an open device closes it before opening again, so that no
/// queued header outlives the device that holds it.
class CKQSound {
 public:
  CKQSound();           ///< Closed; InitSound opens the device.
  virtual ~CKQSound();  ///< Closes a device that is still open.
  CKQSound(const CKQSound&) = delete;
  CKQSound& operator=(const CKQSound&) = delete;

  /// Opens the wave output for @p format (see platform::wave::IsPlayable): 1, or 0 when it cannot.
  int InitSound(const platform::wave::Format* format);
  /// A data length beyond what the file holds is cut to what it holds
  /// (size tells the length kept); more than 64 MiB of samples, or a file
  /// shorter than its 44-byte header, gives null. The result is std::malloc'ed;
  /// release it with ClearBuffer.
  uint8_t* LoadWave(const wchar_t* path, uint32_t* size);
  /// Queues @p size bytes of samples in the device's format; they play on
  /// their own. @p data must stay until the device is closed. 1, or 0 on a
  /// closed device, empty data or a refused buffer.
  int PlaySoundW(uint8_t* data, uint32_t size);
  /// 1 once a sound has been queued on this object, else 0.
  int IsPlaying();
  /// Releases samples returned by LoadWave.
  void ClearBuffer(uint8_t* data);
  /// Sets the device-wide volume: @p first the right channel, @p second the left; 0 silent, -1 (0xFFFF) full.
  int SetVolume(int16_t first, int16_t second);
  /// Stops playing and closes the device; queued samples may be released after.
  void CloseSound();

 private:
  platform::wave::Handle m_hWaveOut;
  platform::wave::Format m_format;
  int32_t m_bPlaying;
  int32_t m_bOpened;
  std::list<platform::wave::Header> m_queued;
};

/// One image of a CKQImageList.
struct KQImageNode {
  _KQBMP bmp;                    ///< The image, owned by the node.
  KQImageNode* pPrev = nullptr;  ///< The node before, null at the head.
  KQImageNode* pNext = nullptr;  ///< The node after, null at the tail.
};

/// An indexed, doubly linked list of bitmap records with a cursor. Positions:
/// 0 is the head, -1 the tail, 1 to count - 1 the nodes between.
/// A copy (construction or assignment) duplicates the nodes and their
/// pixels, with the same count and cursor, so every list releases only its own
/// nodes. Adding a 256th image fails with KQERR_LIST and changes nothing.
/// AddImage from a bitmap: pixels under the source's key are zero in the node;
/// a null source gives KQERR_FORMAT. GetAt with a cursor that names no node
/// (set to -2 or beyond the count) walks from the head.
class CKQImageList {
 public:
  CKQImageList();                                      ///< An empty list.
  CKQImageList(const CKQImageList& other);             ///< A deep copy of @p other.
  CKQImageList& operator=(const CKQImageList& other);  ///< Releases this list's nodes, then copies @p other's.
  virtual ~CKQImageList();                             ///< Releases every node and its pixels.

  /// Loads the image file (as CKQBitmapProc::LoadBitmapW does) into a new
  /// node at @p position; KQERR_LIST when the position names no place.
  uint32_t AddImage(int16_t position, const wchar_t* path, int colorKeyFlag, uint16_t colorKey);
  /// Adds a copy of @p source at @p position (see the class notes).
  uint32_t AddImage(int16_t position, _KQBMP* source);
  /// Removes the node at @p position and its pixels; KQ_INFO_LIST_EMPTY on an empty list.
  uint32_t RemoveImage(int16_t position);
  /// The image at @p position, still owned by the list; null when there is none.
  _KQBMP* GetAt(int16_t position);
  /// How many images the list holds (at most 255).
  uint8_t GetImageCount();
  /// The cursor's position: -1 at the tail, -2 when it names no node.
  int16_t GetCurPos();

 protected:
  /// Moves the cursor; any value is safe (see the class notes).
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

/// Display objects. The constructor zeroes all four members.
class CKQObject {
 public:
  CKQObject();           ///< Zeroes the members.
  virtual ~CKQObject();  ///< Clears the object.
  /// The runtime-class query: "CKQObject" (also for subclasses).
  virtual const char* GetRuntimeClassName() const;
  /// Sets the enabled flag; KQ_OK.
  uint32_t Enable(int flag);

 protected:
  uint32_t m_dwValue;  ///< The second value given to Create.
  uint16_t m_wType;    ///< The kind of object: 1 for a still picture, 0 before Create.
  int32_t m_bEnabled;  ///< Non-zero while the object is enabled.
  uint16_t m_wValue;   ///< The first value given to Create, cut to 16 bits.
};

/// A display object holding one still picture.
class CKQOBJStill : public CKQObject {
 public:
  CKQOBJStill() = default;  ///< No picture yet.
  ~CKQOBJStill() override;  ///< Releases the picture.
  /// Records the two values, marks the object a still picture and loads the
  /// image file as LoadImageW does; KQERR_NO_TARGET for a null path.
  virtual uint32_t Create(uint32_t first, uint32_t second, const wchar_t* path, int enabled, int colorKeyFlag,
                          uint16_t colorKey);
  /// Replaces the picture with the image file (as CKQBitmapProc::LoadBitmapW
  /// loads it) and sets the enabled flag; a failure leaves no picture.
  uint32_t LoadImageW(const wchar_t* path, int enabled, int colorKeyFlag, uint16_t colorKey);
  /// The picture, still owned by the object; null when it has no pixels.
  _KQBMP* GetImage();

 protected:
  _KQBMP m_image;  ///< The picture.
};
