#include "app/stream/json_lines_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <sstream>
#include <streambuf>
#include <string>
#include <system_error>
#include <vector>

#include "app/dialogue/session.h"
#include "app/stream/quiet_stream_window.h"
#include "tests/support/solver_values.h"

namespace solvance {
namespace {

// The number standing after `key` at or after `from` in `json`, read back.
double numberAfter(const std::string& json, const std::string& key, std::size_t& from) {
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

// The JSON Lines of a session of `typed` lines, which wait in the input as
// a pipe's do, unless `objectByObject`.
std::string jsonOfSession(const std::string& typed, bool objectByObject = false) {
  std::istringstream in(typed);
  std::ostringstream out;
  JsonLinesWindow window(std::make_unique<QuietStreamWindow>(in), out,
                         objectByObject ? nullptr : &in);
  EXPECT_EQ(runSession(window), 0);
  return out.str();
}

// Passes of every kind, many times over: far more JSON than one block, so
// that blocks are written while lines wait.
std::string longSession() {
  std::string typed;
  for (int pass = 0; pass < 1500; ++pass) {
    typed += std::to_string(10 + pass % 40) + "," + std::to_string(pass % 12) + "\n";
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
  std::streamsize xsputn(const char*, std::streamsize count) override {
    const auto taken = std::min(static_cast<std::size_t>(count), room_);
    room_ -= taken;
    return static_cast<std::streamsize>(taken);
  }
  int_type overflow(int_type character) override {
    return room_ > 0 ? (--room_, character) : traits_type::eof();
  }

 private:
  std::size_t room_;
};

TEST(JsonLinesWindow, WritesALongSessionInBlocksAsItWritesEachObjectAtOnce) {
  const std::string typed = longSession();
  const std::string inBlocks = jsonOfSession(typed);
  ASSERT_GT(inBlocks.size(), 1000000u);
  EXPECT_TRUE(inBlocks == jsonOfSession(typed, true));
}

TEST(JsonLinesWindow, ReportsAFailedWriteOfABlockWrittenBesideThePasses) {
  const std::string typed = longSession();
  std::istringstream in(typed);
  FillingBuffer full(300000);
  std::ostream out(&full);
  JsonLinesWindow window(std::make_unique<QuietStreamWindow>(in), out, &in);
  EXPECT_THROW(runSession(window), std::system_error);
}

TEST(JsonLinesWindow, WritesEveryElementAsTheExactDouble) {
  const std::vector<ElementValues> pair =
      solvedTwoSidesAndAngle(sideAB, 5.0, sideAC, 8.0, angleACB, 30.0);
  ASSERT_EQ(pair.size(), 2u);
  const std::string json = jsonOfSession("5\n8\n\n30\n");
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
      EXPECT_EQ(numberAfter(json, "\"degrees\":", at), systemDegreesPerRadian * triangle[position]);
      EXPECT_EQ(numberAfter(json, "\"radians\":", at), triangle[position]);
    }
  }
}

TEST(JsonLinesWindow, WritesOneObjectPerPassAndRefusedLineAndKeepsEveryLineTyped) {
  const std::string json = jsonOfSession("3\n4\n5\nabc\n\n\n\n3\n\n\n1\n");
  std::vector<std::string> lines;
  std::istringstream split(json);
  for (std::string line; std::getline(split, line);) {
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
