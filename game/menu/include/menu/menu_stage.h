// What every front-end screen draws on and plays through: the back buffer that
// goes to the display, the picture and sound helpers, and the program's folder.
#pragma once

#include <cstdint>
#include <string>

#include "kqlib.h"
#include "settings/settings.h"

inline bool HoldsPixels(const _KQBMP& bmp) { return bmp.pBits != nullptr; }

class MenuStage {
 public:
  explicit MenuStage(std::wstring dir);
  ~MenuStage();
  MenuStage(const MenuStage&) = delete;
  MenuStage& operator=(const MenuStage&) = delete;

  // A white back buffer on `display`, shown once; false when it cannot be made.
  bool Open(CKQLib* display);
  // The back buffer and the effects object released; drawing afterwards does nothing.
  void Close();

  CKQLib* Display() { return m_pLib; }
  // Null once closed.
  _KQBMP* Back() { return m_pBack; }
  const std::wstring& Directory() const { return m_dir; }
  std::wstring FilePath(const wchar_t* name) const { return m_dir + name; }

  // The settings, with "Config.cfg" in the program's folder.
  SettingsRead ReadSettings();
  bool WriteSettings();

  void PlayEffect(const wchar_t* name);
  // Repeats `name` until the next loop; a null name stops it.
  void PlayLoop(const wchar_t* name);
  // The sound device opened once, so that the volume set from now on takes effect.
  void OpenSound();
  // The device volume for the volume level now set.
  void ApplyVolume();

  // Straight into the record, keeping the file's own depth.
  void LoadPlain(_KQBMP* bmp, const wchar_t* name, int keyFlag, uint16_t key);
  // Through a temporary: an 8-bit picture becomes 16 bits via the current palette.
  void LoadAs16BitCopy(_KQBMP* bmp, const wchar_t* name, int keyFlag, uint16_t key);
  // Applies the brightness setting, when it is on.
  void AdjustBrightness(_KQBMP* bmp, int keyFlag, uint16_t key);
  // FadeImage, unconditionally.
  void Fade(_KQBMP* bmp, int amount, int keyFlag, uint16_t key);
  void SemiBlit(_KQBMP* dst, int x, int y, _KQBMP* src, uint16_t blend, int keyFlag, uint16_t key);
  void Present();
  void PresentBitmap(_KQBMP* bmp);

 private:
  std::wstring m_dir;
  CKQLib* m_pLib = nullptr;
  _KQBMP* m_pBack = nullptr;
  CKQBitmapProc* m_pBmpProc = nullptr;
  CKQSound m_sound;
};
