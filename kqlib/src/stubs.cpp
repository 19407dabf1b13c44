/*
 * Defines the library's classes with bodies that do no drawing, loading or sound output. Calls
 * mostly ignore their arguments and return 0 or null; a few simple members store or return a
 * field. Output parameters are left as the caller had them, so callers must set them beforehand if
 * they read them. Some members, such as CKQLib::KQBlit and the CKQSound functions, are also
 * defined in present.cpp and sound_device.cpp, and a program can link only one definition of each.
 */
#include "kqlib.h"
// The _KQBMP argument is not filled in, so its fields keep whatever they held.
uint32_t CKQBitmapProc::LoadBitmapW(const wchar_t*, _KQBMP*, int, uint16_t) { return 0; }
uint32_t CKQBitmapProc::CreateBlankBitmap(_KQBMP*, uint32_t, uint32_t, uint16_t, uint8_t) { return 0; }
uint32_t CKQBitmapProc::ClearBitmap(_KQBMP*) { return 0; }
_KQPALETTE* CKQBitmapProc::LoadPalette(const wchar_t*) { return nullptr; }
uint16_t CKQBitmapProc::KQ24RGB16Short(int, uint8_t*) { return 0; }
// Every colour converts to 0, so different colours cannot be told apart by the result.
uint16_t CKQBitmapProc::KQ24RGB16Short(uint32_t, uint8_t) { return 0; }
uint16_t CKQBitmapProc::SetPixelValue(uint16_t, int16_t) { return 0; }
void CKQBitmapProc::MakeBitmapInfo(platform::image::BitmapInfo*, uint32_t, uint32_t, uint16_t) {}
uint32_t CKQBitmapProc::Blit(_KQBMP*, int, int, _KQBMP*, int, int, int, int, int, uint16_t) { return 0; }
uint32_t CKQBitmapProc::SemiBlit(_KQBMP*, int, int, _KQBMP*, int, int, int, int, uint16_t, int, uint16_t) { return 0; }
uint32_t CKQBitmapProc::FillBitmap(_KQBMP*, uint32_t, uint32_t, uint32_t, uint32_t, uint16_t) { return 0; }
uint32_t CKQBitmapProc::DrawLine(_KQBMP*, int, int, int, int, uint16_t) { return 0; }
uint32_t CKQBitmapProc::FadeImage(_KQBMP*, int16_t, int, uint16_t) { return 0; }
uint32_t CKQBitmapProc::MakeMosaic(_KQBMP*, uint8_t) { return 0; }
uint16_t CKQBitmapProc::GetPixAvg(_KQBMP*, int, int, int, int) { return 0; }
uint32_t CKQBitmapProc::LoadJPEG(const wchar_t*, _KQBMP*) { return 0; }
uint32_t CKQBitmapProc::GetImageData(uint8_t*, uint32_t, int32_t) { return 0; }
uint32_t CKQBitmapProc::LoadJPEG2(platform::Window*, const wchar_t*, _KQBMP*) { return 0; }
uint32_t CKQBitmapProc::ConvertToCompatibleBitmap(_KQBMP*, uint8_t*) { return 0; }
// Static, so all CKQLib objects share one flag. KQInit and KQFini below do not change it.
int CKQLib::m_bInitialized = 0;
CKQLib::CKQLib() : m_nScreenHeight(0), m_nScreenWidth(0), m_pTargetWnd(nullptr), m_displayProps(), m_nBrightness(0), m_bBrightnessOn(0) {}
CKQLib::~CKQLib() = default;
uint32_t CKQLib::KQInit(platform::Window*, const wchar_t*) { return 0; }
uint32_t CKQLib::KQFini() { return 0; }
uint32_t CKQLib::KQFullScr(platform::Window*, int) { return 0; }
int CKQLib::GetInitState() { return m_bInitialized; }
uint32_t CKQLib::KQBlit(_KQBMP*, int, int, int, int, uint32_t) { return 0; }
uint32_t CKQLib::KQClearScreen(int16_t) { return 0; }
uint32_t CKQLib::KQClearBitmap(_KQBMP*) { return 0; }
uint32_t CKQLib::KQFade(int, int, uint8_t) { return 0; }
int CKQLib::SetPalette(const wchar_t*) { return 0; }
_KQPALETTE* CKQLib::SetPalette(_KQPALETTE*) { return nullptr; }
_KQPALETTE* CKQLib::GetCurPalette() { return nullptr; }
void CKQLib::ReleaseCurPalette() {}
uint32_t CKQLib::SetBrightness(int16_t) { return 0; }
uint32_t CKQLib::UnSetBrightness() { return 0; }
CKQSound::CKQSound() : m_hWaveOut(nullptr), m_format(), m_bPlaying(0), m_bOpened(0) {}
CKQSound::~CKQSound() = default;
int CKQSound::InitSound(const platform::wave::Format*) { return 0; }
// Returns null without writing the size, which a caller must not read afterwards.
uint8_t* CKQSound::LoadWave(const wchar_t*, uint32_t*) { return nullptr; }
int CKQSound::PlaySoundW(uint8_t*, uint32_t) { return 0; }
int CKQSound::IsPlaying() { return m_bPlaying; }
void CKQSound::ClearBuffer(uint8_t*) {}
// Returns 1, unlike InitSound and PlaySoundW, which return 0 here.
int CKQSound::SetVolume(int16_t, int16_t) { return 1; }
void CKQSound::CloseSound() {}
CKQImageList::CKQImageList() : m_nCurPos(-1), m_nCount(0), m_pHead(nullptr), m_pCur(nullptr), m_pTail(nullptr) {}
// Delegates to the default constructor, so a copy starts empty and never shares list pointers with
// its source.
CKQImageList::CKQImageList(const CKQImageList&) : CKQImageList() {}
// The target keeps its own contents; nothing is taken from the right-hand side.
CKQImageList& CKQImageList::operator=(const CKQImageList&) { return *this; }
CKQImageList::~CKQImageList() = default;
uint32_t CKQImageList::AddImage(int16_t, const wchar_t*, int, uint16_t) { return 0; }
// The bitmap pointer is not kept, so whoever passed it still has to release it.
uint32_t CKQImageList::AddImage(int16_t, _KQBMP*) { return 0; }
uint32_t CKQImageList::RemoveImage(int16_t) { return 0; }
_KQBMP* CKQImageList::GetAt(int16_t) { return nullptr; }
uint8_t CKQImageList::GetImageCount() { return m_nCount; }
int16_t CKQImageList::GetCurPos() { return m_nCurPos; }
// Stores any position without a range check, and GetCurPos hands it back. A new list starts at -1.
void CKQImageList::SetCurPos(int16_t p) { m_nCurPos = p; }
CKQObject::CKQObject() : m_dwValue(0), m_wType(0), m_bEnabled(0), m_wValue(0) {}
CKQObject::~CKQObject() = default;
const char* CKQObject::GetRuntimeClassName() const { return "CKQObject"; }
// Keeps the flag exactly as given, not reduced to 0 or 1; the 0 returned does not reflect it.
uint32_t CKQObject::Enable(int f) { m_bEnabled = f; return 0; }
CKQOBJStill::~CKQOBJStill() = default;
uint32_t CKQOBJStill::Create(uint32_t, uint32_t, const wchar_t*, int, int, uint16_t) { return 0; }
uint32_t CKQOBJStill::LoadImageW(const wchar_t*, int, int, uint16_t) { return 0; }
_KQBMP* CKQOBJStill::GetImage() { return nullptr; }
