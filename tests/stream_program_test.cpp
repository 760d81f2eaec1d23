// The built program on pipes, as in `printf '3\n4\n5\nx\n' | solvance | cat`:
// the golden transcripts, plain lines whatever TERM and the locale say; and
// hostile input: very long lines, NUL bytes, invalid UTF-8, CR LF, escape
// sequences, input that ends anywhere, floods of malformed lines and input
// that arrives slowly. Every run must end with status 0 and a transcript that
// keeps the stream rules: UTF-8 text, no control byte but the line end, no
// trailing blank, every line ended.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/dialogue/session.h"
#include "app/stream/stream_window.h"
#include "tests/support/golden_files.h"
#include "tests/support/program_run.h"
#include "tests/support/sanitizers.h"
#include "tests/support/stream_rules.h"

namespace solvance {
namespace {

using namespace std::chrono_literals;

/// Runs the built program on pipes with the input sent in pieces.
ProgramRun runSolvance(std::vector<InputChunk> input, std::chrono::seconds limit = 60s) {
  const ProgramRun run = runProgram(
      {.arguments = {SOLVANCE_EXECUTABLE}, .input = std::move(input), .deadline = limit});
  EXPECT_FALSE(run.killedAtDeadline) << "the program did not end within " << limit.count() << " s";
  return run;
}

ProgramRun runSolvance(std::string input) {
  return runSolvance(std::vector<InputChunk>{InputChunk{std::move(input)}});
}

std::size_t countOf(std::string_view text, std::string_view part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos;
       at = text.find(part, at + part.size())) {
    ++count;
  }
  return count;
}

/// The transcript of the in-process session on `input`: what the built
/// program must write for the same bytes.
std::string inProcessTranscript(const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out;
  {
    StreamWindow window(in, out);
    EXPECT_EQ(runSession(window), 0);
  }
  return out.str();
}

constexpr std::string_view heading =
    "\n Triangle ABC has sides AB, AC, BC and angles ACB, ABC, BAC.\n";
constexpr std::string_view errorDisplay =
    " Format = NNN[.][NN][[,nn][.][nn]] - [..] terms and decimal point(s) optional.\n"
    " Re-enter or enter X to exit.\n";
constexpr std::string_view areaOf345 = " Area =          6 sq ft,   0.00 sq in         6.0000\n";

std::string str(std::string_view text) { return std::string(text); }

std::string threeSidesTranscript() { return goldenTranscript("three_sides"); }

struct TranscriptCase {
  std::string_view name;
  std::string input;
  std::string expected;
};

// Each input run through the program ends with status 0 and the transcript given.
void expectTranscripts(std::span<const TranscriptCase> cases) {
  for (const TranscriptCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramRun run = runSolvance(c.input);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.output, c.expected);
  }
}

struct Environment {
  std::string_view name;
  EnvironmentChanges changes;
};

// Every golden session, run by the program itself: the transcript byte for
// byte, and nothing on standard error.
TEST(StreamProgram, WritesTheGoldenTranscriptsWhateverTheEnvironment) {
  const Environment environments[] = {
      {"TERM=xterm-256color", {{"TERM", "xterm-256color"}, {"LANG", "C.UTF-8"}}},
      {"no TERM", {{"TERM", std::nullopt}, {"LANG", "C.UTF-8"}}},
      {"LC_ALL=C", {{"TERM", "xterm-256color"}, {"LC_ALL", "C"}, {"LANG", std::nullopt}}},
  };
  const std::vector<std::filesystem::path> sessions = goldenSessionFolders();
  ASSERT_FALSE(sessions.empty());
  for (const Environment& environment : environments) {
    SCOPED_TRACE(environment.name);
    for (const std::filesystem::path& session : sessions) {
      SCOPED_TRACE(session.filename().string());
      const ProgramRun run = runProgram({.arguments = {SOLVANCE_EXECUTABLE},
                                         .input = {{readFile(session / "input")}},
                                         .environment = environment.changes,
                                         .deadline = 10s});
      EXPECT_EQ(run.exitStatus, 0);
      EXPECT_EQ(run.output, readFile(session / "expected"));
      EXPECT_EQ(run.output.find('\x1b'), std::string::npos);
      EXPECT_EQ(run.errors, "");
    }
  }
}

