#include "app/terminal/terminal_capabilities.h"

#include <gtest/gtest.h>

#include <string_view>

namespace solvance {
namespace {

struct PaddingCase {
  const char* value;
  std::string_view expected;
};

// The crash path writes capabilities without tputs, so any padding left in
// would reach the terminal as text.
TEST(WithoutPadding, DropsEveryDelayAndKeepsTheRest) {
  const PaddingCase cases[] = {
      {nullptr, ""},
      {"", ""},
      {"\x1b[?1049l", "\x1b[?1049l"},
      {"\x1b[m$<2>", "\x1b[m"},
      {"$<5*/>\x1b[H\x1b[J$<50>", "\x1b[H\x1b[J"},
      // a dollar sign that starts no delay is text
      {"a$b", "a$b"},
      // an unclosed delay is not one: kept as written
      {"x$<5", "x$<5"},
  };
  for (const PaddingCase& c : cases) {
    SCOPED_TRACE(c.value != nullptr ? c.value : "nullptr");
    EXPECT_EQ(withoutPadding(c.value), c.expected);
  }
}

}  // namespace
}  // namespace solvance
