// The terminal under stress: signals, resizing, short terminals, pastes, keys
// the dialogue has no use for, terminals that cannot be driven or that get
// only the output, and locales without UTF-8.

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/expected_view.h"
#include "tests/e2e/tmux_session.h"
#include "tests/support/golden_files.h"

namespace solvance::e2e {
namespace {

std::string withoutTrailingLineBreaks(std::string text) {
  text.erase(text.find_last_not_of('\n') + 1);
  return text;
}

// The last row of the screen that shows anything.
std::string lastShownRow(const std::string& screen) {
  const std::string text = withoutTrailingLineBreaks(screen);
  return text.substr(text.find_last_of('\n') + 1);
}

struct Ending {
  const char* name;
  const char* term;
  std::string typedFirst;         // part of a line, so the end comes mid-entry
  std::vector<std::string> keys;  // pressed to end the program, or
  int signal;                     // sent to it
  int status;
};

TEST(TerminalEnd, GivesTheTerminalBackWhateverEndsTheProgram) {
  const Ending endings[] = {
      {"X", "xterm-256color", "", {"x", "Enter"}, 0, 0},
      {"Ctrl-D on an empty line", "xterm-256color", "", {"C-d"}, 0, 0},
      {"Ctrl-C", "xterm-256color", "12", {"C-c"}, 0, 128 + SIGINT},
      {"SIGINT", "xterm-256color", "12", {}, SIGINT, 128 + SIGINT},
      {"SIGTERM", "xterm-256color", "12", {}, SIGTERM, 128 + SIGTERM},
      {"SIGHUP", "xterm-256color", "12", {}, SIGHUP, 128 + SIGHUP},
      // the crash path: a precomputed restoring string, then death by the signal
      {"SIGABRT", "xterm-256color", "12", {}, SIGABRT, 128 + SIGABRT},
      {"Ctrl-\\", "xterm-256color", "12", {"C-\\"}, 0, 128 + SIGQUIT},
      // no title stack in the terminal description: the program keeps its own
      {"SIGTERM under tmux-256color", "tmux-256color", "12", {}, SIGTERM, 128 + SIGTERM},
  };
  for (const Ending& ending : endings) {
    SCOPED_TRACE(ending.name);
    TmuxSession::Options options;
    options.term = ending.term;
    TmuxSession session({SOLVANCE_EXECUTABLE}, options);
    ASSERT_TRUE(waitUntilReady(session));
    session.type(ending.typedFirst);
    ASSERT_TRUE(waitForView(session, expectedView({}, ending.typedFirst)));
    if (ending.keys.empty()) {
      session.signalProgram(ending.signal);
    } else {
      session.pressKeys(ending.keys);
    }
    EXPECT_TRUE(endsRestoringTheTerminal(session, ending.status));
  }
}

// A closed terminal window: the program finds its input hung up, whether or
// not it ignores SIGHUP (nohup), and ends with the status of a hang-up instead
// of waiting, or spinning, on a terminal that is gone.
TEST(TerminalHangUp, EndsWhenTheTerminalGoesAway) {
  struct HangUp {
    const char* name;
    std::vector<std::string> argv;
  };
  const HangUp hangUps[] = {
      {"SIGHUP left as it is", {SOLVANCE_EXECUTABLE}},
      {"SIGHUP ignored", {"sh", "-c", std::string("trap '' HUP; exec ") + SOLVANCE_EXECUTABLE}},
  };
  for (const HangUp& hangUp : hangUps) {
    SCOPED_TRACE(hangUp.name);
    TmuxSession session(hangUp.argv, TmuxSession::Options{});
    ASSERT_TRUE(waitUntilReady(session));
    const pid_t program = session.programId();
    ASSERT_GT(program, 0);
    session.type("12");
    ASSERT_TRUE(waitForView(session, expectedView({}, "12")));
    session.hangUp();
    EXPECT_EQ(session.waitForExit(), 128 + SIGHUP) << describeProcess(program);
    EXPECT_TRUE(processEnded(program)) << describeProcess(program);
  }
}

// Ctrl-Z: the terminal library leaves the screen (which gives the title back),
// stops the program and draws it all again when the program continues. Started
// without job control, as here, by `xterm -e` or by `tmux new-session`, the
// program's process group is orphaned and the system refuses the stop: the
// library draws again at once, and no SIGCONT follows. The caption must come
// back as the title either way.
TEST(TerminalSuspend, PutsTheCaptionBackAfterCtrlZ) {
  TmuxSession session({SOLVANCE_EXECUTABLE});
  ASSERT_TRUE(waitUntilReady(session));
  session.type("12");
  ASSERT_TRUE(waitForView(session, expectedView({}, "12")));
  session.pressKeys({"C-z"});
  // The screen flickers out and back; once it has settled, the stop is over.
  session.waitUntilQuiet(std::chrono::milliseconds(300));
  ASSERT_TRUE(waitForView(session, expectedView({}, "12")));
  EXPECT_TRUE(session.waitUntil([&] { return session.title() == caption; }))
      << "title \"" << session.title() << "\"";
  EXPECT_EQ(session.paneFormat("#{alternate_on}#{keypad_cursor_flag}"), "11");
  // Still typing on the same line, and still ending cleanly.
  session.typeLine("3");
  ASSERT_TRUE(waitForView(session, expectedView({"123"})));
  session.typeLine("x");
  EXPECT_TRUE(endsRestoringTheTerminal(session, 0));
}

TEST(TerminalResize, ShowsANoticeWhileTooNarrowAndCarriesOnAfterwards) {
  TmuxSession session({SOLVANCE_EXECUTABLE});
  ASSERT_TRUE(waitUntilReady(session));
  session.type("3");
  ASSERT_TRUE(waitForView(session, expectedView({}, "3")));

  session.resize(40, 10);
  ASSERT_TRUE(session.waitForText("This terminal is 40 columns wide;")) << session.screen();
  EXPECT_EQ(session.row(1), "This terminal is 40 columns wide;");
  EXPECT_EQ(session.row(2), "Solvance needs 80. Widen it to carry on");
  EXPECT_EQ(session.row(3), "where you left off.");
  EXPECT_EQ(session.screen().find("Side AB"), std::string::npos);
  EXPECT_FALSE(session.cursorVisible());

  // Wide enough but short: the rows around the line being typed.
  session.resize(80, 12);
  ASSERT_TRUE(session.waitUntil([&] { return session.row(12) == "  Side AB (feet, inches) = 3"; }))
      << session.screen();
  EXPECT_EQ(session.row(11), " Triangle ABC has sides AB, AC, BC and angles ACB, ABC, BAC.");
  EXPECT_EQ(session.cursor(), std::make_pair(12, 29));
  EXPECT_TRUE(session.cursorVisible());

  session.resize(80, 30);
  ASSERT_TRUE(waitForView(session, expectedView({}, "3")));
  // The line typed before is still being edited.
  session.pressKeys({"BSpace"});
  session.typeLine("7");
  session.typeLine("24");
  session.typeLine("25");
  ASSERT_TRUE(waitForView(session, expectedView({"7", "24", "25"})));
  EXPECT_EQ(session.row(4), " Side AB =       7',   0.00\"      7.0000");
}

// Every prompt is on screen while it is answered, even on a terminal shorter
// than the rows a pass uses, with or without the status line below the grid.
TEST(TerminalShortScreen, KeepsThePromptBeingAnsweredInView) {
  const std::vector<std::string> prompts = {
      "  Side AB (feet, inches) = ",        "  Side AC (feet, inches) = ",
      "  Side BC (feet, inches) = ",        "  Angle ACB (degrees , minutes) = ",
      "  Angle ABC (degrees , minutes) = ", "  Angle BAC (degrees , minutes) = ",
  };
  const std::vector<std::string> answers = {"3", "", "", "30", "", ""};
  for (const bool statusLine : {false, true}) {
    SCOPED_TRACE(statusLine ? "status line shown" : "status line hidden");
    TmuxSession::Options options;
    options.rows = 24;
    TmuxSession session({SOLVANCE_EXECUTABLE}, options);
    ASSERT_TRUE(waitUntilReady(session));
    const int lastGridRow = statusLine ? 23 : 24;
    if (statusLine) {
      session.pressKeys({"F2"});
      ASSERT_TRUE(session.waitUntil([&] { return session.row(24).starts_with(caption); }))
          << session.screen();
    }
    // A refused line first, so that rows 1 and 2 hold something to keep in view.
    session.typeLine("abc");
    ASSERT_TRUE(session.waitForText(" Re-enter or enter X to exit."));
    for (std::size_t i = 0; i < prompts.size(); ++i) {
      SCOPED_TRACE(prompts[i]);
      const int column = static_cast<int>(prompts[i].size()) + 1;
      ASSERT_TRUE(session.waitUntil([&] {
        const auto [row, at] = session.cursor();
        return at == column && row <= lastGridRow && session.row(row) + " " == prompts[i];
      })) << session.screen();
      EXPECT_EQ(session.row(1),
                " Format = NNN[.][NN][[,nn][.][nn]] - [..] terms and decimal point(s) optional.");
      EXPECT_EQ(session.row(2), " Re-enter or enter X to exit.");
      if (statusLine) {
        EXPECT_TRUE(session.row(24).starts_with(caption)) << session.row(24);
      }
      session.typeLine(answers[i]);
    }
    ASSERT_TRUE(session.waitForText("  Insufficient number of arguments specified!"));
    ASSERT_TRUE(session.waitUntil([&] { return session.cursor() == std::make_pair(21, 28); }));
    EXPECT_EQ(session.row(21), "  Side AB (feet, inches) =");
  }
}

TEST(TerminalPaste, TakesAPastedLineUpToItsFirstLineBreak) {
  TmuxSession session({SOLVANCE_EXECUTABLE});
  ASSERT_TRUE(waitUntilReady(session));
  session.paste("3\n4\n5\n");
  ASSERT_TRUE(waitForView(session, expectedView({}, "3")));
  // Nothing was submitted: the field is still open to editing.
  session.pressKeys({"BSpace"});
  ASSERT_TRUE(waitForView(session, expectedView({})));
  // Escape sequences and control characters in a paste are no text.
  session.paste("\x1b[2J\x1b[31m3\t\a");
  ASSERT_TRUE(waitForView(session, expectedView({}, "3")));
  session.pressKeys({"Enter"});
  session.typeLine("4");
  session.typeLine("5");
  ASSERT_TRUE(waitForView(session, expectedView({"3", "4", "5"})));
}

// Keys the line has no use for leave no trace: no escape bytes, no stray
// characters, no change to the line.
TEST(TerminalKeys, IgnoresKeysTheLineHasNoUseFor) {
  TmuxSession session({SOLVANCE_EXECUTABLE});
  ASSERT_TRUE(waitUntilReady(session));
  // At the ends of an empty line, with nothing typed before.
  session.pressKeys({"Left", "Right", "Home", "End", "Up", "Down", "BSpace", "DC"});
  session.type("12");
  ASSERT_TRUE(waitForView(session, expectedView({}, "12")));
  const std::vector<std::vector<std::string>> batches = {
      {"Right", "End"},
      {"Escape", "F5", "F12", "PPage", "NPage", "IC", "F3", "F10"},
      // Alt chords; not Alt-[ or Alt-O, which begin escape sequences and so
      // take the key right after them when it follows within milliseconds
      {"M-x", "M-5", "M-Enter"},
      {"C-g", "C-l", "C-t", "C-w", "C-y", "C-r", "C-x", "C-n", "C-p", "Tab"},
      {"S-Left", "C-Right", "M-Up", "S-F5", "C-Home", "S-DC"},
  };
  for (const auto& keys : batches) {
    SCOPED_TRACE(keys.front());
    session.pressKeys(keys);
    // A key that is known to do something, sent after the batch, shows that
    // the batch has been read.
    session.type("0");
    ASSERT_TRUE(waitForView(session, expectedView({}, "120")));
    session.pressKeys({"BSpace"});
    ASSERT_TRUE(waitForView(session, expectedView({}, "12")));
  }
  // Control characters as bytes: C0 ones the line has no use for (not those
  // the terminal itself acts on: Ctrl-C, -Z, -\\, -S, -Q, -V), and C1 ones as
  // UTF-8 characters.
  session.sendBytes(std::string("\x00\x0b\x0e\x0f\x10\x14\x18\x19\x1d\x1e\x1f", 11) +
                    "\xc2\x85\xc2\x9b\xc2\x9f" + "0");
  ASSERT_TRUE(waitForView(session, expectedView({}, "120")));
  session.pressKeys({"BSpace", "Enter"});
  session.typeLine("16");
  session.typeLine("20");
  ASSERT_TRUE(waitForView(session, expectedView({"12", "16", "20"})));
}

struct UnusableTerm {
  const char* name;
  std::optional<std::string> term;
};

// Without a terminal description to drive, the dialogue runs as plain lines:
// the transcript a pipe would get, with the answers echoed by the terminal.
TEST(TerminalFallback, RunsAsPlainLinesWithoutAUsableTerm) {
  const UnusableTerm terms[] = {
      {"no TERM", std::nullopt},
      {"empty TERM", ""},
      {"TERM=dumb", "dumb"},
      {"unknown TERM", "no-such-terminal"},
  };
  const std::vector<std::pair<std::string, std::string>> exchanges = {
      {"  Side AB (feet, inches) =", "3"},
      {"  Side AC (feet, inches) =", "4"},
      {"  Side BC (feet, inches) =", "5"},
      {"  Side AB (feet, inches) =", "x"},
  };
  for (const UnusableTerm& unusable : terms) {
    SCOPED_TRACE(unusable.name);
    TmuxSession::Options options;
    options.term = unusable.term;
    TmuxSession session({SOLVANCE_EXECUTABLE}, options);
    for (const auto& exchange : exchanges) {
      // Typed only once asked: the terminal would echo an answer typed ahead
      // before the prompt it belongs to.
      ASSERT_TRUE(session.waitUntil([&] {
        return lastShownRow(session.screen()) == exchange.first;
      })) << session.screen();
      session.typeLine(exchange.second);
    }
    EXPECT_EQ(session.waitForExit(), 0);
    EXPECT_EQ(withoutTrailingLineBreaks(session.screen()),
              withoutTrailingLineBreaks(goldenTranscript("three_sides")));
    EXPECT_EQ(session.terminalModesAfter(), session.terminalModesBefore());
    EXPECT_EQ(session.title(), session.titleBefore());
  }
}

// Input from a pipe, output to a terminal: still plain lines, and the terminal
// is left alone.
TEST(TerminalFallback, LeavesTheTerminalAloneWhenOnlyItsOutputIsOne) {
  TmuxSession session(
      {"sh", "-c", std::string("printf '3\\n4\\n5\\nx\\n' | ") + SOLVANCE_EXECUTABLE});
  EXPECT_EQ(session.waitForExit(), 0);
  EXPECT_EQ(withoutTrailingLineBreaks(session.screen()),
            withoutTrailingLineBreaks(goldenTranscript("three_sides")));
  EXPECT_EQ(session.title(), session.titleBefore());
  EXPECT_EQ(session.paneFormat("#{alternate_on}#{keypad_cursor_flag}"), "00");
  EXPECT_EQ(session.terminalModesAfter(), session.terminalModesBefore());
}

struct Locale {
  const char* name;
  std::map<std::string, std::string> set;
  std::vector<std::string> unset;
};

TEST(TerminalLocale, ShowsTheDegreeMarkWithoutAUtf8Locale) {
  const Locale locales[] = {
      {"LC_ALL=C, LANG unset", {{"LC_ALL", "C"}}, {"LANG"}},
      {"LANG=C", {{"LANG", "C"}}, {}},
      {"LANG=POSIX, LC_CTYPE=C", {{"LANG", "POSIX"}, {"LC_CTYPE", "C"}}, {}},
  };
  for (const Locale& locale : locales) {
    SCOPED_TRACE(locale.name);
    TmuxSession::Options options;
    options.environment = locale.set;
    options.unset.insert(options.unset.end(), locale.unset.begin(), locale.unset.end());
    TmuxSession session({SOLVANCE_EXECUTABLE}, options);
    ASSERT_TRUE(waitUntilReady(session));
    session.typeLine("3");
    session.typeLine("4");
    session.typeLine("5");
    ASSERT_TRUE(waitForView(session, expectedView({"3", "4", "5"})));
    EXPECT_EQ(session.row(8),
              " Angle ABC =    53\xC2\xBA,   7.81'     53.1301       0.9272952 radians");
  }
}

}  // namespace
}  // namespace solvance::e2e
