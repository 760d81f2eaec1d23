/*
 * Tests how a session becomes JSON, first the append functions for numbers and cells alone, then
 * whole sessions fed from a string through a quiet window into a JsonLinesWriter. Output lands in
 * a string stream, read only after finish(), or in a buffer that fails part way. A writer given
 * the input stream as well works in blocks; one without it supplies the object-by-object text to
 * compare against. Values are found by searching forward for keys, not by parsing, so those checks
 * depend on key order.
 */
#include "app/stream/json_lines_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>
#include <streambuf>
#include <string>
#include <system_error>
#include <vector>

#include "app/dialogue/session.h"
#include "app/stream/json_text.h"
#include "app/stream/quiet_stream_window.h"
#include "app/window/windows1252.h"
#include "tests/support/solver_values.h"

namespace solvance {
namespace {

TEST(AppendJsonNumber, GivesTheShortestTextThatReadsBackExactly) {
  struct Case {
    double value;
    std::string_view expected;
  };
  // JSON has no NaN or infinity, so all three become null. Negative zero keeps its sign, since "0"
  // would read back as a different double.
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
  // The last case gives its length, 8, because the text starts with a NUL that would otherwise end
  // the view at once. Only the escape byte of the sequence turns into '?'; the "[2J" after it is
  // printable and stays.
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

// The number standing after `key` at or after `from` in `json`, read back.
double numberAfter(const std::string& json, const std::string& key, std::size_t& from) {
  // `from` is both input and result: it ends just behind the key, so the next call searches onward
  // from there. A missing key leaves it at npos, which makes later calls fail too, and the NaN
  // returned equals nothing.
  from = json.find(key, from);
  EXPECT_NE(from, std::string::npos) << key;
  if (from == std::string::npos) {
    return std::nan("");
  }
  from += key.size();
  double value = 0.0;
  std::from_chars(json.data() + from, json.data() + json.size(), value);
  return value;
}

std::string jsonOfSession(const std::string& typed) {
  std::istringstream in(typed);
  std::ostringstream out;
  QuietStreamWindow window(in);
  JsonLinesWriter writer(out, &in);
  EXPECT_EQ(runSession(window, &writer), 0);
  // Blocks may still be waiting or on their way from the writer's thread, so the text is complete
  // only after finish().
  writer.finish();
  return out.str();
}

// Passes of every kind, many times over: far more JSON than one block, so
// that the blocks are written on the writer's own thread while lines wait.
std::string longSession() {
  std::string typed;
  for (int pass = 0; pass < 1500; ++pass) {
    typed += std::to_string(10 + pass % 40) + "," + std::to_string(pass % 12) + "\n";
    // Every fifth pass adds five lines, three of them blank, and the others add two: pass 1 gives
    // "11,1", "13" and "9". Everything derives from the pass number, so repeated calls return
    // identical text.
    typed += pass % 5 == 0 ? "8\n\n30\n\n\n" : std::to_string(12 + pass % 31) + "\n" + "9\n";
    if (pass % 7 == 0) {
      typed += "1\n1\n5\nq\n";  // no triangle, then a refused line
    }
  }
  return typed;
}

// A stream that takes `limit` bytes and then fails, as a full disk does.
class FillingBuffer final : public std::streambuf {
 public:
  explicit FillingBuffer(std::size_t limit) : room_(limit) {}

 protected:
  // Returning less than `count` is how a stream buffer reports a short write; the ostream above it
  // then goes into a failed state.
  std::streamsize xsputn(const char*, std::streamsize count) override {
    const auto taken = std::min(static_cast<std::size_t>(count), room_);
    room_ -= taken;
    return static_cast<std::streamsize>(taken);
  }
  // No put area is ever set, so single characters arrive here one by one. The check for room comes
  // before the decrement because room_ is unsigned and would wrap around at zero.
  int_type overflow(int_type character) override {
    return room_ > 0 ? (--room_, character) : traits_type::eof();
  }

 private:
  std::size_t room_;
};

TEST(JsonLinesWriter, WritesALongSessionInBlocksAsItWritesEachObjectAtOnce) {
  const std::string typed = longSession();
  std::istringstream in(typed);
  std::ostringstream objectByObject;
  QuietStreamWindow window(in);
  JsonLinesWriter writer(objectByObject);
  EXPECT_EQ(runSession(window, &writer), 0);
  writer.finish();
  const std::string inBlocks = jsonOfSession(typed);
  // Guards the test itself: a session too short to fill several blocks would compare equal without
  // exercising them.
  ASSERT_GT(inBlocks.size(), 1000000u);
  // EXPECT_EQ would print both texts on a mismatch, each about a million bytes or more.
  EXPECT_TRUE(inBlocks == objectByObject.str());
}

TEST(JsonLinesWriter, ReportsAFailedWriteOfABlockWrittenBesideThePasses) {
  const std::string typed = longSession();
  std::istringstream in(typed);
  // The same session yields over 1,000,000 bytes, so a limit of 300,000 is reached well before its
  // end.
  FillingBuffer full(300000);
  std::ostream out(&full);
  QuietStreamWindow window(in);
  // The error may surface during the session or only in finish(), so both stand inside the
  // expectation.
  EXPECT_THROW(
      {
        JsonLinesWriter writer(out, &in);
        runSession(window, &writer);
        writer.finish();
      },
      std::system_error);
}

TEST(JsonLinesWriter, WritesEveryElementAsTheExactDouble) {
  const std::vector<ElementValues> pair =
      solvedTwoSidesAndAngle(sideAB, 5.0, sideAC, 8.0, angleACB, 30.0);
  ASSERT_EQ(pair.size(), 2u);
  const std::string json = jsonOfSession("5\n8\n\n30\n");
  // Starting at the triangles skips any like-named keys before them. `at` then runs through both
  // triangles without going back, so sides must come as AB, AC, BC and degrees before radians.
  std::size_t at = json.find("\"triangles\"");
  for (const ElementValues& triangle : pair) {
    const std::pair<std::string, int> sides[] = {{"\"AB\":{\"feet\":", sideAB},
                                                 {"\"AC\":{\"feet\":", sideAC},
                                                 {"\"BC\":{\"feet\":", sideBC}};
    for (const auto& [key, position] : sides) {
      SCOPED_TRACE(key);
      EXPECT_EQ(numberAfter(json, key, at), triangle[position]);
    }
    for (int position = angleACB; position <= angleBAC; ++position) {
      SCOPED_TRACE(position);
      // The comparison is exact, so the expected degrees must come from this very product; another
      // formula could differ in the last bit.
      EXPECT_EQ(numberAfter(json, "\"degrees\":", at), systemDegreesPerRadian * triangle[position]);
      EXPECT_EQ(numberAfter(json, "\"radians\":", at), triangle[position]);
    }
  }
}

TEST(JsonLinesWriter, WritesOneObjectPerPassAndRefusedLineAndKeepsEveryLineTyped) {
  // 3, 4, 5 complete a pass, "abc" is refused, and three blank sides make the noSide pass. The
  // last four lines, from 3 to 1, leave a pass unfinished when the input ends, so no third pass
  // object is expected.
  const std::string json = jsonOfSession("3\n4\n5\nabc\n\n\n\n3\n\n\n1\n");
  std::vector<std::string> lines;
  std::istringstream split(json);
  for (std::string line; std::getline(split, line);) {
    // Cuts each object before its second key, leaving only the type, as in {"type":"pass".
    lines.push_back(line.substr(0, line.find(",\"", 10)));
  }
  const std::vector<std::string> expected = {
      R"({"type":"pass")",
      R"({"type":"refused")",
      R"({"type":"pass")",
      R"({"type":"end")",
  };
  EXPECT_EQ(lines, expected);
  EXPECT_NE(json.find(R"("outcome":"noSide","message":"  Specify at least one side!")"),
            std::string::npos);
  // Eleven lines typed: ten at prompts, the refused one on its own.
  std::size_t prompts = 0;
  for (std::size_t at = json.find("\"prompt\":"); at != std::string::npos;
       at = json.find("\"prompt\":", at + 1)) {
    ++prompts;
  }
  EXPECT_EQ(prompts, 11u);
}

}  // namespace
}  // namespace solvance
