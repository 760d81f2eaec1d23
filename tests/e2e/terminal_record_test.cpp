// What a session leaves behind: the last result on the terminal's own screen
// after the end, and the transcript, on a pipe or in a file, while the window
// runs on the terminal.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/e2e/coloured_screen.h"
#include "tests/e2e/expected_view.h"
#include "tests/e2e/tmux_session.h"
#include "tests/support/golden_files.h"
#include "tests/support/scratch_folder.h"

namespace solvance::e2e {
namespace {

// The lines typed in the golden session `name`, its X included.
std::vector<std::string> goldenLines(const std::string& name) {
  std::istringstream input(readFile(goldenSessions() / name / "input"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(input, line);) {
    lines.push_back(line);
  }
  return lines;
}

void typeLines(TmuxSession& session, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    session.typeLine(line);
  }
}

std::string withoutTrailingLineBreaks(std::string text) {
  text.erase(text.find_last_not_of('\n') + 1);
  return text;
}

const std::vector<std::string> twoTriangles = {"5", "8", "", "30"};

// `line` as a terminal 80 columns wide shows it, broken into rows.
std::string asWrappedBy80Columns(const std::string& line) {
  std::string rows;
  for (std::size_t at = 0; at < line.size(); at += 80) {
    rows += line.substr(at, 80) + "\n";
  }
  return rows;
}

// The exit status a shell wrote into `file`, or -1.
int recordedStatus(const std::string& file) {
  try {
    return std::stoi(readFile(file));
  } catch (const std::exception&) {
    return -1;
  }
}

TEST(TerminalResult, StaysOnTheTerminalWhenTheUserEndsTheProgram) {
  struct Ending {
    const char* name;
    std::vector<std::string> lines;
    std::vector<std::string> keys;
    std::string shownAfter;
  };
  const Ending endings[] = {
      {"X after two triangles", twoTriangles, {"x", "Enter"}, gridRows(twoTriangles, 4, 18)},
      // the next pass's refused line changes rows 1 and 2, not the result
      {"Ctrl-D after a refused line",
       {"3", "4", "5", "abc"},
       {"C-d"},
       gridRows({"3", "4", "5"}, 4, 10)},
      {"X after a message", {"", "", ""}, {"x", "Enter"}, "  Specify at least one side!\n"},
      // a pass cut short leaves the last finished one's result
      {"X in a pass after a report",
       {"3", "4", "5", "7", "24"},
       {"x", "Enter"},
       gridRows({"3", "4", "5"}, 4, 10)},
      {"X before any pass finished", {"3", "4"}, {"x", "Enter"}, ""},
  };
  for (const Ending& ending : endings) {
    SCOPED_TRACE(ending.name);
    TmuxSession session({SOLVANCE_EXECUTABLE});
    ASSERT_TRUE(waitUntilReady(session));
    typeLines(session, ending.lines);
    ASSERT_TRUE(waitForView(session, expectedView(ending.lines)));
    session.pressKeys(ending.keys);
    EXPECT_TRUE(endsRestoringTheTerminal(session, 0, ending.shownAfter));
  }
}

TEST(TerminalResult, IsNotPrintedWhenASignalEndsTheProgram) {
  for (const int signal : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    TmuxSession session({SOLVANCE_EXECUTABLE});
    ASSERT_TRUE(waitUntilReady(session));
    typeLines(session, {"3", "4", "5"});
    ASSERT_TRUE(waitForView(session, expectedView({"3", "4", "5"})));
    session.signalProgram(signal);
    EXPECT_TRUE(endsRestoringTheTerminal(session, 128 + signal));
  }
}

// Typed at the keyboard with the output piped on: the window runs on the
// terminal as ever, and the pipe gets what stream mode writes for the same
// lines.
TEST(TerminalTranscript, GoesToPipedOutputWhileTheWindowRunsOnTheTerminal) {
  for (const char* term : {"xterm-256color", "tmux-256color"}) {
    SCOPED_TRACE(term);
    const ScratchFolder folder;
    TmuxSession::Options options;
    options.term = term;
    TmuxSession session({"sh", "-c", R"({ "$0"; echo $? > "$1"; } | cat > "$2")",
                         SOLVANCE_EXECUTABLE, folder.file("status"), folder.file("log")},
                        options);
    ASSERT_TRUE(waitUntilReady(session));
    EXPECT_EQ(session.paneFormat("#{alternate_on}"), "1");
    const std::vector<std::string> lines = goldenLines("malformed_line");
    const std::vector<std::string> beforeX(lines.begin(), lines.end() - 1);
    typeLines(session, beforeX);
    ASSERT_TRUE(waitForView(session, expectedView(beforeX)));
    session.typeLine(lines.back());
    EXPECT_TRUE(endsRestoringTheTerminal(session, 0, gridRows(beforeX, 4, 10)));
    EXPECT_EQ(recordedStatus(folder.file("status")), 0);
    EXPECT_EQ(readFile(folder.file("log")), goldenTranscript("malformed_line"));
  }
}

TEST(TerminalTranscript, GoesToTheFileNamedWhileTheWindowRunsOnTheTerminal) {
  struct Run {
    const char* session;
    std::vector<std::string> keysAtTheEnd;  // after the golden lines
  };
  const Run runs[] = {
      {"two_triangles", {}},
      {"messages", {}},
      // the end of input: Ctrl-D at the prompt that follows
      {"end_of_input", {"C-d"}},
  };
  for (const Run& run : runs) {
    SCOPED_TRACE(run.session);
    const ScratchFolder folder;
    TmuxSession session({SOLVANCE_EXECUTABLE, "--transcript", folder.file("log")});
    ASSERT_TRUE(waitUntilReady(session));
    const std::vector<std::string> lines = goldenLines(run.session);
    typeLines(session, lines);
    session.pressKeys(run.keysAtTheEnd);
    ASSERT_EQ(session.waitForExit(), 0);
    EXPECT_EQ(readFile(folder.file("log")), goldenTranscript(run.session));
  }
}

TEST(TerminalTranscript, RefusesAFileThatCannotBeOpenedBeforeTheWindowOpens) {
  const ScratchFolder folder;
  const std::string path = folder.file("no-such-folder/log");
  TmuxSession session({SOLVANCE_EXECUTABLE, "--transcript", path});
  EXPECT_EQ(session.waitForExit(), 2);
  // One line, which the terminal may wrap.
  std::string shown = withoutTrailingLineBreaks(session.screen());
  std::erase(shown, '\n');
  EXPECT_EQ(shown, "solvance: cannot open the transcript '" + path +
                       "': No such file or directory; the session does not start");
  EXPECT_EQ(session.title(), session.titleBefore());
  EXPECT_FALSE(std::filesystem::exists(folder.file("no-such-folder")));
}

// With standard output closed, neither the terminal nor the file takes its
// place: the file gets the transcript once, and the closed output is reported.
TEST(TerminalTranscript, KeepsTheFileApartFromAClosedStandardOutput) {
  const ScratchFolder folder;
  TmuxSession session(
      {"sh", "-c", R"(exec "$0" --transcript "$1" >&-)", SOLVANCE_EXECUTABLE, folder.file("log")});
  ASSERT_TRUE(waitUntilReady(session));
  typeLines(session, goldenLines("three_sides"));
  EXPECT_TRUE(endsRestoringTheTerminal(
      session, 1,
      gridRows({"3", "4", "5"}, 4, 10) +
          asWrappedBy80Columns("solvance: cannot write the transcript to standard output: Bad file "
                               "descriptor; nothing more was written there, and the session went "
                               "on")));
  EXPECT_EQ(readFile(folder.file("log")), goldenTranscript("three_sides"));
}

// A transcript that stops being writable (a full disk, a reader gone) is
// given up: the status line says so at once, the session goes on, and the end
// says so again, with status 1.
TEST(TerminalTranscript, IsGivenUpWhenItCannotBeWrittenToldAtOnceAndAtTheEnd) {
  struct Unwritable {
    const char* name;
    std::vector<std::string> argv;
    std::string record;
    std::string reason;
  };
  const ScratchFolder folder;
  const Unwritable cases[] = {
      {"a full disk",
       {SOLVANCE_EXECUTABLE, "--transcript", "/dev/full"},
       "the transcript '/dev/full'",
       "No space left on device"},
      {"a pipe nobody reads",
       {"sh", "-c", R"({ "$0"; echo $? > "$1"; } | true)", SOLVANCE_EXECUTABLE,
        folder.file("status")},
       "the transcript to standard output",
       "Broken pipe"},
      {"JSON Lines to a pipe nobody reads",
       {"sh", "-c", R"({ "$0" --json; echo $? > "$1"; } | true)", SOLVANCE_EXECUTABLE,
        folder.file("json-status")},
       "the JSON lines to standard output",
       "Broken pipe"},
  };
  for (const Unwritable& c : cases) {
    SCOPED_TRACE(c.name);
    TmuxSession session(c.argv);
    ASSERT_TRUE(waitUntilReady(session));
    typeLines(session, {"3", "4", "5", "6", "8"});
    // The grid's rows above it, the notice on the last row, set apart.
    const std::string notice = "Stopped writing " + c.record + ": " + c.reason + ".";
    const std::string withNotice =
        expectedView({"3", "4", "5", "6", "8"}, "", 29).screen + notice.substr(0, 80) + "\n";
    ASSERT_TRUE(session.waitUntil([&] { return session.screen() == withNotice; }))
        << session.screen();
    const auto rows = colouredCells(session.screenWithAttributes());
    ASSERT_EQ(rows.size(), 30U);
    ASSERT_FALSE(rows[29].empty());
    EXPECT_TRUE(rows[29][1].reverse);
    session.typeLine("x");
    const int status = c.argv.front() == "sh" ? 0 : 1;
    EXPECT_TRUE(endsRestoringTheTerminal(
        session, status,
        gridRows({"3", "4", "5"}, 4, 10) +
            asWrappedBy80Columns("solvance: cannot write " + c.record + ": " + c.reason +
                                 "; nothing more was written there, and the session went on")));
  }
  EXPECT_EQ(recordedStatus(folder.file("status")), 1);
  EXPECT_EQ(recordedStatus(folder.file("json-status")), 1);
}

}  // namespace
}  // namespace solvance::e2e
