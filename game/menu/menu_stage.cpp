/*
 * Gives the screens one back buffer and the helpers for sound, loading and fading. Open takes a
 * display that the stage uses but does not delete, and creates the buffer that Present shows.
 * Effects go through m_pBmpProc, and names of pictures and sounds are resolved against the
 * program's folder.
 */
#include "menu/menu_stage.h"

#include <new>
#include <utility>

#include "platform/sound.h"
#include "settings/settings.h"
#include "shell/sprite_drawing.h"

namespace {

// FadeImage and SemiBlit are ordinary members, so the stage keeps an object to call them on.
class CMenuBitmapProc : public CKQBitmapProc {
 public:
  ~CMenuBitmapProc() override = default;
};

// Takes the pointer by reference and sets it to null, so the destructor may run after Close
// without a second delete.
void ReleaseBackBuffer(_KQBMP*& back) {
  if (back == nullptr) return;
  CKQBitmapProc::ClearBitmap(back);
  delete back;
  back = nullptr;
}

}  // namespace

// If the allocation fails the pointer is null, and Fade and SemiBlit then do nothing.
MenuStage::MenuStage(std::wstring dir) : m_dir(std::move(dir)) { m_pBmpProc = new (std::nothrow) CMenuBitmapProc; }

MenuStage::~MenuStage() {
  if (m_pLib != nullptr) m_pLib->KQFini();
  ReleaseBackBuffer(m_pBack);
  delete m_pBmpProc;
}

bool MenuStage::Open(CKQLib* display) {
  // Stored before Present below, which shows nothing while there is no display.
  m_pLib = display;
  m_pBack = new (std::nothrow) _KQBMP;
  if (m_pBack == nullptr) return false;
  if (KQFailed(CKQBitmapProc::CreateBlankBitmap(m_pBack, 240, 320, 16, 6))) {
    ReleaseBackBuffer(m_pBack);
    return false;
  }
  CKQBitmapProc::FillBitmap(m_pBack, 0, 0, 240, 320, 0xFFFF);
  Present();
  return true;
}

void MenuStage::Close() {
  ReleaseBackBuffer(m_pBack);
  delete m_pBmpProc;
  m_pBmpProc = nullptr;
}

SettingsRead MenuStage::ReadSettings() { return ReadSettingsFile(m_dir); }

bool MenuStage::WriteSettings() { return WriteSettingsFile(m_dir); }

void MenuStage::PlayEffect(const wchar_t* name) {
  platform::PlaySoundW(FilePath(name).c_str(), platform::kSoundAsync);
}

void MenuStage::PlayLoop(const wchar_t* name) {
  // The string lives until the end of the function, so the pointer handed over stays valid during
  // the call.
  const std::wstring path = name != nullptr ? FilePath(name) : std::wstring();
  platform::PlaySoundW(name != nullptr ? path.c_str() : nullptr, platform::kSoundAsync | platform::kSoundLoop);
}

// One channel of 8 bits at 8000 samples a second makes blocks of 1 byte and 8000 bytes a second.
// Call it after the settings are read, since the volume comes from them.
void MenuStage::OpenSound() {
  platform::wave::Format format;
  format.formatTag = platform::wave::kFormatPcm;
  format.channels = 1;
  format.samplesPerSec = 8000;
  format.avgBytesPerSec = 8000;
  format.blockAlign = 1;
  format.bitsPerSample = 8;
  m_sound.InitSound(&format);
  ApplyVolume();
  m_sound.CloseSound();
}

void MenuStage::ApplyVolume() {
  const auto volume = static_cast<int16_t>(VolumeForLevel(g_settings.nVolume));
  m_sound.SetVolume(volume, volume);
}

void MenuStage::LoadPlain(_KQBMP* bmp, const wchar_t* name, int keyFlag, uint16_t key) {
  CKQBitmapProc::LoadBitmapW(FilePath(name).c_str(), bmp, keyFlag, key);
}

// The target is not cleared first, so it must be empty, and the right palette must already be set.
void MenuStage::LoadAs16BitCopy(_KQBMP* bmp, const wchar_t* name, int keyFlag, uint16_t key) {
  _KQBMP loaded;
  CKQBitmapProc::LoadBitmapW(FilePath(name).c_str(), &loaded, keyFlag, key);
  CKQBitmapProc::CreateBlankBitmap(bmp, loaded.dwWidth, loaded.dwHeight, 16, 6);
  DrawAt(bmp, 0, 0, &loaded);
  CKQBitmapProc::ClearBitmap(&loaded);
}

// Changes the pixels in place, so each further call adds to the last one.
void MenuStage::AdjustBrightness(_KQBMP* bmp, int keyFlag, uint16_t key) {
  if (g_settings.bBrightAdjust != 0) Fade(bmp, g_settings.nBrightOffset, keyFlag, key);
}

void MenuStage::Fade(_KQBMP* bmp, int amount, int keyFlag, uint16_t key) {
  // The amount is narrowed to 16 bits and has to fit them.
  if (m_pBmpProc != nullptr) m_pBmpProc->FadeImage(bmp, static_cast<int16_t>(amount), keyFlag, key);
}

void MenuStage::SemiBlit(_KQBMP* dst, int x, int y, _KQBMP* src, uint16_t blend, int keyFlag, uint16_t key) {
  if (m_pBmpProc != nullptr) m_pBmpProc->SemiBlit(dst, x, y, src, 0, 0, 0, 0, blend, keyFlag, key);
}

void MenuStage::Present() { PresentBitmap(m_pBack); }

void MenuStage::PresentBitmap(_KQBMP* bmp) {
  if (m_pLib != nullptr) m_pLib->KQBlit(bmp, 0, 0, 0, 0, kNoColourKey);
}
