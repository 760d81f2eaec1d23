/*
 * Holds the texts shown to users against fixed wording and against each other: the notice for a
 * narrow terminal, the keys of each front end, the exit statuses and the closing lines of the
 * About box. Manual pages and README are read from the source tree, so rewording one of them alone
 * can fail a test here. The search runs one way, from the program's keys and the listed cases to
 * the documents; a key that only a document names goes unnoticed.
 */
#include "app/core/user_texts.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "app/command_line.h"
#include "tests/support/golden_files.h"

namespace solvance {
namespace {

TEST(NarrowTerminalNotice, BreaksAtBlanksWithinTheWidth) {
  // A line takes words while they fit: the first has 33 characters, and " Solvance" would make 42.
  // At 79 columns the first line is exactly 79 long, so the full width may be used.
  EXPECT_EQ(narrowTerminalNotice(40),
            (std::vector<std::string>{"This terminal is 40 columns wide;",
                                      "Solvance needs 80. Widen it to carry on",
                                      "where you left off, or press Ctrl-D to", "leave."}));
  EXPECT_EQ(narrowTerminalNotice(79),
            (std::vector<std::string>{"This terminal is 79 columns wide; Solvance needs 80. Widen "
                                      "it to carry on where",
                                      "you left off, or press Ctrl-D to leave."}));
  // At 1 and 5 columns words such as "terminal", with 8 letters, cannot fit whole, yet no line may
  // run over or come out empty.
  for (const int columns : {1, 5, 8, 12}) {
    SCOPED_TRACE(columns);
    for (const std::string& line : narrowTerminalNotice(columns)) {
      EXPECT_LE(line.size(), static_cast<std::size_t>(columns));
      EXPECT_FALSE(line.empty());
    }
  }
}

// A manual page's text with roff's escaped hyphens made plain.
std::string manualPage(std::string_view name) {
  // Two levels above the golden sessions is the folder that holds both man/ and README.md.
  std::string text = readFile(goldenSessions().parent_path().parent_path() / "man" / name);
  // Erasing the backslash leaves `at` on the hyphen, so the next search goes on from there:
  // "Ctrl\-D" becomes "Ctrl-D".
  for (std::size_t at = text.find("\\-"); at != std::string::npos; at = text.find("\\-", at)) {
    text.erase(at, 1);
  }
  return text;
}

TEST(KeysNamed, AreNamedByTheHelpAndTheManualPageOfTheirProgram) {
  struct Case {
    FrontEnd frontEnd;
    Program program;
    const char* manual;
  };
  // Keys are looked up by front end and help by program, two separate enumerations, so each case
  // has to pair them correctly.
  for (const Case& c : {Case{FrontEnd::terminal, Program::terminal, "solvance.1"},
                        Case{FrontEnd::desktop, Program::desktopWindow, "solvance-window.1"}}) {
    SCOPED_TRACE(c.manual);
    const std::string help = usageText(c.program);
    const std::string manual = manualPage(c.manual);
    for (const std::string_view key : keysNamed(c.frontEnd)) {
      SCOPED_TRACE(key);
      EXPECT_NE(help.find(key), std::string::npos) << "--help";
      EXPECT_NE(manual.find(key), std::string::npos) << "manual page";
    }
  }
}

// `text` with every run of blanks and line ends made one blank, as a reader
// sees it however its lines are wrapped.
std::string flattened(std::string_view text) {
  std::string flat;
  for (const char c : text) {
    const bool blank = c == ' ' || c == '\n';
    // A blank is kept only after something that is not one, so leading blanks vanish and a run at
    // the end leaves one: " a \n  b\n" becomes "a b ".
    if (!blank || (!flat.empty() && flat.back() != ' ')) {
      flat.push_back(blank ? ' ' : c);
    }
  }
  return flat;
}

// The statuses the built program ends with (tests/faults/ checks them) are
// the ones its help, its manual page and the README name.
TEST(ExitStatuses, AreNamedByTheHelpTheManualPageAndTheReadme) {
  const std::string help = flattened(usageText(Program::terminal));
  const std::string manual = flattened(manualPage("solvance.1"));
  const std::string readme =
      flattened(readFile(goldenSessions().parent_path().parent_path() / "README.md"));
  const std::size_t statuses = manual.find(".SH EXIT STATUS");
  ASSERT_NE(statuses, std::string::npos);
  // The search for the next heading starts one character on, or it would find this one again. If
  // no section follows, find returns npos, the length is larger than what is left, and substr
  // stops at the end of the text.
  const std::string listed = manual.substr(statuses, manual.find(".SH", statuses + 1) - statuses);
  struct Named {
    std::string_view what;
    std::string_view help;
    std::string_view manual;
    std::string_view readme;
  };
  // Each row gives one outcome in the wording of each document. The phrases may run over a line
  // break there, which is why all three texts are flattened first.
  const Named cases[] = {
      {"output that cannot be written", "1 when the output", "could not be written",
       "1 when output"},
      {"standard input that cannot be read", "standard input cannot be read",
       "input could not be read", "standard input failed"},
      {"memory run out", "memory runs out", "memory ran out", "memory ran out"},
      {"a refused transcript", "is refused", "was refused", "a refused transcript"},
      {"standard input a directory or closed", "that is a directory or closed", "is a directory,",
       "that is a directory or closed"},
      {"a signal", "128 plus the signal number", ".B 128+n", "128 plus the signal's number"},
      {"a reader gone", "141 when standard output's reader", "141", "141"},
  };
  for (const Named& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NE(help.find(c.help), std::string::npos) << "--help";
    EXPECT_NE(listed.find(c.manual), std::string::npos) << "the manual page's EXIT STATUS";
    EXPECT_NE(readme.find(c.readme), std::string::npos) << "README.md";
  }
}

TEST(AboutKeyHelp, NamesOnlyTheKeysEachFrontEndHas) {
  // Compares whole key names, unlike the substring searches above, so "F3" is not found inside a
  // longer name.
  const auto names = [](FrontEnd frontEnd, std::string_view key) {
    const std::vector<std::string_view> keys = keysNamed(frontEnd);
    return std::find(keys.begin(), keys.end(), key) != keys.end();
  };
  EXPECT_TRUE(names(FrontEnd::terminal, "PgUp"));
  EXPECT_TRUE(names(FrontEnd::terminal, "Ctrl-L"));
  EXPECT_FALSE(names(FrontEnd::terminal, "F3"));
  EXPECT_TRUE(names(FrontEnd::desktop, "F3"));
  EXPECT_FALSE(names(FrontEnd::desktop, "PgUp"));
  EXPECT_FALSE(names(FrontEnd::web, "PgUp"));
  // The details view is in every interactive window, the Windows ones included.
  for (const FrontEnd frontEnd : {FrontEnd::terminal, FrontEnd::desktop, FrontEnd::web}) {
    EXPECT_TRUE(names(frontEnd, "F4")) << static_cast<int>(frontEnd);
  }
  // Every line fits the terminal's About box beside its frame.
  for (const FrontEnd frontEnd : {FrontEnd::terminal, FrontEnd::desktop, FrontEnd::web}) {
    for (const std::string& line : aboutKeyHelp(frontEnd)) {
      // size() counts bytes, which equals columns only while these lines are plain ASCII.
      EXPECT_LE(line.size(), 74u) << line;
    }
  }
  EXPECT_EQ(aboutKeyHelp(FrontEnd::terminal).back(), "Press any key to return.");
  EXPECT_EQ(aboutKeyHelp(FrontEnd::desktop).back(), "Ctrl++, Ctrl+- and Ctrl+0 zoom.");
  // The Win32 window's box, drawn over the grid, goes with any key or a click.
  std::vector<std::string> win32 = aboutKeyHelp(FrontEnd::win32Window);
  EXPECT_EQ(win32.back(), "Press any key, or click, to return.");
  // Without its last two lines, the Win32 text must be the desktop's line for line, so a key line
  // added to one has to be added to the other.
  win32.resize(win32.size() - 2);
  EXPECT_EQ(win32, aboutKeyHelp(FrontEnd::desktop));
}

}  // namespace
}  // namespace solvance
