// The built program on pipes, fed hostile input: very long lines, NUL bytes,
// invalid UTF-8, CR LF, escape sequences, input that ends anywhere, floods of
// malformed lines and input that arrives slowly. Every run must end with
// status 0 and a transcript that keeps the stream rules: UTF-8 text, no
// control byte but the line end, no trailing blank, every line ended.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/dialogue/session.h"
#include "app/stream/stream_window.h"
#include "tests/support/golden_files.h"

extern char** environ;

namespace solvance {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// AddressSanitizer's shadow memory and quarantine make absolute memory
// figures meaningless; the comparison with a short session still holds.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool addressSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool addressSanitized = true;
#else
constexpr bool addressSanitized = false;
#endif
#else
constexpr bool addressSanitized = false;
#endif

/// One piece of the input. It is sent once the output so far ends with
/// `awaitedEnding` and `pause` has passed since the piece before was sent;
/// with `measureFirst`, the program's peak memory is read just before.
struct Chunk {
  std::string bytes;
  std::string awaitedEnding;
  std::chrono::milliseconds pause{0};
  bool measureFirst = false;
};

struct ProgramRun {
  bool exited = false;  ///< ended by exit, not by a signal or the time limit
  int status = -1;
  std::string output;
  long peakResidentKilobytes = -1;  ///< as last measured, or -1
};

/// The peak resident memory of the running process `pid`, in KiB, or -1.
/// Read from its own memory map's high-water mark, which, unlike the rusage
/// of a spawned child, does not start from the spawning test's own size.
long peakResidentKilobytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
  }
  return -1;
}

/// Closes a descriptor once.
void closeOnce(int& fd) {
  if (fd >= 0) {
    ::close(fd);
    fd = -1;
  }
}

/// Runs the built program with its standard input and output on pipes, sends
/// the chunks, reads all it writes, and waits for it. A run that outlasts
/// `limit` is killed and reported as not exited.
ProgramRun runProgram(const std::vector<Chunk>& chunks, std::chrono::seconds limit = 60s) {
  ProgramRun run;
  std::array<int, 2> input{-1, -1};
  std::array<int, 2> output{-1, -1};
  if (::pipe2(input.data(), O_CLOEXEC) != 0 || ::pipe2(output.data(), O_CLOEXEC) != 0) {
    ADD_FAILURE() << "pipe2 failed";
    return run;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  // The test ignores SIGPIPE for its own writes; the program gets the default.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  ::signal(SIGPIPE, SIG_IGN);

  char program[] = SOLVANCE_EXECUTABLE;
  char* const arguments[] = {program, nullptr};
  pid_t pid = -1;
  const int spawned = ::posix_spawn(&pid, program, &actions, &attributes, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  closeOnce(input[0]);
  closeOnce(output[1]);
  if (spawned != 0) {
    closeOnce(input[1]);
    closeOnce(output[0]);
    ADD_FAILURE() << "cannot start " << SOLVANCE_EXECUTABLE;
    return run;
  }
  ::fcntl(input[1], F_SETFL, O_NONBLOCK);

  const Clock::time_point deadline = Clock::now() + limit;
  std::size_t next = 0;
  std::size_t sent = 0;
  Clock::time_point lastSent = Clock::now();
  std::array<char, 65536> buffer;
  bool timedOut = false;
  while (output[0] >= 0) {
    const Clock::time_point now = Clock::now();
    if (now >= deadline) {
      timedOut = true;
      break;
    }
    if (input[1] >= 0 && next == chunks.size()) {
      closeOnce(input[1]);  // end of input
    }
    bool mayWrite = false;
    auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now);
    if (input[1] >= 0) {
      const Chunk& chunk = chunks[next];
      const Clock::time_point due = lastSent + chunk.pause;
      if (sent > 0 || (std::string_view(run.output).ends_with(chunk.awaitedEnding) && now >= due)) {
        mayWrite = true;
        if (sent == 0 && chunk.measureFirst) {
          run.peakResidentKilobytes = peakResidentKilobytes(pid);
        }
      } else if (now < due) {
        wait =
            std::min(wait, std::chrono::duration_cast<std::chrono::milliseconds>(due - now) + 1ms);
      }
    }
    std::array<pollfd, 2> fds{{{output[0], POLLIN, 0}, {input[1], POLLOUT, 0}}};
    const nfds_t count = mayWrite ? 2 : 1;
    if (::poll(fds.data(), count, static_cast<int>(wait.count())) < 0 && errno != EINTR) {
      ADD_FAILURE() << "poll failed";
      break;
    }
    if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
      const ssize_t got = ::read(output[0], buffer.data(), buffer.size());
      if (got > 0) {
        run.output.append(buffer.data(), static_cast<std::size_t>(got));
      } else if (got == 0 || errno != EINTR) {
        closeOnce(output[0]);
      }
    }
    if (mayWrite && (fds[1].revents & (POLLOUT | POLLERR)) != 0) {
      const std::string& bytes = chunks[next].bytes;
      const ssize_t put = ::write(input[1], bytes.data() + sent, bytes.size() - sent);
      if (put >= 0) {
        sent += static_cast<std::size_t>(put);
      } else if (errno == EPIPE) {
        closeOnce(input[1]);  // the program has stopped reading: it ended
        next = chunks.size();
      }
      if (sent == bytes.size()) {
        ++next;
        sent = 0;
        lastSent = Clock::now();
      }
    }
  }
  closeOnce(input[1]);
  closeOnce(output[0]);
  if (timedOut) {
    ::kill(pid, SIGKILL);
    ADD_FAILURE() << "the program did not end within " << limit.count() << " s";
  }
  int waitStatus = 0;
  while (::waitpid(pid, &waitStatus, 0) < 0 && errno == EINTR) {
  }
  run.exited = !timedOut && WIFEXITED(waitStatus);
  run.status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
  return run;
}