TEST(StreamProgram, EndsWithStatusZeroWhereverTheInputEnds) {
  const std::string report345 = [] {
    const std::string whole = threeSidesTranscript();
    const std::size_t first = whole.find(" Side AB =");
    return whole.substr(first, whole.find(areaOf345) + areaOf345.size() - first);
  }();
  const TranscriptCase cases[] = {
      {"no input at all", "", str(heading) + "  Side AB (feet, inches) =\n"},
      {"at a side prompt", "3\n4\n",
       str(heading) + "  Side AB (feet, inches) = 3\n  Side AC (feet, inches) = 4\n"
                      "  Side BC (feet, inches) =\n"},
      {"at an angle prompt", "3\n4\n\n",
       str(heading) + "  Side AB (feet, inches) = 3\n  Side AC (feet, inches) = 4\n"
                      "  Side BC (feet, inches) =\n  Angle ACB (degrees , minutes) =\n"},
      {"at the re-enter prompt", "abc\n",
       str(heading) + "  Side AB (feet, inches) = abc\n" + str(errorDisplay)},
      {"mid-pass after a report", "3\n4\n5\n6\n",
       str(heading) +
           "  Side AB (feet, inches) = 3\n  Side AC (feet, inches) = 4\n"
           "  Side BC (feet, inches) = 5\n" +
           report345 + str(heading) + "  Side AB (feet, inches) = 6\n  Side AC (feet, inches) =\n"},
      {"after a message", "\n\n\n",
       str(heading) +
           "  Side AB (feet, inches) =\n  Side AC (feet, inches) =\n  Side BC (feet, inches) =\n"
           "  Specify at least one side!\n" +
           str(heading) + "  Side AB (feet, inches) =\n"},
      {"in a last line without a line end", "3\n4\n5\nx", threeSidesTranscript()},
      {"with a number in a last line without a line end", "3\n4\n5",
       goldenTranscript("end_of_input")},
  };
  expectTranscripts(cases);
}

TEST(StreamProgram, ShowsTypedControlsAndInvalidBytesAsQuestionMarks) {
  const std::string refused = str(heading) + "  Side AB (feet, inches) = ";
  const TranscriptCase cases[] = {
      {"NUL bytes", std::string("1\0002\n", 4), refused + "1?2\n" + str(errorDisplay)},
      {"invalid and cut UTF-8",
       "\xff"
       "3\xc0\xaf\xc3\n",
       refused + "?3???\n" + str(errorDisplay)},
      {"a character outside Windows-1252", "3\xe2\x82\xac\xe6\x97\xa5\n",
       refused + "3\xe2\x82\xac?\n" + str(errorDisplay)},
      {"escape sequences", "\x1b[2J\x1b]0;title\x07\x1b[31m\n",
       refused + "?[2J?]0;title??[31m\n" + str(errorDisplay)},
      {"a C1 control sequence introducer in UTF-8",
       "\xc2\x9b"
       "31m5\n",
       refused + "?31m5\n" + str(errorDisplay)},
      {"a lone CR inside a line", "3\r4\n", refused + "3?4\n" + str(errorDisplay)},
      {"tab, backspace and DEL", "1\t2\b3\x7f\n", refused + "1?2?3?\n" + str(errorDisplay)},
      {"an escape sequence behind the X that ends", "x\x1b[31m\n",
       str(heading) + "  Side AB (feet, inches) = x?[31m\n"},
  };
  expectTranscripts(cases);
}

TEST(StreamProgram, NoTypedByteReachesTheOutputRaw) {
  // Every byte but the line end, in one line, then the same line in UTF-8
  // form for the controls U+0080 to U+009F.
  std::string input;
  for (int byte = 0; byte < 256; ++byte) {
    if (byte != '\n') {
      input.push_back(static_cast<char>(byte));
    }
  }
  input += "\n";
  for (char32_t c1 = 0x80; c1 <= 0x9F; ++c1) {
    input.push_back(static_cast<char>(0xC0 | (c1 >> 6)));
    input.push_back(static_cast<char>(0x80 | (c1 & 0x3F)));
  }
  input += "\nx\n";
  const ProgramRun run = runSolvance(input);
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(streamRuleBroken(run.output), "");
  EXPECT_EQ(countOf(run.output, " Re-enter or enter X to exit.\n"), 2u);
}

