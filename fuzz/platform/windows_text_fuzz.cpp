// The Windows half's UTF-8 and UTF-16 conversion, built here on its own (it
// needs no Windows header): any bytes decode to UTF-16 units that come back
// the same through UTF-8, and so does any sequence of UTF-16 units, paired
// surrogates or not, as Windows names may hold.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::wstring decoded = platform::FromUtf8(bytes);
  for (wchar_t unit : decoded) {
    if (static_cast<uint32_t>(unit) > 0xFFFF) std::abort();
  }
  if (platform::FromUtf8(platform::ToUtf8(decoded)) != decoded) std::abort();

  std::wstring units;
  for (size_t i = 0; i + 1 < size; i += 2) units += static_cast<wchar_t>(data[i] | (data[i + 1] << 8));
  if (platform::FromUtf8(platform::ToUtf8(units)) != units) std::abort();
  return 0;
}
