// The sound device over the platform's wave output.
#include <cstdlib>

#include "kqlib.h"
#include "platform/file.h"
#include "platform/sound.h"

namespace {

constexpr uint32_t kHeaderBytes = 44;
// 64 MiB; LoadWave refuses longer sound data.
constexpr uint64_t kLongestWave = 64ull << 20;

}  // namespace

CKQSound::CKQSound() : m_hWaveOut(nullptr), m_format(), m_bPlaying(0), m_bOpened(0) {}

CKQSound::~CKQSound() { CloseSound(); }

int CKQSound::InitSound(const platform::wave::Format* format) {
  if (format == nullptr) return 0;
  m_format = *format;
  // Closing first lets InitSound be called again on an open device. It also leaves m_bOpened at 0,
  // so a failed Open below needs no reset of it.
  CloseSound();
  if (!platform::wave::Open(&m_hWaveOut, m_format)) {
    m_hWaveOut = nullptr;
    return 0;
  }
  m_bOpened = 1;
  return 1;
}

// Returns a malloc buffer that the caller owns and releases with ClearBuffer. The header is not
// validated; only its length field is used.
uint8_t* CKQSound::LoadWave(const wchar_t* path, uint32_t* size) {
  if (path == nullptr) return nullptr;
  platform::File file;
  if (!file.Open(path, platform::File::Mode::kRead)) return nullptr;
  uint8_t header[kHeaderBytes];
  uint32_t got = 0;
  if (!file.Read(header, kHeaderBytes, &got) || got != kHeaderBytes) return nullptr;
  // Little-endian: bytes 10 27 00 00 (hex) give 10000. The top byte is widened first, so its shift
  // cannot reach an int's sign bit.
  uint64_t length =
      static_cast<uint32_t>(header[40] | header[41] << 8 | header[42] << 16) | static_cast<uint32_t>(header[43]) << 24;
  const uint64_t fileSize = file.Size();
  const uint64_t held = fileSize > kHeaderBytes ? fileSize - kHeaderBytes : 0;
  // A length field larger than the file is cut to what is there: 10000 in a file of 5044 bytes
  // becomes 5000.
  if (length > held) length = held;
  if (length > kLongestWave) return nullptr;
  // Asks for at least one byte, so null means failure and not an empty sound.
  auto* data = static_cast<uint8_t*>(std::malloc(length == 0 ? 1 : length));
  if (data == nullptr) return nullptr;
  uint64_t done = 0;
  while (done < length) {
    uint32_t piece = 0;
    if (!file.Read(data + done, static_cast<uint32_t>(length - done), &piece) || piece == 0) break;
    done += piece;
  }
  // A read that stops early still succeeds, with the size actually read.
  if (size != nullptr) *size = static_cast<uint32_t>(done);
  return data;
}

int CKQSound::PlaySoundW(uint8_t* data, uint32_t size) {
  if (m_bOpened == 0 || data == nullptr || size == 0) return 0;
  // Finished headers are dropped only here and in CloseSound.
  m_queued.remove_if([](const platform::wave::Header& header) { return header.done; });
  platform::wave::Header& header = m_queued.emplace_back();
  // Stores the caller's pointer, not a copy; nothing in this class frees it after playing.
  header.data = data;
  header.length = size;
  if (!platform::wave::Prepare(m_hWaveOut, &header)) {
    m_queued.pop_back();
    return 0;
  }
  m_bPlaying = 1;
  platform::wave::Write(m_hWaveOut, &header);
  return 1;
}

int CKQSound::IsPlaying() { return m_bPlaying; }

void CKQSound::ClearBuffer(uint8_t* data) { std::free(data); }

int CKQSound::SetVolume(int16_t first, int16_t second) {
  // The inner casts stop sign extension: 0x4000 and -1 give 0x4000FFFF.
  platform::wave::SetDeviceVolume(static_cast<uint32_t>(static_cast<uint16_t>(first)) << 16 |
                                  static_cast<uint16_t>(second));
  return 1;
}

void CKQSound::CloseSound() {
  if (m_bOpened == 0) return;
  // The device is closed before the queue is cleared, because headers handed to Write must outlive
  // its use of them.
  platform::wave::Close(m_hWaveOut);
  m_bOpened = 0;
  m_hWaveOut = nullptr;
  m_queued.clear();
}
