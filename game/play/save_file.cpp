// The save file "savedata.dat" on disk: read whole, replaced whole.
#include <cstdint>
#include <vector>

#include "play/game_wnd.h"
#include "play/save_data.h"
#include "platform/file.h"
#include "platform/system.h"

namespace {

// Moves the points and the keep net between the outing and the disk. ReadSave only parses the file
// into a SavedOuting; LoadGame later applies that to the outing and begins play. SaveGame clears
// the unsaved mark only once the write has succeeded.
constexpr const wchar_t* kSaveName = L"savedata.dat";

}  // namespace

SavedOuting CGameWnd::ReadSave() const {
  SavedOuting save;
  platform::File file;
  // A file that does not open leaves the result as constructed; kDamaged is for one that opened
  // but could not be read or parsed.
  if (!file.Open(FilePath(kSaveName), platform::File::Mode::kRead, true)) return save;
  std::vector<uint8_t> bytes;
  const bool read = file.ReadAll(kMaxSaveBytes, &bytes);
  file.Close();
  const bool loads = read && ReadSaveData(bytes.data(), bytes.size(), &save.points, &save.catches);
  save.problem = loads ? SaveProblem::kNone : SaveProblem::kDamaged;
  return save;
}

int CGameWnd::SaveGame() {
  const std::vector<uint8_t> bytes = SaveDataBytes(m_outing.State().m_points, m_outing.State().m_keepNet);
  // What could not be resumed is not written: the last save stays.
  if (bytes.size() > kMaxSaveBytes) return 0;
  if (!platform::WriteFileAtomically(FilePath(kSaveName), bytes.data(), static_cast<uint32_t>(bytes.size()))) return 0;
  SetUnsaved(false);
  return 1;
}

void CGameWnd::SetUnsaved(bool unsaved) {
  if (unsaved == m_unsaved) return;
  m_unsaved = unsaved;
  platform::SetUnsavedProgress(unsaved);
}

int CGameWnd::LoadGame(const SavedOuting& save, int scene, int hour) {
  // Emptied before the check, so a refused save also leaves an empty net.
  m_outing.FreeKeepNet();
  if (save.problem != SaveProblem::kNone) return 0;
  for (const Catch& saved : save.catches) m_outing.AddToKeepNet(saved.length, saved.species);
  BeginOuting(scene, hour, static_cast<int>(save.points));
  return 1;
}
