/*
 * Checks KeyDecoder along its two ways in: strokes, given as characters and named keys, and raw
 * UTF-8 bytes. The table tests run a whole script or byte string through one decoder and flatten
 * the presses into a string, so a swallowed key shows up as a missing one. The remaining tests
 * call a decoder step by step, because an open escape sequence, a paste or an unfinished character
 * carries over from one call to the next.
 */
#include "app/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/key_script.h"

namespace solvance {
namespace {

using namespace keys;
using S = std::u32string;

/// Feeds one stroke of a script to the decoder.
inline KeyPress feed(KeyDecoder& decoder, char32_t stroke) {
  // A pause gives no press of its own, but it changes how the strokes after it are read, so the
  // decoder has to be told.
  if (stroke == pause) {
    decoder.quiet();
    return {};
  }
  // Undoes keys::named: subtracting the base gives back the enumerator the stroke was built from.
  if (isNamed(stroke)) {
    return decoder.key(static_cast<NamedKey>(stroke - namedBase));
  }
  return decoder.character(stroke);
}

/// Every key press a script decodes to, the ignored ones left out.
inline std::vector<KeyPress> decode(std::u32string_view script) {
  // One decoder serves the whole script, since a sequence or paste opened by one stroke decides
  // what the later ones mean.
  KeyDecoder decoder;
  std::vector<KeyPress> presses;
  for (const char32_t stroke : script) {
    const KeyPress press = feed(decoder, stroke);
    // Swallowed strokes come back as EditAction::none; leaving them out is what lets a case expect
    // plain "12".
    if (press.action != EditAction::none) {
      presses.push_back(press);
    }
  }
  return presses;
}

// The cells a script inserts, with every other action shown as one letter, so
// a whole stream of keys reads as one string.
std::string summary(std::u32string_view script) {
  std::string text;
  for (const KeyPress& press : decode(script)) {
    switch (press.action) {
      case EditAction::insert: text.push_back(press.cell); break;
      case EditAction::enter: text += "<enter>"; break;
      case EditAction::older: text += "<up>"; break;
      case EditAction::showAbout: text += "<about>"; break;
      case EditAction::toggleStatusLine: text += "<status>"; break;
      // An action without a name of its own still leaves a mark, so a stroke that should have been
      // swallowed cannot vanish from the comparison.
      default: text += "<other>"; break;
    }
  }
  return text;
}

struct StreamCase {
  const char* name;
  std::u32string script;
  std::string expected;
};

TEST(KeyDecoder, SwallowsEscapeSequencesTheTerminalDidNotName) {
  // Most scripts put a sequence between 1 and 2, so "12" means that all of it was swallowed and
  // that typing resumed right after. The line feed and the named key cut a sequence short and
  // still act themselves. S(...) makes a string first, because adding a char32_t to a bare literal
  // would be pointer arithmetic.
  const StreamCase cases[] = {
      {"cursor key in normal mode", U"1\x1b[A2", "12"},
      {"cursor key in application mode", U"1\x1bOA2", "12"},
      {"modified key with parameters", U"1\x1b[1;5D2", "12"},
      {"function key with a tilde", U"1\x1b[15~2", "12"},
      {"linux console function key", U"1\x1b[[A2", "12"},
      {"Alt chord", U"1\x1bx2", "12"},
      {"double escape", U"1\x1b\x1b[B2", "12"},
      {"sequence cut short by a control character", U"1\x1b[1\n", "1<enter>"},
      {"lone escape then a pause", S(U"1\x1b") + pause + U"2", "12"},
      {"named key ends an open sequence", S(U"1\x1b") + up + U"2", "1<up>2"},
  };
  for (const StreamCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(summary(c.script), c.expected);
  }
}

TEST(KeyDecoder, TypesEachLineOfAPasteAsIfTyped) {
  // S(1, pasteBegin) is a string of one stroke. Only CR followed by LF counts as a single break,
  // so "3\n\r4" enters twice. In the case without an end, the first \x01 is dropped as paste
  // content, while the one after the pause gives <other>, which shows that the paste is over.
  const StreamCase cases[] = {
      {"one line", S(1, pasteBegin) + U"12,6" + pasteEnd, "12,6"},
      {"several lines: each entered", S(1, pasteBegin) + U"3\n4\n5\n" + pasteEnd,
       "3<enter>4<enter>5<enter>"},
      {"carriage returns, as terminals paste line breaks", S(1, pasteBegin) + U"3\r4\r" + pasteEnd,
       "3<enter>4<enter>"},
      {"CR LF is one break", S(1, pasteBegin) + U"3\r\n4\r\n" + pasteEnd, "3<enter>4<enter>"},
      {"an empty line is Enter alone", S(1, pasteBegin) + U"5\n8\n\n30" + pasteEnd,
       "5<enter>8<enter><enter>30"},
      {"LF CR is two breaks", S(1, pasteBegin) + U"3\n\r4" + pasteEnd, "3<enter><enter>4"},
      {"Enter as a named key inside", S(1, pasteBegin) + U"3" + enter + U"4" + pasteEnd,
       "3<enter>4"},
      {"tabs and controls are dropped", S(1, pasteBegin) + U"1\t2\x04\x7f\x0c" + pasteEnd, "12"},
      {"named keys inside do nothing", S(1, pasteBegin) + U"1" + up + f1 + pasteEnd, "1"},
      {"typing goes on after the end", S(1, pasteBegin) + U"1\n2" + pasteEnd + U"3\n",
       "1<enter>23<enter>"},
      {"a paste without its end stops at a pause", S(1, pasteBegin) + U"1\x01" + pause + U"\x01",
       "1<other>"},
      {"escape sequences inside are swallowed", S(1, pasteBegin) + U"1\x1b[31m2" + pasteEnd, "12"},
  };
  for (const StreamCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(summary(c.script), c.expected);
  }
}

TEST(KeyDecoder, LetsTheWindowActOnItsKeysOutsideAPaste) {
  KeyDecoder decoder;
  EXPECT_TRUE(decoder.windowKey());
  // Like a named key, it ends an open escape sequence or character.
  decoder.character(0x1B);
  decoder.character(U'[');
  EXPECT_TRUE(decoder.windowKey());
  EXPECT_FALSE(decoder.midSequence());
  // Were the sequence still open, the 5 would be taken as its parameter and not inserted.
  EXPECT_EQ(decoder.character(U'5'), (KeyPress{EditAction::insert, '5'}));
  // 0xC2 starts a two-byte UTF-8 character, so the decoder is now waiting for a continuation byte.
  decoder.byte(0xC2);
  EXPECT_TRUE(decoder.windowKey());
  EXPECT_FALSE(decoder.midCharacter());
  // Inside a paste it is dropped, and the paste goes on.
  decoder.key(NamedKey::pasteBegin);
  EXPECT_FALSE(decoder.windowKey());
  EXPECT_TRUE(decoder.inPaste());
  // A line feed straight after this carriage return would belong to the same break; the window key
  // in between, though dropped, separates them.
  EXPECT_EQ(decoder.character(U'\r'), (KeyPress{EditAction::enter, 0}));
  EXPECT_FALSE(decoder.windowKey());
  // A line feed after the window key is a break of its own.
  EXPECT_EQ(decoder.character(U'\n'), (KeyPress{EditAction::enter, 0}));
}

TEST(KeyDecoder, MapsNamedKeys) {
  struct NamedCase {
    NamedKey key;
    EditAction action;
  };
  const NamedCase cases[] = {
      {NamedKey::up, EditAction::older},
      {NamedKey::down, EditAction::newer},
      {NamedKey::left, EditAction::left},
      {NamedKey::right, EditAction::right},
      {NamedKey::home, EditAction::home},
      {NamedKey::end, EditAction::end},
      {NamedKey::backspace, EditAction::backspace},
      {NamedKey::deleteChar, EditAction::deleteForward},
      {NamedKey::enter, EditAction::enter},
      {NamedKey::f1, EditAction::showAbout},
      {NamedKey::f2, EditAction::toggleStatusLine},
      {NamedKey::f4, EditAction::toggleDetails},
      {NamedKey::other, EditAction::none},
  };
  for (const NamedCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.key));
    // A fresh decoder for each key keeps one case's state out of the next.
    KeyDecoder decoder;
    EXPECT_EQ(decoder.key(c.key), (KeyPress{c.action, 0}));
  }
}

