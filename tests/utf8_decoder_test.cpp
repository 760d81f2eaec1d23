#include "app/window/utf8_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace solvance {
namespace {

constexpr char32_t bad = Utf8Decoder::replacement;

// Everything the bytes decode to, the end of the input included.
std::u32string decoded(std::string_view bytes) {
  Utf8Decoder decoder;
  std::u32string characters;
  for (const char byte : bytes) {
    for (const char32_t c : decoder.feed(static_cast<unsigned char>(byte))) {
      characters.push_back(c);
    }
  }
  for (const char32_t c : decoder.finish()) {
    characters.push_back(c);
  }
  return characters;
}

TEST(Utf8Decoder, GivesOneReplacementPerMaximalIllFormedSubpart) {
  struct Case {
    const char* name;
    std::string_view bytes;
    std::u32string characters;
  };
  const Case cases[] = {
      {"ASCII", "12,6", U"12,6"},
      {"two bytes: the degree mark", "\xC2\xBA", U"\u00BA"},
      {"three bytes: the euro sign", "\xE2\x82\xAC", U"\u20AC"},
      {"four bytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
      {"the smallest three-byte character", "\xE0\xA0\x80", U"\u0800"},
      {"the last character before the surrogates", "\xED\x9F\xBF", U"\uD7FF"},
      {"the last character of Unicode", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
      // one replacement for the cut character, and the byte that cut it decoded afresh
      {"a three-byte character cut after two",
       "\xE2\x82"
       "5",
       {bad, U'5'}},
      {"a two-byte character cut by a digit",
       "3\xC2"
       "4",
       {U'3', bad, U'4'}},
      {"a character cut by the start of another", "\xC3\xC3\xA9", {bad, U'\u00E9'}},
      {"a character cut by a line end", "\xC3\n", {bad, U'\n'}},
      {"a character cut by the end of the input", "7\xE2\x82", {U'7', bad}},
      // bytes that can start nothing stand alone
      {"a Latin-1 byte alone",
       "3\xBA"
       "4",
       {U'3', bad, U'4'}},
      {"a stray continuation byte",
       "\x80"
       "5",
       {bad, U'5'}},
      {"a byte that never occurs",
       "\xFF"
       "5",
       {bad, U'5'}},
      // refused at the first byte that shows them, each byte after it alone
      {"an overlong two-byte form", "\xC0\xAF", {bad, bad}},
      {"an overlong three-byte form", "\xE0\x80\xAF", {bad, bad, bad}},
      {"a surrogate", "\xED\xA0\x80", {bad, bad, bad}},
      {"beyond Unicode", "\xF4\x90\x80\x80", {bad, bad, bad, bad}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(decoded(c.bytes), c.characters);
  }
}

// Everything one byte decodes to.
std::u32string fed(Utf8Decoder& decoder, unsigned char byte) {
  const Utf8Decoder::Characters characters = decoder.feed(byte);
  return {characters.begin(), characters.end()};
}

TEST(Utf8Decoder, ForgetsAnOpenCharacterOnReset) {
  Utf8Decoder decoder;
  EXPECT_EQ(fed(decoder, 0xE2), U"");
  EXPECT_EQ(fed(decoder, 0x82), U"");
  EXPECT_TRUE(decoder.midCharacter());
  decoder.reset();
  EXPECT_FALSE(decoder.midCharacter());
  // Nothing is left of the cut character: not at the next byte, not at the end.
  EXPECT_EQ(fed(decoder, '7'), U"7");
  const Utf8Decoder::Characters atTheEnd = decoder.finish();
  EXPECT_EQ(atTheEnd.begin(), atTheEnd.end());
}

}  // namespace
}  // namespace solvance