ProgramRun runProgram(std::string input) { return runProgram({Chunk{std::move(input), "", 0ms}}); }

/// The first way `transcript` breaks the stream rules, or "" when it keeps them.
std::string streamRuleBroken(std::string_view transcript) {
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < transcript.size(); ++i) {
    const auto byte = static_cast<unsigned char>(transcript[i]);
    const auto where = [i] { return " at byte " + std::to_string(i); };
    if (byte == '\n') {
      if (i > lineStart && transcript[i - 1] == ' ') return "a line ends in a blank" + where();
      lineStart = i + 1;
      continue;
    }
    if (byte < 0x20 || byte == 0x7F) return "a control byte" + where();
    if (byte < 0x80) continue;
    std::size_t length = 0;
    char32_t codePoint = 0;
    if (byte >= 0xC2 && byte <= 0xDF) {
      length = 2, codePoint = byte & 0x1F;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
      length = 3, codePoint = byte & 0x0F;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
      length = 4, codePoint = byte & 0x07;
    } else {
      return "not UTF-8" + where();
    }
    if (i + length > transcript.size()) return "a cut UTF-8 sequence" + where();
    for (std::size_t k = 1; k < length; ++k) {
      const auto continuation = static_cast<unsigned char>(transcript[i + k]);
      if ((continuation & 0xC0) != 0x80) return "not UTF-8" + where();
      codePoint = (codePoint << 6) | (continuation & 0x3F);
    }
    constexpr std::array<char32_t, 5> smallest = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < smallest[length] || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
      return "not UTF-8" + where();
    }
    if (codePoint >= 0x80 && codePoint <= 0x9F) return "a C1 control" + where();
    i += length - 1;
  }
  if (lineStart != transcript.size()) return "the last line has no line end";
  return "";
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

std::string threeSidesTranscript() { return readFile(goldenSessions() / "three_sides/expected"); }

struct TranscriptCase {
  std::string_view name;
  std::string input;
  std::string expected;
};

// Each input run through the program ends with status 0 and the transcript given.
void expectTranscripts(std::span<const TranscriptCase> cases) {
  for (const TranscriptCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramRun run = runProgram(c.input);
    EXPECT_TRUE(run.exited);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, c.expected);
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
       readFile(goldenSessions() / "end_of_input/expected")},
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
    if (byte != '\n') input.push_back(static_cast<char>(byte));
  }
  input += "\n";
  for (char32_t c1 = 0x80; c1 <= 0x9F; ++c1) {
    input.push_back(static_cast<char>(0xC0 | (c1 >> 6)));
    input.push_back(static_cast<char>(0x80 | (c1 & 0x3F)));
  }
  input += "\nx\n";
  const ProgramRun run = runProgram(input);
  EXPECT_TRUE(run.exited);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(streamRuleBroken(run.output), "");
  EXPECT_EQ(countOf(run.output, " Re-enter or enter X to exit.\n"), 2u);
}

TEST(StreamProgram, CrLfLineEndsGiveTheSameTranscriptAsLf) {
  const ProgramRun run = runProgram("3\r\n4\r\n5\r\n,\r\n\r\n\r\n1\r\n1\r\n1\r\nx\r\n");
  EXPECT_TRUE(run.exited);
  EXPECT_EQ(run.status, 0);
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
  for (std::size_t i = 0; i < length; ++i) accented += "\xc3\xa9";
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
    const ProgramRun run = runProgram(input);
    EXPECT_TRUE(run.exited);
    EXPECT_EQ(run.status, 0);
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

  const ProgramRun small = runProgram({{str(last) + "\n", "", 0ms}, {rest, afterLast, 0ms, true}});
  const ProgramRun run = runProgram({{flood, "", 0ms}, {rest, afterLast, 0ms, true}});
  EXPECT_TRUE(run.exited);
  EXPECT_EQ(run.status, 0);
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

TEST(StreamProgram, InputArrivingSlowlyGivesTheSameTranscript) {
  // Pieces cut inside lines and between them, with pauses; each prompt must
  // be on the pipe before the answer to it is sent.
  const std::vector<Chunk> chunks = {
      {"3", "  Side AB (feet, inches) =", 0ms},
      {"\n", "", 30ms},
      {"4\n", "  Side AC (feet, inches) =", 0ms},
      {"5", "  Side BC (feet, inches) =", 30ms},
      {"\n", "", 30ms},
      {"x", str(areaOf345) + str(heading) + "  Side AB (feet, inches) =", 0ms},
      {"\n", "", 30ms},
  };
  const ProgramRun run = runProgram(chunks, 20s);
  EXPECT_TRUE(run.exited);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output, threeSidesTranscript());
}

}  // namespace
}  // namespace solvance

namespace solvance {
namespace {

// Output that cannot be written is a failure, said on standard error, not a
// transcript lost without a word.
TEST(StreamProgram, SaysSoWhenTheTranscriptCannotBeWritten) {
  const std::filesystem::path errors =
      std::filesystem::temp_directory_path() / ("solvance-errors-" + std::to_string(getpid()));
  const std::string command = "printf '3\\n4\\n5\\nx\\n' | '" + std::string(SOLVANCE_EXECUTABLE) +
                              "' > /dev/full 2> '" + errors.string() + "'";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(readFile(errors), "solvance: cannot write the transcript: No space left on device\n");
  std::filesystem::remove(errors);
}

}  // namespace
}  // namespace solvance