// The cells a byte stream inserts, other actions as '|'.
std::string bytesTyped(std::string_view bytes) {
  KeyDecoder decoder;
  std::string text;
  for (const char b : bytes) {
    // One byte can yield several presses: in "3\xc2" "4" the digit first settles the broken
    // character as '?' and then types itself. The cast keeps bytes from 0x80 up from turning
    // negative where char is signed.
    for (const KeyPress& press : decoder.byte(static_cast<unsigned char>(b))) {
      text.push_back(press.action == EditAction::insert ? press.cell : '|');
    }
  }
  return text;
}

TEST(KeyDecoder, DecodesUtf8BytesWithoutLosingTheKeysAfterABadOne) {
  // Cells are Windows-1252 bytes, so the euro sign comes out as \x80. A valid beginning that is
  // broken off costs one '?', as in "\xe2\x82" "5", but bytes that cannot belong together cost one
  // each: \x80 may not follow \xe0, so "\xe0\x80\xaf" gives three. The literals are split because
  // a hex escape would otherwise take in the digit after it.
  const struct {
    const char* name;
    std::string_view bytes;
    std::string_view cells;
  } cases[] = {
      {"ASCII", "12,6", "12,6"},
      {"degree mark", "30\xc2\xba", "30\xba"},
      {"euro sign, three bytes", "\xe2\x82\xac", "\x80"},
      {"outside the code page, four bytes",
       "\xf0\x9f\x98\x80"
       "1",
       "?1"},
      {"a Latin-1 byte alone",
       "3\xba"
       "4",
       "3?4"},
      {"a character broken off by a digit",
       "3\xc2"
       "4",
       "3?4"},
      {"a three-byte character broken off after two",
       "\xe2\x82"
       "5",
       "?5"},
      {"a stray continuation byte",
       "\x80"
       "5",
       "?5"},
      {"an overlong form",
       "\xc0\xaf"
       "5",
       "??5"},
      {"an overlong three-byte form", "\xe0\x80\xaf", "???"},
      {"a surrogate", "\xed\xa0\x80", "???"},
      {"beyond Unicode", "\xf4\x90\x80\x80", "????"},
      {"Enter after a broken character", "\xc3\n", "?|"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(bytesTyped(c.bytes), c.cells);
  }
}

TEST(KeyDecoder, DropsAnUnfinishedCharacterAtAPause) {
  KeyDecoder decoder;
  decoder.byte(0xC2);
  EXPECT_TRUE(decoder.midCharacter());
  decoder.quiet();
  EXPECT_FALSE(decoder.midCharacter());
  // The dropped byte leaves no '?' behind, unlike a character broken off by another key.
  EXPECT_EQ(decoder.byte('7'), (std::vector<KeyPress>{{EditAction::insert, '7'}}));
}

TEST(KeyDecoder, ReportsAnOpenSequenceAndPaste) {
  KeyDecoder decoder;
  decoder.character(0x1B);
  EXPECT_TRUE(decoder.midSequence());
  decoder.character(U'[');
  EXPECT_TRUE(decoder.midSequence());
  // A letter such as Z is a final byte and closes the sequence; the '[' right after the escape
  // only introduced it.
  decoder.character(U'Z');
  EXPECT_FALSE(decoder.midSequence());
  decoder.key(NamedKey::pasteBegin);
  EXPECT_TRUE(decoder.inPaste());
  // A pause also ends a paste whose end marker never came, so later keys are not read as pasted
  // text.
  decoder.quiet();
  EXPECT_FALSE(decoder.inPaste());
}

}  // namespace
}  // namespace solvance
