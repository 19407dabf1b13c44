// The save file "savedata.dat" on disk: read whole, replaced whole.
#include <cstdint>
#include <vector>

#include "play/game_wnd.h"
#include "play/save_data.h"
#include "platform/file.h"

namespace {

constexpr const wchar_t* kSaveName = L"savedata.dat";
// Written whole and flushed before it takes the save's place, so that a save
// that fails part-way leaves the previous one as it was.
constexpr const wchar_t* kSaveInProgressName = L"savedata.dat.new";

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

  const std::wstring path = FilePath(kSaveName);
  const std::wstring inProgress = FilePath(kSaveInProgressName);
  platform::File file;
  if (!file.Open(inProgress, platform::File::Mode::kCreate, true)) return 0;
  uint32_t written = 0;
  const bool complete = file.Write(bytes.data(), static_cast<uint32_t>(bytes.size()), &written) && file.Flush();
  if (!file.Close() || !complete || !platform::ReplaceFile(inProgress, path)) {
    platform::DeleteFileW(inProgress);
    return 0;
  }
  return 1;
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
