// The built program where its streams meet files, pipes and signals: input
// that arrives in pieces, signals mid-session, a reader that goes away, a
// FIFO nobody reads, the file that is standard input, a line of 100 MB under
// a memory limit, a full disk, closed and unreadable streams. Each case
// checks the exit status, the message, and that nothing finished or typed is
// missing from what was written. (The same failures beside the terminal's
// window are tests/e2e/terminal_record_test.cpp's.)

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/dialogue/session.h"
#include "app/stream/json_lines_window.h"
#include "app/stream/quiet_stream_window.h"
#include "app/stream/stream_window.h"
#include "tests/support/golden_files.h"
#include "tests/support/program_run.h"
#include "tests/support/sanitizers.h"
#include "tests/support/scratch_folder.h"

namespace solvance {
namespace {

using namespace std::chrono_literals;

const std::string program = SOLVANCE_EXECUTABLE;

/// What stream mode writes for `input`, run in process.
std::string transcriptOf(const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out;
  {
    StreamWindow window(in, out);
    runSession(window);
  }
  return out.str();
}

/// What --json writes for `input`, run in process.
std::string jsonOf(const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out;
  {
    JsonLinesWindow window(std::make_unique<QuietStreamWindow>(in), out);
    runSession(window);
  }
  return out.str();
}

/// `text` without its last byte: a prompt waiting for its answer has no line end yet.
std::string withoutLast(std::string text) {
  text.pop_back();
  return text;
}

/// `passes` passes of 3, 4, 5 and the X that ends the session.
std::string longSession(int passes) {
  std::string typed;
  for (int i = 0; i < passes; ++i) {
    typed += "3\n4\n5\n";
  }
  return typed + "x\n";
}

/// `command` run by bash with the program as $0 and `arguments` after it.
std::vector<std::string> throughBash(const std::string& command,
                                     const std::vector<std::string>& arguments = {}) {
  std::vector<std::string> argv = {"bash", "-c", command, program};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return argv;
}

std::string fileText(const std::string& path) {
  return std::filesystem::exists(path) ? readFile(path) : std::string("(no file)");
}

// Whatever waits in the input, a finished pass is out before the program
// waits for more: a piece is sent only once the output so far ends with what
// the pass and the next prompt wrote, so a program that held them back would
// wait for ever (and be killed at the deadline).
TEST(Faults, EveryFinishedPassIsOutBeforeTheProgramWaitsForMore) {
  struct Case {
    std::string_view name;
    std::vector<std::string> arguments;
    std::string firstPiece;
    std::string written;  ///< what must be out before the rest is sent
  };
  const Case cases[] = {
      {"the transcript, the next line whole",
       {program},
       "3\n4\n5\n3\n",
       withoutLast(transcriptOf("3\n4\n5\n3\n"))},
      {"the transcript, the next line begun",
       {program},
       "3\n4\n5\n3",
       withoutLast(transcriptOf("3\n4\n5\n"))},
      {"--json, the next line whole", {program, "--json"}, "3\n4\n5\n3\n", jsonOf("3\n4\n5\n")},
      {"--json, the next line begun", {program, "--json"}, "3\n4\n5\n3", jsonOf("3\n4\n5\n")},
  };
  const std::string rest = "\n4\n5\nx\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string restOfInput = c.firstPiece.ends_with('\n') ? rest.substr(1) : rest;
    const ProgramRun run = runProgram({.arguments = c.arguments,
                                       .input = {{c.firstPiece}, {restOfInput, c.written}},
                                       .deadline = 20s});
    EXPECT_FALSE(run.killedAtDeadline) << "held back:\n" << c.written << "\ngot:\n" << run.output;
    EXPECT_EQ(run.exitStatus, 0);
    const std::string typed = c.firstPiece + restOfInput;
    EXPECT_EQ(run.output, c.arguments.size() == 1 ? transcriptOf(typed) : jsonOf(typed));
    EXPECT_EQ(run.errors, "");
  }
}

// A signal while the program waits for input: SIGTERM and SIGHUP end it with
// 128 plus the signal's number and everything written out, the JSON's end
// object with the line typed of the pass under way included; SIGKILL leaves
// what was out before the wait: every finished pass, and in the transcripts
// every line typed (the JSON holds a pass's lines only once it ends).
TEST(Faults, ASignalMidSessionLosesNoFinishedPassNorTypedLine) {
  const std::string typed = "3\n4\n5\n6\n";
  for (const int signalNumber : {SIGTERM, SIGHUP, SIGKILL}) {
    SCOPED_TRACE(strsignal(signalNumber));
    const bool killed = signalNumber == SIGKILL;
    {
      SCOPED_TRACE("the transcript on standard output and in a file");
      const ScratchFolder folder;
      const std::string file = folder.file("log");
      const std::string waiting = withoutLast(transcriptOf(typed));
      const ProgramRun run =
          runProgram({.arguments = {program, "--transcript", file},
                      .input = {{typed}, {.awaitedEnding = waiting, .signalFirst = signalNumber}},
                      .deadline = 20s});
      EXPECT_FALSE(run.killedAtDeadline);
      if (killed) {
        EXPECT_EQ(run.signal, SIGKILL);
      } else {
        EXPECT_EQ(run.exitStatus, 128 + signalNumber);
      }
      const std::string expected = killed ? waiting : transcriptOf(typed);
      EXPECT_EQ(run.output, expected);
      EXPECT_EQ(fileText(file), expected);
      EXPECT_EQ(run.errors, "");
    }
    {
      SCOPED_TRACE("--json");
      const std::string finished = jsonOf("3\n4\n5\n");
      const ProgramRun run =
          runProgram({.arguments = {program, "--json"},
                      .input = {{typed}, {.awaitedEnding = finished, .signalFirst = signalNumber}},
                      .deadline = 20s});
      EXPECT_FALSE(run.killedAtDeadline);
      if (killed) {
        EXPECT_EQ(run.signal, SIGKILL);
      } else {
        EXPECT_EQ(run.exitStatus, 128 + signalNumber);
      }
      EXPECT_EQ(run.output, killed ? finished : jsonOf(typed));
      EXPECT_EQ(run.errors, "");
    }
  }
}

// A signal while the program is blocked writing to a reader that takes
// nothing ends it at once, as it would without the program's handlers.
TEST(Faults, ASignalEndsAProgramBlockedOnAReaderThatTakesNothing) {
  const ScratchFolder folder;
  const std::string fifo = folder.file("stalled");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Open, and never read.
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const ProgramRun run =
      runProgram({.arguments = {program},
                  .input = {{longSession(5000)}, {.pause = 300ms, .signalFirst = SIGTERM}},
                  .outputFile = fifo,
                  .deadline = 20s});
  ::close(reader);
  EXPECT_FALSE(run.killedAtDeadline);
  EXPECT_EQ(run.signal, SIGTERM);
}

// A reader that has seen enough ends a filter: stream mode ends quietly with
// the status of SIGPIPE, as cat and grep do in `... | head`. A transcript
// whose reader goes away is given up, said once at the end, and the session
// goes on with nothing lost on standard output.
TEST(Faults, AReaderGoneEndsTheStreamQuietlyAndGivesATranscriptUp) {
  const std::string typed = longSession(5000);
  for (const bool json : {false, true}) {
    SCOPED_TRACE(json ? "--json" : "the transcript");
    std::vector<std::string> arguments = {program};
    if (json) {
      arguments.push_back("--json");
    }
    const ProgramRun run = runProgram(
        {.arguments = arguments, .input = {{typed}}, .deadline = 30s, .outputReadUntil = 100});
    EXPECT_FALSE(run.killedAtDeadline);
    EXPECT_EQ(run.exitStatus, 141);
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.output, (json ? jsonOf(typed) : transcriptOf(typed)).substr(0, 100));
  }
  const ProgramRun run =
      runProgram({.arguments = throughBash(R"(exec "$0" --transcript >(head -c 100 >/dev/null))"),
                  .input = {{typed}},
                  .deadline = 30s});
  EXPECT_FALSE(run.killedAtDeadline);
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.output, transcriptOf(typed));
  EXPECT_TRUE(run.errors.starts_with("solvance: cannot write the transcript '/dev/fd/"))
      << run.errors;
  EXPECT_TRUE(run.errors.ends_with(
      "': Broken pipe; nothing more was written there, and the session went on\n"))
      << run.errors;
}

