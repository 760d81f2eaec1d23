/*
 * Checks that surrogate pairs join into one character and that an unpaired surrogate becomes
 * U+FFFD, both for a whole text through utf32FromUtf16 and for single units fed to a Utf16Decoder.
 */
#include "app/core/utf16_decoder.h"

#include <gtest/gtest.h>

#include <string>

namespace solvance {
namespace {

TEST(Utf16Decoder, PairsSurrogatesAndReplacesTheUnpairedOnesWithoutLosingTheNextUnit) {
  struct Case {
    const char* name;
    std::u16string text;
    std::u32string expected;
  };
  // In the case of two high surrogates, the first becomes U+FFFD when the second arrives, and the
  // second must be kept to pair with the low one.
  const Case cases[] = {
      {"plain, the degree mark and the euro sign", u"3\u00ba\u20ac", U"3\u00ba\u20ac"},
      {"a pair",
       u"1\xD83D\xDE00"
       u"2",
       U"1\U0001F600"
       U"2"},
      {"the highest pair", u"\xDBFF\xDFFF", U"\U0010FFFF"},
      {"a high surrogate before a plain unit",
       u"\xD83D"
       u"5",
       U"\uFFFD"
       U"5"},
      {"two high surrogates, then a low one", u"\xD83D\xD83D\xDE00", U"\uFFFD\U0001F600"},
      {"a low surrogate alone",
       u"4\xDE00"
       u"5",
       U"4\uFFFD"
       U"5"},
      {"a high surrogate at the end", u"6\xD83D", U"6\uFFFD"},
      {"nothing", u"", U""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(utf32FromUtf16(c.text), c.expected);
  }
}

TEST(Utf16Decoder, KeepsAHighSurrogateWaitingBetweenFeeds) {
  // As window messages bring them: one unit each, the pair's halves apart.
  Utf16Decoder decoder;
  std::u32string out;
  // 0xD83D and 0xDE00 give 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600.
  decoder.feed(0xD83D, out);
  EXPECT_EQ(out, U"") << "the high surrogate waits";
  decoder.feed(0xDE00, out);
  EXPECT_EQ(out, U"\U0001F600");
}

}  // namespace
}  // namespace solvance
