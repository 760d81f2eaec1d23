#include "app/core/line_wrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace solvance {
namespace {

TEST(WrapAtBlanks, BreaksBeforeTheLastBlankThatFitsAndCutsWhatHasNone) {
  struct Case {
    const char* text;
    std::size_t width;
    const char* continuation;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"one two three", 8, "", {"one two", "three"}},
      {"one two three", 13, "", {"one two three"}},
      {"one two three", 7, "", {"one two", "three"}},
      {"one two three", 6, "", {"one", "two", "three"}},
      // a word wider than a line goes on in the next
      {"abcdefgh", 3, "", {"abc", "def", "gh"}},
      // lines that go on begin with the continuation, which counts in the width
      {" Found from two sides and an angle",
       14,
       "  ",
       {" Found from", "  two sides", "  and an angle"}},
      // blanks before the one broken at stay on their line
      {"a  b", 3, "", {"a ", "b"}},
      // no width beyond the continuation: the text stays whole
      {"one two", 2, "  ", {"one two"}},
      {"", 5, "", {""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " / " + std::to_string(c.width));
    EXPECT_EQ(wrapAtBlanks(c.text, c.width, c.continuation), c.expected);
  }
}

}  // namespace
}  // namespace solvance