// Opening a FIFO for the transcript never waits for a reader.
TEST(Faults, AFifoThatNobodyReadsIsRefusedAtOnce) {
  const ScratchFolder folder;
  const std::string fifo = folder.file("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const ProgramRun run = runProgram(
      {.arguments = {program, "--transcript", fifo}, .input = {{"3\n4\n5\nx\n"}}, .deadline = 10s});
  EXPECT_FALSE(run.killedAtDeadline);
  EXPECT_EQ(run.exitStatus, 2);
  EXPECT_EQ(run.output, "");
  EXPECT_EQ(run.errors, "solvance: cannot open the transcript '" + fifo +
                            "': no process reads the FIFO; the session does not start\n");
}

// No file eats itself: the transcript is never the file that standard input
// reads or standard output writes, nor standard input standard output's.
TEST(Faults, NoFileIsReadAndWrittenAtOnce) {
  const std::string typed = "3\n4\n5\nx\n";
  struct Case {
    std::string_view name;
    std::string command;
    std::string message;  ///< after "solvance: " and before "; the session does not start"
  };
  const Case cases[] = {
      {"the transcript is standard input's file", R"(exec "$0" --transcript "$1" < "$1")",
       "the transcript '$1' is the file standard input reads, and writing it would destroy that "
       "input"},
      {"the transcript is standard output's file", R"(exec "$0" --transcript "$2" < "$1" >> "$2")",
       "the transcript '$2' is the file standard output writes, and the two would overwrite "
       "each other"},
      {"standard input is standard output's file", R"(exec "$0" < "$1" >> "$1")",
       "standard input and standard output are the same file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScratchFolder folder;
    const std::string input = folder.file("input");
    const std::string output = folder.file("output");
    { std::ofstream(input) << typed; }
    { std::ofstream(output) << "before\n"; }
    std::string message = c.message;
    for (const auto& [name, path] : {std::pair{"$1", input}, std::pair{"$2", output}}) {
      if (const std::size_t at = message.find(name); at != std::string::npos) {
        message.replace(at, 2, path);
      }
    }
    const ProgramRun run =
        runProgram({.arguments = throughBash(c.command, {input, output}), .deadline = 10s});
    EXPECT_FALSE(run.killedAtDeadline);
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.errors, "solvance: " + message + "; the session does not start\n");
    EXPECT_EQ(fileText(input), typed) << "standard input's file is untouched";
    EXPECT_EQ(fileText(output), "before\n") << "standard output's file is untouched";
  }
}

