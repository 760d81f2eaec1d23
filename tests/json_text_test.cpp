#include "app/window/json_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>

namespace solvance {
namespace {

TEST(AppendJsonNumber, GivesTheShortestTextThatReadsBackExactly) {
  struct Case {
    double value;
    std::string_view expected;
  };
  const Case cases[] = {
      {12.0, "12"},
      {0.1, "0.1"},
      {12.5, "12.5"},
      {-0.0, "-0"},
      {0.6435011087932844, "0.6435011087932844"},
      {1e300, "1e+300"},
      {std::numeric_limits<double>::denorm_min(), "5e-324"},
      {std::numeric_limits<double>::quiet_NaN(), "null"},
      {std::numeric_limits<double>::infinity(), "null"},
      {-std::numeric_limits<double>::infinity(), "null"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    std::string out;
    appendJsonNumber(out, c.value);
    EXPECT_EQ(out, c.expected);
  }
}

TEST(AppendJsonCells, EscapesAsRfc8259AndShowsCellsAsTheTranscriptDoes) {
  struct Case {
    std::string_view cells;
    std::string_view expected;
  };
  const Case cases[] = {
      {"12,6", R"("12,6")"},
      {R"(say "hi")", R"("say \"hi\"")"},
      {R"(a\b)", R"("a\\b")"},
      {"", R"("")"},
      // the degree mark and the euro sign are Windows-1252 cells, shown as UTF-8
      {"90\xBA \x80", "\"90\xC2\xBA \xE2\x82\xAC\""},
      // controls (C0, DEL, C1, undefined bytes) show as '?', as in the transcript
      {std::string_view("\0\t\x1B[2J\x7F\x81", 8), R"("???[2J??")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    std::string out;
    appendJsonCells(out, c.cells);
    EXPECT_EQ(out, c.expected);
    EXPECT_EQ(out.substr(1, out.size() - 2).find_first_of("\n\r\t"), std::string::npos);
  }
}

}  // namespace
}  // namespace solvance