TEST(StreamProgram, CrLfLineEndsGiveTheSameTranscriptAsLf) {
  const ProgramRun run = runSolvance("3\r\n4\r\n5\r\n,\r\n\r\n\r\n1\r\n1\r\n1\r\nx\r\n");
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.output, inProcessTranscript("3\n4\n5\n,\n\n\n1\n1\n1\nx\n"));
}

TEST(StreamProgram, LinesOfAHundredThousandCharacters) {
  constexpr std::size_t length = 100'000;
  struct LongLine {
    std::string_view name;
    std::string line;
    bool accepted;     ///< as 3 feet: then two more sides follow, else three
    std::string echo;  ///< the line as the transcript shows it
  };
  std::string accented;
  for (std::size_t i = 0; i < length; ++i) {
    accented += "\xc3\xa9";
  }
  const LongLine cases[] = {
      {"3 and blanks", "3" + std::string(length - 1, ' '), true, "3"},
      {"3, then digits beyond column 20",
       "3" + std::string(19, ' ') + std::string(length - 20, '7'), true,
       "3" + std::string(19, ' ') + std::string(length - 20, '7')},
      {"digits", std::string(length, '1'), false, std::string(length, '1')},
      {"letters", std::string(length, 'a'), false, std::string(length, 'a')},
      {"accented letters", accented, false, accented},
      {"invalid bytes", std::string(length, '\xff'), false, std::string(length, '?')},
      {"NUL bytes", std::string(length, '\0'), false, std::string(length, '?')},
      {"escapes", std::string(length, '\x1b'), false, std::string(length, '?')},
  };
  for (const LongLine& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string input = c.line + (c.accepted ? "\n4\n5\nx\n" : "\n3\n4\n5\nx\n");
    const ProgramRun run = runSolvance(input);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(streamRuleBroken(run.output), "");
    EXPECT_EQ(countOf(run.output, areaOf345), 1u);
    EXPECT_EQ(countOf(run.output, " Re-enter or enter X to exit.\n"), c.accepted ? 0u : 1u);
    EXPECT_TRUE(run.output.ends_with(str(heading) + "  Side AB (feet, inches) = x\n"));
    // The echo keeps the whole line: nothing typed is lost.
    EXPECT_EQ(countOf(run.output, "  Side AB (feet, inches) = " + c.echo + "\n"), 1u);
  }
}

TEST(StreamProgram, AHundredThousandMalformedLinesKeepMemoryFlat) {
  constexpr std::size_t lineCount = 100'000;
  const std::array<std::string_view, 6> malformed = {"abc",    "1,2,3", "-5",
                                                     "123456", "1..5",  "\xff\xfe"};
  // The last malformed line is told apart, so that the memory is read only
  // once the program has worked through all of them.
  constexpr std::string_view last = "last,malformed,line";
  std::string flood;
  for (std::size_t i = 0; i + 1 < lineCount; ++i) {
    flood += malformed[i % malformed.size()];
    flood += '\n';
  }
  flood += str(last) + "\n";
  const std::string afterLast = str(last) + "\n" + str(errorDisplay);
  const std::string rest = "3\n4\n5\nx\n";

  const ProgramRun small = runSolvance({{str(last) + "\n", "", 0ms}, {rest, afterLast, 0ms, true}});
  const ProgramRun run = runSolvance({{flood, "", 0ms}, {rest, afterLast, 0ms, true}});
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(streamRuleBroken(run.output), "");
  EXPECT_EQ(countOf(run.output, " Re-enter or enter X to exit.\n"), lineCount);
  EXPECT_EQ(countOf(run.output, areaOf345), 1u);
  // A bound, not a timing: the peak may not grow with the number of lines.
  // Against a session with one such line, so that a sanitizer's own memory
  // does not count.
  ASSERT_GT(small.peakResidentKilobytes, 0);
  ASSERT_GT(run.peakResidentKilobytes, 0);
  constexpr long slackKilobytes = 2 * 1024;
  EXPECT_LE(run.peakResidentKilobytes, small.peakResidentKilobytes + slackKilobytes)
      << "one line: " << small.peakResidentKilobytes << " KiB";
  if (!addressSanitized) {
    EXPECT_LE(run.peakResidentKilobytes, 16 * 1024);
  }
  RecordProperty("peakResidentKiB", std::to_string(run.peakResidentKilobytes));
  RecordProperty("peakResidentKiBWithOneLine", std::to_string(small.peakResidentKilobytes));
}