// A line of 100 MB either fits the memory the program may take, and is read
// and echoed whole, or the program says it ran out of memory and ends with
// status 1: never status 0 after input it could not hold.
TEST(Faults, ALineOfAnyLengthIsReadWholeOrEndsTheSessionOutOfMemory) {
  if (addressSanitized) {
    GTEST_SKIP() << "a sanitizer's shadow memory takes no limit on the address space";
  }
  const std::string line(100'000'000, '7');
  const std::string typed = line + "\n3\n4\n5\nx\n";
  {
    SCOPED_TRACE("1.5 GB allowed");
    const ProgramRun run =
        runProgram({.arguments = throughBash(R"(ulimit -v 1500000 && exec "$0")"),
                    .input = {{typed}},
                    .deadline = 60s});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.errors, "");
    EXPECT_TRUE(run.output == transcriptOf(typed)) << "the line echoed whole, the pass after it";
  }
  {
    SCOPED_TRACE("200 MB allowed");
    const ProgramRun run = runProgram({.arguments = throughBash(R"(ulimit -v 200000 && exec "$0")"),
                                       .input = {{typed}},
                                       .deadline = 60s});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.errors, "solvance: out of memory; the session ends\n");
    EXPECT_EQ(run.output, transcriptOf("")) << "all before the line, as if the input ended there";
  }
  {
    SCOPED_TRACE("an endless line: /dev/zero, 1.5 GB allowed");
    const ProgramRun run =
        runProgram({.arguments = throughBash(R"(ulimit -v 1500000 && exec "$0" < /dev/zero)"),
                    .deadline = 60s});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.errors, "solvance: out of memory; the session ends\n");
  }
}

