// Names are bytes on POSIX: whatever bytes a path holds come back from the
// wide string the platform keeps it in.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/text_encoding.h"

namespace {

using platform::FromUtf8;
using platform::ToUtf8;

TEST(TextEncodingTest, WideTextRoundTrips) {
  const std::wstring text = L"Tidewick \u00e9\u4e2d\U0001F41F";
  EXPECT_EQ(ToUtf8(text), "Tidewick \xc3\xa9\xe4\xb8\xad\xf0\x9f\x90\x9f");
  EXPECT_EQ(FromUtf8(ToUtf8(text)), text);
}

// Each byte that is not part of a well-formed sequence stands alone as
// U+DC00 + byte; the forms a lax decoder would take are among them.
TEST(TextEncodingTest, UndecodableBytesBecomeEscapesAndComeBack) {
  const struct {
    const char* what;
    std::string bytes;
    std::wstring wide;
  } cases[] = {
      {"Latin-1", "caf\xe9", L"caf\xdce9"},
      {"truncated at the end", "\xe4\xb8", L"\xdce4\xdcb8"},
      {"lone continuation", "\x80" "a", L"\xdc80" L"a"},
      {"overlong slash", "\xc0\xaf", L"\xdcc0\xdcaf"},
      {"overlong three-byte", "\xe0\x80\xaf", L"\xdce0\xdc80\xdcaf"},
      {"encoded surrogate", "\xed\xa0\x80", L"\xdced\xdca0\xdc80"},
      {"past U+10FFFF", "\xf4\x90\x80\x80", L"\xdcf4\xdc90\xdc80\xdc80"},
      {"bad lead", "\xff\xfe", L"\xdcff\xdcfe"},
      {"good after bad", "\xe9\xc3\xa9", L"\xdce9\u00e9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FromUtf8(c.bytes), c.wide);
    EXPECT_EQ(ToUtf8(FromUtf8(c.bytes)), c.bytes);
  }
}

TEST(TextEncodingTest, AnyByteStringRoundTrips) {
  std::mt19937 random(24);
  for (int run = 0; run < 2000; ++run) {
    std::string bytes(random() % 16, '\0');
    for (char& b : bytes) b = static_cast<char>(random() % 256);
    ASSERT_EQ(ToUtf8(FromUtf8(bytes)), bytes) << "run " << run;
  }
}

// A wide string from elsewhere may hold surrogates that no byte made: they
// are written as U+FFFD, never as bytes that decode to something else.
TEST(TextEncodingTest, OtherLoneSurrogatesBecomeReplacementCharacters) {
  EXPECT_EQ(ToUtf8(std::wstring(L"a") + wchar_t(0xD800) + L"b"), "a\xef\xbf\xbd" "b");
  EXPECT_EQ(ToUtf8(std::wstring(1, wchar_t(0xDC41))), "\xef\xbf\xbd");
  EXPECT_EQ(ToUtf8(std::wstring(1, wchar_t(0xDFFF))), "\xef\xbf\xbd");
}

}  // namespace
