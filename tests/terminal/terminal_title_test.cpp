/*
 * Exercises the choice of a way to set the terminal's title and the text that is sent for it. A
 * caption goes through titleText first, which turns Windows-1252 bytes into UTF-8 without
 * controls, and osc2Title then wraps the result between ESC ]2; and BEL.
 */
#include "app/terminal/terminal_title.h"

#include <gtest/gtest.h>

#include <string>

namespace solvance {
namespace {

TEST(ChooseTitleRoute, PrefersTheDescriptionsOwnStrings) {
  // The first flag outranks the second: osc2 comes out only for false and true.
  EXPECT_EQ(chooseTitleRoute(true, true), TitleRoute::statusLine);
  EXPECT_EQ(chooseTitleRoute(true, false), TitleRoute::statusLine);
  EXPECT_EQ(chooseTitleRoute(false, true), TitleRoute::osc2);
  EXPECT_EQ(chooseTitleRoute(false, false), TitleRoute::none);
}

TEST(ExitRestoresTitle, RecognisesTheTitleStackPop) {
  EXPECT_TRUE(exitRestoresTitle("\x1b[?1049l\x1b[23;0;0t"));
  EXPECT_TRUE(exitRestoresTitle(std::string("\x1b[?1049l").append(titleStackPop)));
  // A push does not count, nor does leaving the alternate screen by itself; the pop has to be in
  // the string.
  EXPECT_FALSE(exitRestoresTitle(std::string("\x1b[?1049h").append(titleStackPush)));
  EXPECT_FALSE(exitRestoresTitle("\x1b[?1049l"));
  EXPECT_FALSE(exitRestoresTitle(""));
}

TEST(Osc2Title, WrapsTheTitleTextInOneSequence) {
  EXPECT_EQ(osc2Title(titleText(" Enter argument values")), "\x1b]2; Enter argument values\a");
  // A caption cannot end the sequence early: its BEL and ESC never reach it.
  EXPECT_EQ(osc2Title(titleText("a\x07"
                                "b\x1b\\c")),
            "\x1b]2;ab\\c\a");
  EXPECT_EQ(osc2Title(""), "\x1b]2;\a");
}

TEST(TitleText, DropsControlsAndSpeaksUtf8) {
  struct TitleCase {
    const char* name;
    std::string_view caption;
    std::string_view expected;
  };
  // Byte 0xBA becomes U+00BA, written c2 ba. The literal is split between \x9d and b because a hex
  // escape would take b as another digit.
  const TitleCase cases[] = {
      {"plain caption", " Enter argument values (hit Enter if unknown, enter X to exit)",
       " Enter argument values (hit Enter if unknown, enter X to exit)"},
      {"degree mark", "30\xba", "30\xc2\xba"},
      {"BEL and ESC cannot end or start a sequence", "a\x07]0;b\x1b\\c", "a]0;b\\c"},
      {"undefined bytes stand for C1 controls",
       "a\x81\x8d\x9d"
       "b",
       "ab"},
      {"0x9B and 0x9C are letters in this code page", "\x9b\x9c", "\xe2\x80\xba\xc5\x93"},
      {"euro sign from the high range", "\x80", "\xe2\x82\xac"},
  };
  for (const TitleCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(titleText(c.caption), c.expected);
  }
}

}  // namespace
}  // namespace solvance