// Output that cannot be written is named, with the system's reason and what
// happens now, and ends with status 1; a transcript file beside the stream is
// given up while standard output gets everything.
TEST(Faults, OutputThatCannotBeWrittenIsNamedWithItsReason) {
  const std::string typed = "3\n4\n5\nx\n";
  struct Case {
    std::string_view name;
    std::vector<std::string> arguments;
    std::string error;
  };
  const Case cases[] = {
      {"a full disk",
       {program},
       "cannot write the transcript to standard output: No space left on device; the session ends"},
      {"a full disk, --json",
       {program, "--json"},
       "cannot write the JSON lines to standard output: No space left on device; the session ends"},
      {"a closed standard output", throughBash(R"(exec "$0" >&-)"),
       "cannot write the transcript to standard output: Bad file descriptor; the session ends"},
      {"--help",
       {program, "--help"},
       "cannot write the help to standard output: No space left on device"},
      {"--version",
       {program, "--version"},
       "cannot write the version to standard output: No space left on device"},
      {"one triangle",
       {program, "AB=3", "AC=4", "BC=5"},
       "cannot write the result to standard output: No space left on device"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramRun run = runProgram(
        {.arguments = c.arguments, .input = {{typed}}, .outputFile = "/dev/full", .deadline = 10s});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.errors, "solvance: " + c.error + "\n");
  }
  const ProgramRun run = runProgram(
      {.arguments = {program, "--transcript", "/dev/full"}, .input = {{typed}}, .deadline = 10s});
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.output, transcriptOf(typed));
  EXPECT_EQ(run.errors,
            "solvance: cannot write the transcript '/dev/full': No space left on device; nothing "
            "more was written there, and the session went on\n");
}

// Standard input that is a directory, or closed, can give no line: an error,
// not an empty session ended with status 0.
TEST(Faults, StandardInputThatCannotBeReadIsRefused) {
  struct Case {
    std::string_view name;
    std::string command;
    std::string error;
  };
  const Case cases[] = {
      {"a directory", R"(exec "$0" < /)", "standard input is a directory"},
      {"closed", R"(exec "$0" <&-)", "standard input is closed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramRun run = runProgram({.arguments = throughBash(c.command), .deadline = 10s});
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.errors, "solvance: " + c.error + "; the session does not start\n");
  }
}

// What the person typed on the command line comes back escaped and cut, and
// a one-shot call says what the dialogue says.
TEST(Faults, ArgumentsComeBackEscapedAndCut) {
  const std::string escapes = "\x1b]0;owned\x07\x1b[2J";
  const std::string shownEscapes = "\\x1B]0;owned\\x07\\x1B[2J";
  const ProgramRun huge = runProgram({.arguments = {program, escapes + std::string(100000, 'a')}});
  EXPECT_EQ(huge.exitStatus, 2);
  std::string expected = "solvance: unknown argument '";
  expected += shownEscapes;
  expected += std::string(200 - escapes.size(), 'a');
  expected += "'... (" + std::to_string(escapes.size() + 100000) + " bytes in all)";
  expected += " (see 'solvance --help')\n";
  EXPECT_EQ(huge.errors, expected);
  const ProgramRun path =
      runProgram({.arguments = {program, "--transcript", "/no/such/folder/" + escapes}});
  EXPECT_EQ(path.exitStatus, 2);
  EXPECT_EQ(path.errors, "solvance: cannot open the transcript '/no/such/folder/" + shownEscapes +
                             "': No such file or directory; the session does not start\n");
  const ProgramRun noSide = runProgram({.arguments = {program, "ACB=90", "ABC=45"}});
  EXPECT_EQ(noSide.exitStatus, 1);
  EXPECT_EQ(noSide.output, "  Specify at least one side!\n");
  EXPECT_EQ(noSide.errors, "");
}

}  // namespace
}  // namespace solvance
