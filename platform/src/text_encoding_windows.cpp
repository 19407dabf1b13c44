// UTF-16, as Windows names its files, to UTF-8 and back. A name may hold a
// surrogate without its partner; it is carried as its own three-byte
// sequence (as WTF-8 does), so that any name the system gives comes back the same.
#include <cstdint>

#include "platform/file.h"

namespace platform {
namespace {

bool IsLeadSurrogate(uint32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsTrailSurrogate(uint32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

void AppendUtf8(uint32_t c, std::string* out) {
  if (c < 0x80) {
    *out += static_cast<char>(c);
  } else if (c < 0x800) {
    *out += static_cast<char>(0xC0 | (c >> 6));
    *out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    *out += static_cast<char>(0xE0 | (c >> 12));
    *out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    *out += static_cast<char>(0xF0 | (c >> 18));
    *out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    *out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

void AppendUtf16(uint32_t c, std::wstring* out) {
  if (c < 0x10000) {
    *out += static_cast<wchar_t>(c);
  } else {
    c -= 0x10000;
    *out += static_cast<wchar_t>(0xD800 | (c >> 10));
    *out += static_cast<wchar_t>(0xDC00 | (c & 0x3FF));
  }
}

// The code point of the sequence at `text[i]` and its length; 0 with the
// length left alone for a malformed or overlong one, replaced byte by byte.
uint32_t DecodeUtf8(const std::string& text, size_t i, size_t* length) {
  static constexpr uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  const auto lead = static_cast<unsigned char>(text[i]);
  const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
  if (extra < 0 || text.size() - i <= static_cast<size_t>(extra)) return 0;
  uint32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
    if ((next & 0xC0) != 0x80) return 0;
    c = (c << 6) | (next & 0x3F);
  }
  if (c < kSmallest[extra] || c > 0x10FFFF) return 0;
  *length = static_cast<size_t>(extra) + 1;
  return c;
}

}  // namespace

std::string ToUtf8(const std::wstring& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    uint32_t c = static_cast<uint16_t>(text[i]);
    if (IsLeadSurrogate(c) && i + 1 < text.size() && IsTrailSurrogate(static_cast<uint16_t>(text[i + 1]))) {
      c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<uint16_t>(text[i + 1]) - 0xDC00);
      ++i;
    }
    AppendUtf8(c, &out);
  }
  return out;
}

std::wstring FromUtf8(const std::string& text) {
  std::wstring out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    size_t length = 1;
    const uint32_t c = DecodeUtf8(text, i, &length);
    if (c == 0 && text[i] != '\0') {
      out += L'\uFFFD';
    } else {
      AppendUtf16(c, &out);
    }
    i += length;
  }
  return out;
}

}  // namespace platform
