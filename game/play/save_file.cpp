// The save file "savedata.dat": the points, then (length, species) of every
// catch oldest first, all 32-bit little-endian, with no header or count.
#include <cstdint>
#include <vector>

#include "play/game_wnd.h"
#include "platform/file.h"

namespace {

constexpr const wchar_t* kSaveName = L"savedata.dat";
// Written whole and flushed before it takes the save's place, so that a save
// that fails part-way leaves the previous one as it was.
constexpr const wchar_t* kSaveInProgressName = L"savedata.dat.new";

void AppendLittleEndian(std::vector<uint8_t>& bytes, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(value >> shift));
}

// One 32-bit little-endian value; false when the file ends before its four bytes.
bool ReadLittleEndian(platform::File& file, uint32_t* value) {
  uint8_t bytes[4];
  uint32_t got = 0;
  if (!file.Read(bytes, sizeof bytes, &got) || got < sizeof bytes) return false;
  *value = static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
           static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
  return true;
}

}  // namespace

int CGameWnd::HasSaveFile() {
  platform::File file;
  if (!file.Open(FilePath(kSaveName), platform::File::Mode::kRead)) return 0;
  file.Close();
  return 1;
}

int CGameWnd::SaveGame() {
  std::vector<uint8_t> bytes;
  AppendLittleEndian(bytes, m_points);
  for (const KeepNetNode* node = m_keepNet; node != nullptr; node = node->next) {
    AppendLittleEndian(bytes, static_cast<uint32_t>(node->length));
    AppendLittleEndian(bytes, static_cast<uint32_t>(node->species));
  }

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
  uint32_t points = 0;
  if (!ReadLittleEndian(file, &points)) {
    file.Close();
    return 0;
  }
  uint32_t length = 0;
  uint32_t species = 0;
  while (ReadLittleEndian(file, &length) && ReadLittleEndian(file, &species)) {
    // A species the game does not know has no picture or label: the catch is left out.
    if (!IsKnownSpecies(static_cast<int32_t>(species))) continue;
    // Nor has a length no fish can have (a negative one would show as ten digits).
    if (!IsPossibleLength(static_cast<int32_t>(length))) continue;
    AddToKeepNet(static_cast<int32_t>(length), static_cast<int32_t>(species));
  }
  file.Close();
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
}
