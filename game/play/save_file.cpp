// The save file "savedata.dat" on disk: read whole, replaced whole.
#include <cstdint>
#include <vector>

#include "play/game_wnd.h"
#include "play/save_data.h"
#include "platform/file.h"

namespace {

constexpr const wchar_t* kSaveName = L"savedata.dat";

}  // namespace

int CGameWnd::HasSaveFile() {
  platform::File file;
  if (!file.Open(FilePath(kSaveName), platform::File::Mode::kRead)) return 0;
  file.Close();
  return 1;
}

int CGameWnd::SaveGame() {
  const std::vector<uint8_t> bytes = SaveDataBytes(m_points, m_keepNet);
  // What could not be resumed is not written: the last save stays.
  if (bytes.size() > kMaxSaveBytes) return 0;
  return platform::WriteFileAtomically(FilePath(kSaveName), bytes.data(), static_cast<uint32_t>(bytes.size())) ? 1 : 0;
}

int CGameWnd::LoadGame(int scene, int hour) {
  FreeKeepNet();
  platform::File file;
  if (!file.Open(FilePath(kSaveName), platform::File::Mode::kRead, true)) return 0;
  std::vector<uint8_t> bytes;
  const bool read = file.ReadAll(kMaxSaveBytes, &bytes);
  file.Close();
  uint32_t points = 0;
  std::vector<SavedCatch> catches;
  if (!read || !ReadSaveData(bytes.data(), bytes.size(), &points, &catches)) return 0;
  for (const SavedCatch& saved : catches) AddToKeepNet(saved.length, saved.species);
  BeginOuting(scene, hour, static_cast<int>(points));
  return 1;
}

void CGameWnd::FreeKeepNet() {
  KeepNetNode* node = m_keepNet;
  while (node != nullptr) {
    KeepNetNode* next = node->next;
    delete node;
    node = next;
  }
  m_keepNet = nullptr;
  m_keepNetTail = nullptr;
}