// `passes` passes of three sides, every one a proper triangle, as the
// stream benchmark types them (scripts/bench-stream), the last of them 7, 8, 9.
std::string sessionOfPasses(int passes) {
  std::string typed;
  for (int i = 0; i + 1 < passes; ++i) {
    const int ab = 10 + i % 50;
    const int ac = 10 + (i * 7) % 53;
    const int shorter = std::min(ab, ac);
    const int gap = ab > ac ? ab - ac : ac - ab;
    const int bc = gap + 1 + (i * 13) % (2 * shorter - 1);
    typed += std::to_string(ab) + "," + std::to_string(i % 12) + "\n" + std::to_string(ac) + "," +
             std::to_string((i * 5) % 12) + "\n" + std::to_string(bc) + "\n";
  }
  return typed + "7\n8\n9\n";
}

TEST(StreamProgram, AMillionPassesStayWithinEightMegabytesWithTheTranscriptAndWithJson) {
  if (addressSanitized) {
    GTEST_SKIP() << "a sanitizer's own memory has no such bound";
  }
  const std::string session = sessionOfPasses(1'000'000);
  // What the output ends with once the last pass is out and the program
  // waits for the next line: the memory is read then, before the x.
  const std::string lastPass = inProcessTranscript("7\n8\n9\n");
  const std::size_t area = lastPass.find(" Area =");
  ASSERT_NE(area, std::string::npos);
  const std::string transcriptEnding = lastPass.substr(area, lastPass.find('\n', area) + 1 - area) +
                                       str(heading) + "  Side AB (feet, inches) =";
  const ProgramRun lastObject =
      runProgram({.arguments = {SOLVANCE_EXECUTABLE, "--json"}, .input = {{"7\n8\n9\n"}}});
  ASSERT_EQ(lastObject.exitStatus, 0);
  const std::string& jsonEnding = lastObject.output;
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::string ending;
  };
  const Case cases[] = {
      {"transcript", {SOLVANCE_EXECUTABLE}, transcriptEnding},
      {"--json", {SOLVANCE_EXECUTABLE, "--json"}, jsonEnding},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramRun run = runProgram({.arguments = c.arguments,
                                       .input = {{session}, {"x\n", c.ending, 0ms, true}},
                                       .deadline = 120s,
                                       .outputKept = 64 * 1024});
    EXPECT_FALSE(run.killedAtDeadline);
    EXPECT_EQ(run.exitStatus, 0);
    ASSERT_GT(run.peakResidentKilobytes, 0);
    EXPECT_LE(run.peakResidentKilobytes * 1024, 8'000'000)
        << run.peakResidentKilobytes << " KiB at the millionth pass";
    RecordProperty(std::string("peakResidentKiB ") + c.name,
                   std::to_string(run.peakResidentKilobytes));
  }
}

TEST(StreamProgram, InputArrivingSlowlyGivesTheSameTranscript) {
  // Pieces cut inside lines and between them, with pauses; each prompt must
  // be on the pipe before the answer to it is sent.
  const std::vector<InputChunk> chunks = {
      {"3", "  Side AB (feet, inches) =", 0ms},
      {"\n", "", 30ms},
      {"4\n", "  Side AC (feet, inches) =", 0ms},
      {"5", "  Side BC (feet, inches) =", 30ms},
      {"\n", "", 30ms},
      {"x", str(areaOf345) + str(heading) + "  Side AB (feet, inches) =", 0ms},
      {"\n", "", 30ms},
  };
  const ProgramRun run = runSolvance(chunks, 20s);
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.output, threeSidesTranscript());
}

// Output that cannot be written is a failure, said on standard error, not a
// transcript lost without a word.
TEST(StreamProgram, SaysSoWhenTheTranscriptCannotBeWritten) {
  const ProgramRun run = runProgram(
      {.arguments = {SOLVANCE_EXECUTABLE}, .input = {{"3\n4\n5\nx\n"}}, .outputFile = "/dev/full"});
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.errors,
            "solvance: cannot write the transcript to standard output: No space left on device; "
            "the session ends\n");
}

}  // namespace
}  // namespace solvance
