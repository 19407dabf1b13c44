// Display objects: the base object and the still image.
#include "kqlib.h"

CKQObject::CKQObject() : m_dwValue(0), m_wType(0), m_bEnabled(0), m_wValue(0) {}

CKQObject::~CKQObject() {
  m_dwValue = 0;
  m_wType = 0;
  m_bEnabled = 0;
}

const char* CKQObject::GetRuntimeClassName() const { return "CKQObject"; }

uint32_t CKQObject::Enable(int flag) {
  m_bEnabled = flag;
  return KQ_OK;
}

CKQOBJStill::~CKQOBJStill() = default;

// The fields are set before the load and stay set if it fails. first is cut to 16 bits, so 0x12345
// is stored as 0x2345. Information codes are folded into KQ_OK.
uint32_t CKQOBJStill::Create(uint32_t first, uint32_t second, const wchar_t* path, int enabled, int colorKeyFlag,
                             uint16_t colorKey) {
  if (path == nullptr) return KQERR_NO_TARGET;
  m_dwValue = second;
  m_wType = 1;
  m_wValue = static_cast<uint16_t>(first);
  m_bEnabled = enabled;
  const uint32_t result = CKQBitmapProc::LoadBitmapW(path, &m_image, colorKeyFlag, colorKey);
  return KQFailed(result) ? result : KQ_OK;
}

// Clears first because LoadBitmapW leaves the record alone when the file cannot be opened. A
// failed load therefore leaves no image, while the enabled flag keeps its old value.
uint32_t CKQOBJStill::LoadImageW(const wchar_t* path, int enabled, int colorKeyFlag, uint16_t colorKey) {
  CKQBitmapProc::ClearBitmap(&m_image);
  const uint32_t result = CKQBitmapProc::LoadBitmapW(path, &m_image, colorKeyFlag, colorKey);
  if (KQFailed(result)) return result;
  m_bEnabled = enabled;
  return KQ_OK;
}

// The pointer refers to the object's own record, so it must not outlive the object, and its
// content changes with the next load.
_KQBMP* CKQOBJStill::GetImage() { return m_image.pBits != nullptr ? &m_image : nullptr; }
