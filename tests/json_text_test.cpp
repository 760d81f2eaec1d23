/*
 * Checks the functions that append JSON numbers, strings, integers and truth values to a string
 * the caller owns. The tables pair an input with the exact text expected, quotes included, and
 * start from a fresh string for each row. Strings come in two forms: cells, which are Windows-1252
 * bytes to be turned into UTF-8, and text that is UTF-8 already. Numbers are checked both as
 * literal text and by reading them back.
 */
#include "app/window/json_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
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
  // The comparison is on text, so -0.0 has to keep its sign and the smallest denormal has to come
  // out as the single digit 5e-324. JSON has no word for NaN or the infinities, which is why those
  // three rows expect null.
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
  // The control row passes its length, 8, because a string_view made from a plain literal would
  // stop at the leading NUL. Its bytes NUL, tab and ESC give three question marks, [2J stays, and
  // 0x7F and 0x81 give two more.
  const Case cases[] = {
      {"12,6", R"("12,6")"},
      {R"(say "hi")", R"("say \"hi\"")"},
      {R"(a\b)", R"("a\\b")"},
      {"", R"("")"},
      // the degree mark and the euro sign are Windows-1252 cells, shown as UTF-8
      {"90\xBA \x80", "\"90\xC2\xBA \xE2\x82\xAC\""},
      // controls (C0, DEL, C1, undefined bytes) show as '?', as in the transcript
      {std::string_view("\0\t\x1B[2J\x7F\x81", 8), R"("???[2J??")"},
      // '<' is itself unless the JSON is to stand in a script element
      {"</script>", R"("</script>")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    std::string out;
    appendJsonCells(out, c.cells);
    EXPECT_EQ(out, c.expected);
    // A raw line break inside the quotes would split an object over two lines of JSON Lines
    // output. The substr takes off the two quotes, so for the empty cells it searches an empty
    // string.
    EXPECT_EQ(out.substr(1, out.size() - 2).find_first_of("\n\r\t"), std::string::npos);
  }
}

TEST(AppendJsonText, EscapesWhatJsonReservesAndInAScriptElementTheLessThanSign) {
  struct Case {
    std::string_view text;
    JsonEscapes escapes;
    std::string_view expected;
  };
  const Case cases[] = {
      {"12', 6.00\"", JsonEscapes::required, R"("12', 6.00\"")"},
      {R"(a\b)", JsonEscapes::required, R"("a\\b")"},
      {"two\nlines", JsonEscapes::required, R"("two\nlines")"},
      {std::string_view("\0\t\x1F", 3), JsonEscapes::required, R"("\u0000\u0009\u001f")"},
      // UTF-8 goes as it is, DEL too: JSON escapes only what is below U+0020
      {"90\xC2\xBA \xE2\x82\xAC\x7F", JsonEscapes::required, "\"90\xC2\xBA \xE2\x82\xAC\x7F\""},
      {"</script>", JsonEscapes::required, R"("</script>")"},
      {"</script> <b>", JsonEscapes::inScript, R"("\u003c/script> \u003cb>")"},
      {"a \"<\" b", JsonEscapes::inScript, R"("a \"\u003c\" b")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    std::string out;
    appendJsonText(out, c.text, c.escapes);
    EXPECT_EQ(out, c.expected);
  }
  // Cells are escaped by the same rules.
  std::string cells;
  appendJsonCells(cells, "<\"\xBA\x01", JsonEscapes::inScript);
  EXPECT_EQ(cells, "\"\\u003c\\\"\xC2\xBA?\"");
}

TEST(AppendJsonRoundTrip, ReadsBackAsTheSameDouble) {
  const double values[] = {12.0,
                           0.1,
                           -0.0,
                           0.6435011087932844,
                           1e300,
                           123.45678901234567,
                           1e-7,
                           482.6,
                           std::numeric_limits<double>::denorm_min(),
                           std::numeric_limits<double>::max()};
  for (const double value : values) {
    SCOPED_TRACE(value);
    std::string out;
    appendJsonRoundTrip(out, value);
    EXPECT_EQ(std::strtod(out.c_str(), nullptr), value) << out;
    // strtod stops quietly at the first character it cannot use and also accepts words such as
    // inf, so the characters are checked on their own.
    EXPECT_EQ(out.find_first_not_of("0123456789.e+-"), std::string::npos) << out;
  }
  std::string none;
  // Both calls append to the same string: what is there already is kept and no separator is added.
  appendJsonRoundTrip(none, std::numeric_limits<double>::quiet_NaN());
  appendJsonRoundTrip(none, -std::numeric_limits<double>::infinity());
  EXPECT_EQ(none, "nullnull");
}

TEST(AppendJsonInteger, WritesTheDigitsAndTruthsTheirWords) {
  std::string out;
  appendJsonInteger(out, 0);
  out += ' ';
  // The lowest 32-bit int is written as a subtraction because 2147483648 does not fit in an int,
  // and the minus sign is applied only after the literal has its type.
  appendJsonInteger(out, -2147483647 - 1);
  out += ' ';
  appendJsonInteger(out, 26);
  out += ' ';
  appendJsonTruth(out, true);
  out += ' ';
  appendJsonTruth(out, false);
  EXPECT_EQ(out, "0 -2147483648 26 true false");
}

}  // namespace
}  // namespace solvance
