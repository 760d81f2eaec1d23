/*
 * Works out what the program's terminal window should show and holds a live tmux session against
 * it. The expected text comes from running the same dialogue on an in-memory grid, the expected
 * picture from drawing the last outcome directly. Both are put in the form of a screen capture, so
 * plain string comparison decides. The checks poll the session until it agrees and otherwise
 * report what the terminal showed.
 */
#include "tests/e2e/expected_view.h"

#include <optional>

#include "app/dialogue/session.h"
#include "app/drawing/triangle_drawing.h"
#include "app/window/text_grid.h"
#include "app/window/windows1252.h"
#include "tests/support/last_outcome.h"

namespace solvance::e2e {

namespace {

// The report's rows, and the columns left blank beside the picture.
constexpr int pictureTop = 4;
// The picture fills rows 4 to 20, since 4 + 17 - 1 = 20.
constexpr int pictureRows = 17;
constexpr int pictureLeft = 82;

// For a text that is empty or all blanks, find_last_not_of gives npos, and npos + 1 wraps to 0, so
// the whole text is erased.
std::string withoutTrailingBlanks(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace

GridView expectedView(const std::vector<std::string>& lines, const std::string& typing, int rows) {
  // The in-memory window ends the program when its script runs out: right
  // where the terminal window waits for the next line.
  TextGrid grid(lines);
  runSession(grid);
  const TextPosition at = grid.cursor();
  GridView view;
  for (int row = 1; row <= rows; ++row) {
    std::string cells(grid.row(row));
    if (row == at.row) {
      // Overwrites cells instead of inserting, so what stands right of the typing keeps its
      // column. This has to happen before the conversion to UTF-8: here one char is one cell, and
      // column - 1 is a valid index.
      cells.replace(static_cast<std::size_t>(at.column - 1), typing.size(), typing);
    }
    cells.erase(cells.find_last_not_of(' ') + 1);
    view.screen += cellsToUtf8(cells) + "\n";
  }
  // Counts the typing in full, even blanks at its end that the trimming above may have cut from
  // the row.
  view.cursor = {at.row, at.column + static_cast<int>(typing.size())};
  return view;
}

// The view is asked for `last` rows only, so its end is already right; the loop then skips first -
// 1 line breaks. For rows 3 to 5 it takes five rows and drops two.
std::string gridRows(const std::vector<std::string>& lines, int first, int last) {
  const std::string screen = expectedView(lines, "", last).screen;
  std::size_t start = 0;
  for (int row = 1; row < first; ++row) {
    start = screen.find('\n', start) + 1;
  }
  return screen.substr(start);
}

testing::AssertionResult waitForView(const TmuxSession& session, const GridView& view) {
  if (session.waitUntil(
          [&] { return session.screen() == view.screen && session.cursor() == view.cursor; })) {
    return testing::AssertionSuccess();
  }
  const auto [row, column] = session.cursor();
  return testing::AssertionFailure() << "the terminal showed\n"
                                     << session.screen() << "with the cursor at row " << row
                                     << ", column " << column << "; expected\n"
                                     << view.screen << "with the cursor at row "
                                     << view.cursor.first << ", column " << view.cursor.second;
}

std::string expectedBesideGrid(const std::vector<std::string>& lines, int columns, DotForm form,
                               int rows) {
  const std::optional<ShownOutcome> outcome = lastOutcomeOf(lines);
  std::vector<std::string> picture;
  if (outcome && !outcome->triangles.empty()) {
    // The width leaves the last column free: at 120 columns it is 38, which covers columns 82 to
    // 119.
    picture = drawTriangles(outcome->triangles, columns - pictureLeft, pictureRows, form).value();
  }
  std::string screen;
  for (int row = 1; row <= rows; ++row) {
    const int pictureRow = row - pictureTop;
    if (pictureRow >= 0 && pictureRow < static_cast<int>(picture.size())) {
      // The blank in front stands for column 81, so the picture starts in column 82. A picture row
      // without dots shrinks to an empty one.
      screen += withoutTrailingBlanks(" " + picture[static_cast<std::size_t>(pictureRow)]);
    }
    screen += "\n";
  }
  return screen;
}

// Counts characters, not bytes, and takes each to be one column wide.
std::string screenColumns(const std::string& screen, int first, int last) {
  std::string columns;
  std::size_t start = 0;
  while (start < screen.size()) {
    std::size_t end = screen.find('\n', start);
    // A last row without a line break still counts as a row.
    end = end == std::string::npos ? screen.size() : end;
    std::string row;
    int column = 0;
    for (std::size_t i = start; i < end; ++i) {
      // A character's first byte starts a new column; the rest follow it.
      const bool continuation = (static_cast<unsigned char>(screen[i]) & 0xC0) == 0x80;
      // Continuation bytes keep the column of their first byte, so a character is copied or
      // dropped whole: U+2866 is the bytes E2 A1 A6 but one column.
      column += continuation ? 0 : 1;
      if (column >= first && column <= last) {
        row += screen[i];
      }
    }
    columns += withoutTrailingBlanks(row) + "\n";
    start = end + 1;
  }
  return columns;
}

testing::AssertionResult waitForView(const TmuxSession& session, const GridView& view,
                                     const std::string& besideGrid, int columns) {
  std::string screen;
  if (session.waitUntil([&] {
        // One capture serves both comparisons, so the grid and the picture are judged at the same
        // moment, and the failure message shows the screen last compared.
        screen = session.screen();
        return screenColumns(screen, 1, 80) == view.screen &&
               screenColumns(screen, 81, columns) == besideGrid && session.cursor() == view.cursor;
      })) {
    return testing::AssertionSuccess();
  }
  const auto [row, column] = session.cursor();
  return testing::AssertionFailure()
         << "the terminal showed\n"
         << screen << "with the cursor at row " << row << ", column " << column
         << "; expected the grid's columns\n"
         << view.screen << "with the cursor at row " << view.cursor.first << ", column "
         << view.cursor.second << ", and beside them\n"
         << besideGrid;
}

testing::AssertionResult waitUntilReady(const TmuxSession& session) {
  if (!session.waitForText("  Side AB (feet, inches) =")) {
    return testing::AssertionFailure() << "no first prompt; the terminal showed\n"
                                       << session.screen();
  }
  if (!session.waitUntil([&] { return session.title() == caption; })) {
    return testing::AssertionFailure() << "the title stayed \"" << session.title() << "\"";
  }
  return testing::AssertionSuccess();
}

testing::AssertionResult endsRestoringTheTerminal(const TmuxSession& session, int status,
                                                  const std::string& shownAfter) {
  const std::optional<int> ended = session.waitForExit();
  if (!ended) {
    // Returns at once, as the checks below make sense only after the program has ended; their own
    // failures are gathered and reported together.
    return testing::AssertionFailure() << "the program did not end; the terminal showed\n"
                                       << session.screen();
  }
  testing::AssertionResult result = testing::AssertionSuccess();
  // The first failure turns the result from success to failure; later ones only add their line to
  // it.
  const auto fail = [&result](const std::string& what) {
    if (result) {
      result = testing::AssertionFailure();
    }
    result << what << "\n";
  };
  if (*ended != status) {
    fail("exit status " + std::to_string(*ended) + ", expected " + std::to_string(status));
  }
  if (session.terminalModesAfter() != session.terminalModesBefore()) {
    fail("terminal modes " + session.terminalModesAfter() + ", before " +
         session.terminalModesBefore());
  }
  // The title and the screen come back as the pane's output is read: wait for them.
  const std::string& titleBefore = session.titleBefore();
  if (!session.waitUntil([&] { return session.title() == titleBefore; })) {
    fail("title \"" + session.title() + "\", before \"" + titleBefore + "\"");
  }
  if (!session.waitUntil([&] { return session.paneFormat("#{alternate_on}") == "0"; })) {
    fail("still on the alternate screen");
  }
  // The screen from before was empty.
  const auto withoutTrailingBreaks = [](std::string text) {
    text.erase(text.find_last_not_of('\n') + 1);
    return text;
  };
  // Blank rows at the bottom of a capture are bare line breaks, so the number of breaks at the end
  // is ignored on both sides.
  if (!session.waitUntil([&] {
        return withoutTrailingBreaks(session.screen()) == withoutTrailingBreaks(shownAfter);
      })) {
    fail("the screen from before is not back with\n" + shownAfter + "on it, but\n" +
         session.screen());
  }
  if (!session.cursorVisible()) {
    fail("the cursor is hidden");
  }
  // Both flags are asked for in one format and print side by side, so "00" means that both are
  // off.
  if (session.paneFormat("#{keypad_cursor_flag}#{keypad_flag}") != "00") {
    fail("the keypad is left in application mode");
  }
  return result;
}

}  // namespace solvance::e2e
