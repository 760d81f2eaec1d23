// Typing a line in a real terminal: editing keys, earlier lines, the About
// box and the status line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/coloured_screen.h"
#include "tests/e2e/expected_view.h"
#include "tests/e2e/tmux_session.h"

namespace solvance::e2e {
namespace {

// One step of typing: keys pressed, then text typed, and the line and cursor
// (cells before it) that should result.
struct EditStep {
  std::vector<std::string> keys;
  std::string text;
  std::string line;
  int cursor;
};

// Runs `steps` at the prompt that follows `answered`, each checked on screen.
void runSteps(TmuxSession& session, const std::vector<std::string>& answered,
              const std::vector<EditStep>& steps) {
  for (const EditStep& step : steps) {
    SCOPED_TRACE((step.keys.empty() ? "" : step.keys.front() + " ") + "\"" + step.text +
                 "\" -> \"" + step.line + "\"");
    if (!step.keys.empty()) {
      session.pressKeys(step.keys);
    }
    session.type(step.text);
    GridView view = expectedView(answered, step.line);
    view.cursor.second += step.cursor - static_cast<int>(step.line.size());
    ASSERT_TRUE(waitForView(session, view));
  }
}

TEST(TerminalLineEditing, EditsTheLineWhereTheCursorStands) {
  TmuxSession session({SOLVANCE_EXECUTABLE});
  ASSERT_TRUE(waitUntilReady(session));
  runSteps(session, {},
           {
               {{}, "45", "45", 2},
               {{"Left"}, "", "45", 1},
               {{}, ".", "4.5", 2},  // typed in, not over
               {{"Home"}, "", "4.5", 0},
               {{}, "3", "34.5", 1},
               {{"DC"}, "", "3.5", 1},
               {{"End"}, "", "3.5", 3},
               {{"BSpace", "BSpace"}, "", "3", 1},
               {{"C-a"}, "9", "93", 1},
               {{"C-k"}, "", "9", 1},
               {{"C-b"}, "", "9", 0},
               {{"C-f"}, "", "9", 1},
               {{"C-u"}, "", "", 0},
               {{}, "53", "53", 2},
               {{"C-e", "C-h"}, "", "5", 1},
               {{"C-a", "C-d"}, "3", "3", 1},  // Ctrl-D deletes on a line with text
           });
  session.pressKeys({"Enter"});
  ASSERT_TRUE(waitForView(session, expectedView({"3"})));
}

TEST(TerminalLineEditing, BringsBackEarlierLines) {
  TmuxSession session({SOLVANCE_EXECUTABLE});
  ASSERT_TRUE(waitUntilReady(session));
  session.typeLine("3");
  runSteps(session, {"3"},
           {
               {{"Up"}, "", "3", 1},
               {{"BSpace"}, "4", "4", 1},
           });
  session.pressKeys({"Enter"});
  runSteps(session, {"3", "4"},
           {
               {{}, "7", "7", 1},
               {{"Up"}, "", "4", 1},
               {{"Up"}, "", "3", 1},
               {{"Up"}, "", "3", 1},  // the oldest stays
               {{"Down"}, "", "4", 1},
               {{"Down"}, "", "7", 1},  // the line being typed comes back
               {{"BSpace"}, "5", "5", 1},
           });
  session.pressKeys({"Enter"});
  ASSERT_TRUE(waitForView(session, expectedView({"3", "4", "5"})));
}

TEST(TerminalLineEditing, StopsTypingAtTheRightEdge) {
  TmuxSession session({SOLVANCE_EXECUTABLE});
  ASSERT_TRUE(waitUntilReady(session));
  // From column 28 to the grid's last column: 53 cells.
  const std::string full(53, '1');
  session.type(full + "2345678");
  GridView typed = expectedView({}, full);
  typed.cursor = {21, 80};  // the terminal has no column beyond the last
  ASSERT_TRUE(waitForView(session, typed));
  session.pressKeys({"Enter"});  // far too many digits
  ASSERT_TRUE(waitForView(session, expectedView({full})));
  session.typeLine("3");
  ASSERT_TRUE(waitForView(session, expectedView({full, "3"})));
}

// Characters are cells of the window's code page; what it cannot hold shows
// as one '?' cell, and a broken UTF-8 byte costs one cell, not the keys after it.
TEST(TerminalLineEditing, TypesCharactersAsCellsOfTheCodePage) {
  TmuxSession session({SOLVANCE_EXECUTABLE});
  ASSERT_TRUE(waitUntilReady(session));
  session.type("\xC2\xBA");  // º, which the code page holds
  ASSERT_TRUE(waitForView(session, expectedView({}, "\xBA")));
  session.type("\xE6\xBC\xA2");  // a character it does not hold
  ASSERT_TRUE(waitForView(session, expectedView({}, "\xBA?")));
  session.sendBytes("\xBA");  // a Latin-1 byte, no UTF-8
  session.type("12");
  ASSERT_TRUE(waitForView(session, expectedView({}, "\xBA??12")));
  session.pressKeys({"Enter"});  // refused: no number
  ASSERT_TRUE(waitForView(session, expectedView({"\xBA??12"})));
  EXPECT_EQ(session.row(2), " Re-enter or enter X to exit.");
  session.typeLine("12");
  ASSERT_TRUE(waitForView(session, expectedView({"\xBA??12", "12"})));
}

TEST(TerminalAboutBox, ShowsTheAboutTextUntilAKeyThatGoesNoFurther) {
  TmuxSession session({SOLVANCE_EXECUTABLE});
  ASSERT_TRUE(waitUntilReady(session));
  session.type("12");
  const GridView typing = expectedView({}, "12");
  ASSERT_TRUE(waitForView(session, typing));
  for (const char* key : {"7", "Enter", "BSpace", "F1", "Up", "Escape"}) {
    SCOPED_TRACE(key);
    session.pressKeys({"F1"});
    ASSERT_TRUE(session.waitForText("SOLVANCE V1.4")) << session.screen();
    EXPECT_NE(session.screen().find("Press any key to return."), std::string::npos);
    EXPECT_FALSE(session.cursorVisible());
    session.pressKeys({key});
    ASSERT_TRUE(waitForView(session, typing));
    EXPECT_TRUE(session.cursorVisible());
  }
  // An Escape alone is only known as such after a pause; the next key must
  // not be taken for the rest of its sequence.
  session.waitUntilQuiet();
  session.pressKeys({"Enter"});
  ASSERT_TRUE(waitForView(session, expectedView({"12"})));
}

TEST(TerminalStatusLine, ShowsTheCaptionBelowTheGridWhileALineIsTyped) {
  TmuxSession session({SOLVANCE_EXECUTABLE});
  ASSERT_TRUE(waitUntilReady(session));
  session.type("12");
  const GridView typing = expectedView({}, "12");
  ASSERT_TRUE(waitForView(session, typing));

  session.pressKeys({"F2"});
  // The grid's rows above it, the status line on the last row.
  const std::string withStatusLine = expectedView({}, "12", 29).screen + caption + "\n";
  ASSERT_TRUE(session.waitUntil([&] { return session.screen() == withStatusLine; }))
      << session.screen();
  EXPECT_EQ(session.cursor(), typing.cursor);
  const auto rows = colouredCells(session.screenWithAttributes());
  ASSERT_EQ(rows.size(), 30U);
  ASSERT_FALSE(rows[29].empty());
  EXPECT_TRUE(rows[29][1].reverse);  // set apart from the grid

  session.pressKeys({"F2"});
  ASSERT_TRUE(waitForView(session, typing));
  session.pressKeys({"Enter"});
  ASSERT_TRUE(waitForView(session, expectedView({"12"})));
}

}  // namespace
}  // namespace solvance::e2e
