/*
 * Runs streamRuleBroken over a table of short transcripts, good and bad, and compares its verdict
 * word for word, an empty verdict meaning that no rule is broken.
 */
#include "tests/support/stream_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace solvance {
namespace {

struct Transcript {
  std::string_view name;
  std::string text;
  std::string broken;  ///< the rule it breaks, or ""
};

// The checker that the tests of the built program and the session fuzz target
// rely on: a checker that let everything through would make them vacuous.
TEST(StreamRuleBroken, NamesTheFirstRuleATranscriptBreaks) {
  // Offsets count bytes from 0, and a bad multi-byte sequence is reported at its lead byte. A
  // trailing blank is reported at the line end behind it: in the row with "cd " the blank is byte
  // 5 and the verdict says 6. The cut sequence also lacks a line end, yet the cut is what must be
  // named.
  const Transcript transcripts[] = {
      {"nothing at all", "", ""},
      {"lines of the characters a cell can show",
       "\n Side AB =    3\n Angle ABC =    53\xC2\xBA\n \xE2\x82\xAC \xE2\x84\xA2 \xC3\xBF\n", ""},
      {"a line ending in a blank", "ab\ncd \n", "a line ends in a blank at byte 6"},
      {"a last line without its line end", "ab\ncd", "the last line has no line end"},
      {"ESC", "a\x1b[2J\n", "a control byte at byte 1"},
      {"a tab", "a\tb\n", "a control byte at byte 1"},
      {"a CR before the line end", "a\r\n", "a control byte at byte 1"},
      {"DEL", "a\x7f\n", "a control byte at byte 1"},
      {"a C1 control in UTF-8", "a\xC2\x9B\n", "a C1 control at byte 1"},
      {"a Windows-1252 byte as it is", "a\x80\n", "not UTF-8 at byte 1"},
      {"an overlong form", "a\xC0\xAF\n", "not UTF-8 at byte 1"},
      {"an overlong three-byte form", "a\xE0\x81\xBF\n", "not UTF-8 at byte 1"},
      {"a surrogate", "a\xED\xA0\x80\n", "not UTF-8 at byte 1"},
      {"a lead byte without its continuation", "a\xC3z\n", "not UTF-8 at byte 1"},
      {"a sequence cut by the end", "a\n\xE2\x82", "a cut UTF-8 sequence at byte 2"},
      {"a character beyond Windows-1252", "a\xE6\x97\xA5\n",
       "a character no cell can show at byte 1"},
      {"a character beyond the first plane", "\xF0\x9F\x98\x80\n",
       "a character no cell can show at byte 0"},
      {"the replacement character", "\xEF\xBF\xBD\n", "a character no cell can show at byte 0"},
  };
  for (const Transcript& transcript : transcripts) {
    SCOPED_TRACE(transcript.name);
    // The whole message is compared, so rewording one in the checker means changing its row here.
    EXPECT_EQ(streamRuleBroken(transcript.text), transcript.broken);
  }
}

}  // namespace
}  // namespace solvance
