/*
 * Converts between UTF-8 and wide strings that hold one code point per element, so that bytes
 * which are not valid UTF-8 survive FromUtf8 followed by ToUtf8. FromUtf8 turns a byte that
 * DecodeOne refuses into a lone surrogate, and ToUtf8 writes that surrogate back as the single
 * byte. This works because DecodeOne refuses encoded surrogates, so no decoded sequence can be
 * mistaken for an escape.
 */
#include "platform/text_encoding.h"

#include <cstdint>

namespace platform {
namespace {

constexpr uint32_t kEscapeBase = 0xDC00;  // + an undecodable byte (0x80 to 0xFF)
constexpr uint32_t kReplacement = 0xFFFD;

bool IsSurrogate(uint32_t c) { return c >= 0xD800 && c <= 0xDFFF; }
// Starts at 0xDC80 because a byte below 0x80 decodes as itself and is never escaped.
bool IsEscapedByte(uint32_t c) { return c >= kEscapeBase + 0x80 && c <= kEscapeBase + 0xFF; }

void Append(uint32_t c, std::string* out) {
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

// The code point of the well-formed sequence at `at`, and its length; 0 when
// the bytes there are not one. Overlong forms, surrogates and values past
// U+10FFFF are refused, or their bytes would come back as other bytes.
int DecodeOne(const std::string& text, size_t at, uint32_t* code) {
  const auto lead = static_cast<unsigned char>(text[at]);
  int length = 0;
  uint32_t c = 0;
  // The smallest value that needs this length; anything below it is overlong. E0 80 AF yields
  // 0x2F, which is under 0x800 and refused.
  uint32_t least = 0;
  if (lead < 0x80) {
    *code = lead;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, c = lead & 0x1F, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, c = lead & 0x0F, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, c = lead & 0x07, least = 0x10000;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is refused before its missing bytes are read.
  if (text.size() - at < static_cast<size_t>(length)) return 0;
  for (int k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[at + static_cast<size_t>(k)]);
    if ((next & 0xC0) != 0x80) return 0;
    c = (c << 6) | (next & 0x3F);
  }
  if (c < least || c > 0x10FFFF || IsSurrogate(c)) return 0;
  *code = c;
  return length;
}

}  // namespace

std::string ToUtf8(const std::wstring& text) {
  std::string out;
  out.reserve(text.size());
  for (wchar_t wc : text) {
    const auto c = static_cast<uint32_t>(wc);
    if (IsEscapedByte(c)) {
      out += static_cast<char>(c - kEscapeBase);
    } else if (IsSurrogate(c) || c > 0x10FFFF) {
      // Other surrogates have no valid UTF-8 form, so this replacement cannot be turned back.
      Append(kReplacement, &out);
    } else {
      Append(c, &out);
    }
  }
  return out;
}

std::wstring FromUtf8(const std::string& text) {
  std::wstring out;
  out.reserve(text.size());
  size_t at = 0;
  while (at < text.size()) {
    uint32_t c = 0;
    const int length = DecodeOne(text, at, &c);
    if (length == 0) {
      // Only one byte is consumed, so the next may start a valid sequence: E2 41 becomes 0xDCE2
      // and then the letter A.
      out += static_cast<wchar_t>(kEscapeBase + static_cast<unsigned char>(text[at]));
      ++at;
    } else {
      out += static_cast<wchar_t>(c);
      at += static_cast<size_t>(length);
    }
  }
  return out;
}

}  // namespace platform
