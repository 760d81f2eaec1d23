/*
 * Checks the screen that composeScreen makes of the dialogue's grid on terminals of different
 * sizes. Each test builds a grid with passGrid and describes the window in a ScreenState, which
 * pictureOf turns into the WindowPicture to compose; the tests of the details change that picture
 * directly. The result is read back as UTF-8 text through rowText and rowsText, and as runs of
 * styles through styles. The grid has 50 rows of 80 columns counted from 1, while screen rows and
 * columns count from 0, so grid row 21 is screen row 20 when no row above it is hidden.
 */
#include "app/core/terminal_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/core/user_texts.h"
#include "app/dialogue/dialogue.h"
#include "app/drawing/triangle_drawing.h"
#include "app/window/windows1252.h"
#include "solver/three_sides.h"

namespace solvance {
namespace {

constexpr std::string_view heading = " Triangle ABC has sides AB, AC, BC and angles ACB, ABC, BAC.";
constexpr std::string_view prompts[] = {
    "  Side AB (feet, inches) = ",        "  Side AC (feet, inches) = ",
    "  Side BC (feet, inches) = ",        "  Angle ACB (degrees , minutes) = ",
    "  Angle ABC (degrees , minutes) = ", "  Angle BAC (degrees , minutes) = ",
};

WindowSettings windowSettings() {
  WindowSettings settings;
  settings.statusWhileRunning = " Working";
  settings.statusWhileAwaitingInput = " Enter argument values";
  settings.aboutText = "SOLVANCE V1.4";
  return settings;
}

// A grid as the dialogue leaves it: a message on row 1, a report line with a
// degree mark on row 4, and a pass from row 19 on, its last prompt awaiting
// an answer.
TextGrid passGrid(int promptCount, const WindowSettings& settings = windowSettings()) {
  TextGrid grid;
  grid.configure(settings);
  grid.writeLine("  No triangle possible for these values!");
  grid.setTextPosition({4, 1});
  // The grid holds one byte for each cell: \xBA fills a single column here and comes out on the
  // terminal as the two UTF-8 bytes C2 BA.
  grid.writeLine(" ACB =    30\xBA,   0.00'");
  grid.setTextPosition({19, 1});
  grid.writeLine("");
  grid.writeLine(heading);
  // promptCount must be 1 to 6, since the last prompt is read at index promptCount - 1 of six. Row
  // 19 is blank and row 20 holds the heading, so prompt n stands on grid row 20 + n: the first on
  // 21, the sixth on 26.
  for (int i = 0; i + 1 < promptCount; ++i) {
    grid.writeLine(prompts[i]);
  }
  // Written without a line end, so the grid's cursor stays right behind the prompt, where typing()
  // then starts its field.
  grid.writeText(prompts[promptCount - 1]);
  return grid;
}

// The line being typed at the grid's cursor.
TypingField typing(const TextGrid& grid, std::string text, std::size_t cursor) {
  // The cursor is an index into the text: 0 stands before the first character, the text's length
  // behind the last.
  return {grid.cursor(), std::move(text), cursor};
}

// What the interactive window shows besides the grid's own cells.
struct ScreenState {
  TerminalSize terminal;
  // Empty while the dialogue works; that hides the cursor and selects the other status text.
  std::optional<TypingField> field;
  bool statusLineShown = false;
  bool aboutShown = false;
  // How many rows the view is moved up from where it follows the line being typed; 0 follows that
  // line.
  int viewOffset = 0;
  TerminalDrawing picture;
  std::vector<std::string> keyHelp = aboutKeyHelp(FrontEnd::terminal);
};

// `picture` with an outcome of these triangles, whose report stands at
// `report`, and these lines of details.
void showOutcome(WindowPicture& picture, const std::vector<ElementValues>& triangles,
                 TextRegion report, std::vector<std::string> details) {
  picture.outcome.number = 1;
  picture.outcome.triangles = triangles;
  picture.outcome.report = report;
  picture.outcome.detailsLines = std::move(details);
}

// Lines " Line 1" to " Line `count`".
std::vector<std::string> numberedLines(int count) {
  std::vector<std::string> lines;
  for (int line = 1; line <= count; ++line) {
    lines.push_back(" Line " + std::to_string(line));
  }
  return lines;
}

// The picture the interactive window hands the terminal in that state.
WindowPicture pictureOf(const TextGrid& grid, const ScreenState& state) {
  // The grid's cells and the typed line come in through pictureOfGrid, and the rest is copied from
  // the state. A state whose picture has no triangles, as onTerminal leaves it, gives a screen
  // without a drawing.
  WindowPicture picture = pictureOfGrid(grid, state.field);
  picture.statusLineShown = state.statusLineShown;
  picture.aboutShown = state.aboutShown;
  picture.aboutText = grid.settings().aboutText;
  picture.keyHelp = state.keyHelp;
  picture.viewOffset = state.viewOffset;
  showOutcome(picture, state.picture.triangles, state.picture.report, {});
  return picture;
}

TerminalScreen composeScreen(const TextGrid& grid, const ScreenState& state) {
  // The dot form is not part of the WindowPicture, so it is handed over beside it, as the
  // terminal's size is.
  return composeScreen(pictureOf(grid, state), state.terminal, state.picture.form);
}

// What the window shows on a terminal of `size`, with or without a line being typed.
ScreenState onTerminal(TerminalSize size, std::optional<TypingField> field = std::nullopt) {
  ScreenState state;
  state.terminal = size;
  state.field = std::move(field);
  return state;
}

std::string repeated(std::string_view text, int count) {
  std::string result;
  for (int i = 0; i < count; ++i) {
    result += text;
  }
  return result;
}

// A terminal row as UTF-8 text, without its trailing blanks.
std::string rowText(const TerminalScreen& screen, int row) {
  std::string text;
  for (const ScreenCell& cell : screen.row(row)) {
    appendUtf8(text, cell.character);
  }
  // On a row of blanks alone find_last_not_of gives npos, and npos + 1 wraps to 0, so the result
  // is the empty string.
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

// Rows `first` to `last`, each followed by a line end.
std::string rowsText(const TerminalScreen& screen, int first, int last) {
  std::string text;
  for (int row = first; row <= last; ++row) {
    text += rowText(screen, row) + "\n";
  }
  return text;
}

// A row's styles as runs, "80w 20p": plain, window, reversed.
std::string styles(const TerminalScreen& screen, int row) {
  std::string runs;
  const std::vector<ScreenCell>& cells = screen.row(row);
  for (std::size_t i = 0; i < cells.size();) {
    std::size_t end = i;
    // The cell at i always matches itself, so end moves on by at least one and the outer loop,
    // which has no step of its own, comes to its end.
    while (end < cells.size() && cells[end].style == cells[i].style) {
      ++end;
    }
    const char letter = cells[i].style == CellStyle::plain    ? 'p'
                        : cells[i].style == CellStyle::window ? 'w'
                                                              : 'r';
    if (!runs.empty()) {
      runs += ' ';
    }
    runs += std::to_string(end - i);
    runs += letter;
    i = end;
  }
  return runs;
}

// 3, 4 and 5 feet, solved.
ElementValues rightTriangle() {
  SolverState state;
  state.elements[sideAB] = 3;
  state.elements[sideAC] = 4;
  state.elements[sideBC] = 5;
  solveFromSides(state);
  return state.elements;
}

// Takes a grid row counted from 1 and trims it just as rowText does, so that the two can be
// compared directly.
std::string gridRowText(const TextGrid& grid, int row) {
  const std::string text = cellsToUtf8(grid.row(row));
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

TEST(ComposeScreen, ShowsTheGridAsItIsOnATallTerminal) {
  const TextGrid grid = passGrid(1);
  const TerminalScreen screen = composeScreen(grid, onTerminal({60, 100}));
  ASSERT_EQ(screen.size(), (TerminalSize{60, 100}));
  for (int row = 1; row <= TextGrid::rowCount; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(rowText(screen, row - 1), gridRowText(grid, row));
    EXPECT_EQ(styles(screen, row - 1), "80w 20p");
  }
  EXPECT_EQ(rowText(screen, 3), " ACB =    30\xC2\xBA,   0.00'");
  for (int row = TextGrid::rowCount; row < 60; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(styles(screen, row), "100p");
    EXPECT_EQ(rowText(screen, row), "");
  }
  // While the dialogue works the cursor is hidden where the grid's stands.
  EXPECT_EQ(screen.cursor(), (ScreenCursor{20, 27, false}));
}

TEST(ComposeScreen, FollowsTheLineBeingTypedOnAShortTerminal) {
  const TextGrid grid = passGrid(6);
  const TerminalScreen screen = composeScreen(grid, onTerminal({10, 80}, typing(grid, "3", 1)));
  // The messages pinned to the top, then the rows up to the line being typed.
  EXPECT_EQ(rowsText(screen, 0, 9), R"(  No triangle possible for these values!


 Triangle ABC has sides AB, AC, BC and angles ACB, ABC, BAC.
  Side AB (feet, inches) =
  Side AC (feet, inches) =
  Side BC (feet, inches) =
  Angle ACB (degrees , minutes) =
  Angle ABC (degrees , minutes) =
  Angle BAC (degrees , minutes) = 3
)");
  // The prompt fills columns 0 to 33 and the typed 3 stands in column 34, which puts the cursor in
  // column 35.
  EXPECT_EQ(screen.cursor(), (ScreenCursor{9, 35, true}));
}

TEST(PagedViewOffset, MovesAPageOfTheFollowingRowsAtATimeAsFarAsTheTop) {
  const TextGrid grid = passGrid(6);  // the line typed on grid row 26
  struct PageCase {
    const char* name;
    TerminalSize terminal;
    int offset;
    int pages;
    int expected;
  };
  // Positive pages move up, negative ones down, and 0 only brings the offset into range. On ten
  // rows offset 0 shows grid rows 19 to 26 below the pinned two, 8 shows rows 11 to 18, and 16
  // shows rows 3 to 10. Those join on to the pinned rows, so 16 is the top: 26 less the ten rows
  // in view.
  const PageCase cases[] = {
      // ten rows: rows 1 and 2 pinned, eight that follow the line being typed
      {"a page up", {10, 80}, 0, 1, 8},
      {"up to the top", {10, 80}, 8, 1, 16},
      {"no further than the top", {10, 80}, 16, 1, 16},
      {"a page down", {10, 80}, 16, -1, 8},
      {"no further down than the line", {10, 80}, 8, -2, 0},
      {"an offset beyond the top, as after a resize, is cut back", {10, 80}, 40, 0, 16},
      // too few rows to pin the messages: a page is every row
      {"five rows", {5, 80}, 0, 1, 5},
      {"a terminal showing the line's row with the rest stays put", {30, 80}, 0, 1, 0},
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenState state = onTerminal(c.terminal, typing(grid, "", 0));
    state.viewOffset = c.offset;
    EXPECT_EQ(
        pagedViewOffset(layoutView(c.terminal.rows, c.terminal.columns, false, grid.cursor().row),
                        c.offset, c.pages),
        c.expected);
  }
}

TEST(ComposeScreen, ShowsTheRowsAboveWhenTheViewIsMovedUp) {
  const TextGrid grid = passGrid(6);
  ScreenState state = onTerminal({10, 80}, typing(grid, "3", 1));
  state.viewOffset = 4;
  TerminalScreen screen = composeScreen(grid, state);
  // The messages stay pinned; below them, grid rows 15 to 22.
  EXPECT_EQ(rowsText(screen, 0, 9), std::string("  No triangle possible for these values!\n") +
                                        std::string(6, '\n') + std::string(heading) + "\n" +
                                        "  Side AB (feet, inches) =\n  Side AC (feet, inches) =\n");
  // The line being typed is out of view, and so is the cursor.
  EXPECT_FALSE(screen.cursor().visible);

  // Sixteen rows up, grid rows 3 to 10 come right below the pinned rows 1 and 2, so the ten screen
  // rows show the start of the grid without a gap.
  state.viewOffset = 16;
  screen = composeScreen(grid, state);
  for (int row = 1; row <= 10; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(rowText(screen, row - 1), gridRowText(grid, row));
  }
  // Asked to go beyond the top, the view stops there.
  state.viewOffset = 99;
  EXPECT_EQ(rowsText(composeScreen(grid, state), 0, 9), rowsText(screen, 0, 9));

  // Back at 0 the same state gives the typed line and its visible cursor again: the last row, one
  // column past the 3.
  state.viewOffset = 0;
  EXPECT_EQ(composeScreen(grid, state).cursor(), (ScreenCursor{9, 35, true}));
}

TEST(ComposeScreen, DrawsTheTypedLineOverItsRow) {
  struct FieldCase {
    const char* name;
    std::string text;
    std::size_t cursor;
    bool cursorVisible;
    std::string row;
    ScreenCursor expected;
  };
  // The prompt takes 27 of the grid's 80 columns, so 53 characters fill the row exactly. A cursor
  // behind them would stand in column 80, one past the last.
  const std::string full(53, 'x');
  const FieldCase cases[] = {
      {"cursor at the end", "12,5", 4, true, "  Side AB (feet, inches) = 12,5", {20, 31, true}},
      {"cursor inside", "12,5", 1, true, "  Side AB (feet, inches) = 12,5", {20, 28, true}},
      {"no cursor in the settings",
       "12,5",
       4,
       false,
       "  Side AB (feet, inches) = 12,5",
       {20, 31, false}},
      // the last column holds a cell, so the cursor stays on it
      {"field full to the right edge",
       full,
       53,
       true,
       "  Side AB (feet, inches) = " + full,
       {20, 79, true}},
      {"nothing typed yet", "", 0, true, "  Side AB (feet, inches) =", {20, 27, true}},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The cursor setting has to be in place before the grid is built: passGrid hands the settings
    // to configure, and composeScreen gets them only by way of the grid.
    WindowSettings settings = windowSettings();
    settings.cursorVisible = c.cursorVisible;
    const TextGrid grid = passGrid(1, settings);
    const TerminalScreen screen =
        composeScreen(grid, onTerminal({30, 80}, typing(grid, c.text, c.cursor)));
    EXPECT_EQ(rowText(screen, 20), c.row);
    EXPECT_EQ(styles(screen, 20), "80w");
    EXPECT_EQ(screen.cursor(), c.expected);
  }
  // Whatever it holds, the line never reaches past the grid's columns.
  const TextGrid grid = passGrid(1);
  const TerminalScreen wide =
      composeScreen(grid, onTerminal({30, 100}, typing(grid, std::string(60, 'x'), 60)));
  // Of the 60 characters typed, the 53 that fit before column 80 are shown. The terminal has 20
  // more columns, but they stay plain and empty.
  EXPECT_EQ(rowText(wide, 20), "  Side AB (feet, inches) = " + full);
  EXPECT_EQ(styles(wide, 20), "80w 20p");
}

TEST(ComposeScreen, PutsTheStatusLineRightBelowTheGridRows) {
  struct StatusCase {
    const char* name;
    TerminalSize terminal;
    bool typing;
    int statusRow;
    std::string text;
    std::string statusStyles;
    std::string gridStyles;  // of the row above it
  };
  // The status line follows the grid's last row where the terminal is tall enough, which is screen
  // row 50, and otherwise takes the terminal's last row. It is reversed over the grid's 80 columns
  // only, so a terminal of 100 keeps 20 plain ones beside it.
  const StatusCase cases[] = {
      {"taller than the grid, working", {60, 80}, false, 50, " Working", "80r", "80w"},
      {"wider than the grid, awaiting input",
       {30, 100},
       true,
       29,
       " Enter argument values",
       "80r 20p",
       "80w 20p"},
      {"short, awaiting input", {10, 80}, true, 9, " Enter argument values", "80r", "80w"},
  };
  for (const StatusCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TextGrid grid = passGrid(1);
    ScreenState state = onTerminal(c.terminal);
    // Whether a field is present decides the text: with one the status line asks for input,
    // without one it says that the program is working.
    if (c.typing) {
      state.field = typing(grid, "", 0);
    }
    state.statusLineShown = true;
    const TerminalScreen screen = composeScreen(grid, state);
    EXPECT_EQ(rowText(screen, c.statusRow), c.text);
    EXPECT_EQ(styles(screen, c.statusRow), c.statusStyles);
    EXPECT_EQ(styles(screen, c.statusRow - 1), c.gridStyles);
  }
  // A one-row terminal has room for the line being typed alone.
  const TextGrid grid = passGrid(1);
  ScreenState state = onTerminal({1, 80}, typing(grid, "7", 1));
  state.statusLineShown = true;
  EXPECT_EQ(rowText(composeScreen(grid, state), 0), "  Side AB (feet, inches) = 7");
}

TEST(ComposeScreen, CentresTheAboutBoxOverTheGridsColumns) {
  const TextGrid grid = passGrid(1);
  ScreenState state = onTerminal({30, 120}, typing(grid, "12", 2));
  const TerminalScreen underneath = composeScreen(grid, state);
  state.aboutShown = true;
  const TerminalScreen screen = composeScreen(grid, state);

  // The box is 65 columns wide with its frame and 17 rows high. Centred in the grid's 80 columns
  // it leaves 15, split 7 and 8, and in the 30 rows it leaves 13, split 6 above and 7 below. The
  // terminal's 120 columns play no part in this, or the box would start further right. The text at
  // the left edge is the grid showing beside the frame.
  EXPECT_EQ(rowsText(screen, 6, 22),
            R"(       ┌───────────────────────────────────────────────────────────────┐
       │                                                               │
       │  SOLVANCE V1.4                                                │
       │                                                               │
       │  Type a value after each prompt and press Enter;              │
       │  Enter alone leaves it unknown, X ends the program.           │
       │  Ctrl-D on an empty line also ends the program.               │
       │  Left, Right, Home, End, Backspace and Delete edit the line;  │
       │  Up and Down bring back lines typed before.                   │
       │  F2 shows or hides the status line.                           │
       │  PgUp and PgDn move the view over a short terminal;           │
       │  Ctrl-L draws the screen again.                               │
       │  F4 shows or hides the details of the triangle.               │
 Triang│                                                               │
  Side │  Press any key to return.                                     │
       │                                                               │
       └───────────────────────────────────────────────────────────────┘
)");
  for (int row = 6; row <= 22; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(styles(screen, row), "7w 65r 8w 40p");
  }
  // Rows outside the box must equal those composed without it, so the box changes nothing above or
  // below itself.
  EXPECT_EQ(rowsText(screen, 0, 5), rowsText(underneath, 0, 5));
  EXPECT_EQ(rowsText(screen, 23, 29), rowsText(underneath, 23, 29));
  // Hidden while the box is up, after its last line.
  EXPECT_EQ(screen.cursor(), (ScreenCursor{20, 34, false}));
}

TEST(ComposeScreen, CutsTheAboutBoxToAShortTerminal) {
  const TextGrid grid = passGrid(1);
  ScreenState state = onTerminal({10, 80}, typing(grid, "", 0));
  state.aboutShown = true;
  TerminalScreen screen = composeScreen(grid, state);
  // The whole frame over the rows in view, and inside it the lines that fit.
  EXPECT_EQ(rowText(screen, 0), "  No tr┌" + repeated("─", 63) + "┐");
  // The frame takes two of the ten rows and leaves eight, so the ninth screen row holds the eighth
  // line of the box, counting its blank ones. The closing line about pressing a key is cut off,
  // and the hidden cursor goes behind the last line still shown: 10 columns to the text plus its
  // 42 characters give 52.
  EXPECT_EQ(rowText(screen, 8),
            " Triang│  Up and Down bring back lines typed before.                   │");
  EXPECT_EQ(rowText(screen, 9), "  Side └" + repeated("─", 63) + "┘");
  EXPECT_EQ(screen.cursor(), (ScreenCursor{8, 52, false}));

  // Two rows leave no room for a frame around anything.
  state.terminal = {2, 80};
  // With aboutShown still set, the result has to match the plain screen, cursor included.
  screen = composeScreen(grid, state);
  state.aboutShown = false;
  const TerminalScreen without = composeScreen(grid, state);
  EXPECT_EQ(rowsText(screen, 0, 1), rowsText(without, 0, 1));
  EXPECT_EQ(screen.cursor(), without.cursor());
}

TEST(ComposeScreen, ShowsTheDetailsThatFitInTheirBoxFromWhereItWasMoved) {
  const TextGrid grid = passGrid(1);
  WindowPicture picture = pictureOf(grid, onTerminal({12, 80}, typing(grid, "", 0)));
  picture.detailsShown = true;
  // Asks for the box over the grid. The test of the details beside the grid leaves this unset.
  picture.detailsInBox = true;
  showOutcome(picture, {}, {}, numberedLines(9));
  struct Case {
    int top;
    std::string firstLine;
    std::string lastLine;
    std::string keys;
  };
  // Twelve rows hold six of the nine lines; a top past the end shows the last six.
  const Case cases[] = {
      {0, " Line 1", " Line 6",
       "Lines 1-6 of 9: Up, Down, PgUp, PgDn for more; any other key returns."},
      {2, " Line 3", " Line 8",
       "Lines 3-8 of 9: Up, Down, PgUp, PgDn for more; any other key returns."},
      {7, " Line 4", " Line 9",
       "Lines 4-9 of 9: Up, Down, PgUp, PgDn for more; any other key returns."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.top);
    picture.detailsBoxTop = c.top;
    const TerminalScreen screen = composeScreen(picture, {12, 80}, DotForm::ascii);
    const auto inside = [&](int row) {
      std::string text = rowText(screen, row);
      // Cuts away the grid's text left of the frame. The frame character takes several bytes in
      // UTF-8, so the whole of its size is skipped; rfind then finds the right side of the frame.
      text = text.substr(text.find("│") + std::string("│").size());
      text = text.substr(0, text.rfind("│"));
      return text.substr(0, text.find_last_not_of(' ') + 1);
    };
    // Screen row 0 is the frame and row 1 a blank line, so the six lines stand on rows 2 to 7,
    // followed by a blank row and the line about the keys. The lines begin with a blank of their
    // own, which comes after the box's two.
    EXPECT_EQ(inside(2), "  " + c.firstLine);
    EXPECT_EQ(inside(7), "  " + c.lastLine);
    EXPECT_EQ(inside(8), "");
    EXPECT_EQ(inside(9), "  " + c.keys);
  }
  // All that fit keep the word of old.
  showOutcome(picture, {}, {}, numberedLines(6));
  // Six lines need no moving, so the closing line names no range. The box's top is still 7 here,
  // left by the last case.
  EXPECT_NE(rowsText(composeScreen(picture, {12, 80}, DotForm::ascii), 0, 11)
                .find("Press any key to return."),
            std::string::npos);
}

TEST(ComposeScreen, SaysHowManyDetailsLinesATerminalTooShortLeavesOutBesideTheGrid) {
  const TextGrid grid = passGrid(1);
  WindowPicture picture = pictureOf(grid, onTerminal({10, 140}, typing(grid, "", 0)));
  picture.detailsShown = true;
  showOutcome(picture, {}, {}, numberedLines(14));
  const TerminalScreen screen = composeScreen(picture, {10, 140}, DotForm::ascii);
  // Ten rows take nine lines and a last row that counts the rest, 14 - 9 = 5. substr counts bytes,
  // and 80 is the first column past the grid only because these two rows show the heading and the
  // prompt, both plain ASCII; a row with the degree mark would be off by one.
  EXPECT_EQ(rowText(screen, 8).substr(80), "  Line 9");
  EXPECT_EQ(rowText(screen, 9).substr(80), " (5 more lines: F4 shows them all)");
}

TEST(ComposeScreen, DrawsThePictureBesideTheReportAndLeavesTheGridAlone) {
  const TextGrid grid = passGrid(1);
  ScreenState state = onTerminal({30, 120}, typing(grid, "7", 1));
  const TerminalScreen without = composeScreen(grid, state);
  state.picture = {{rightTriangle()}, DotForm::ascii, reportRegion};
  const TerminalScreen screen = composeScreen(grid, state);

  // The size is worked out by hand: 120 columns less the grid's 80 and a blank on either side
  // leave 38, and the report's grid rows 4 to 20 make 17.
  const std::vector<std::string> drawn =
      drawTriangles(state.picture.triangles, 38, 17, DotForm::ascii).value();
  for (int row = 0; row < 30; ++row) {
    SCOPED_TRACE(row);
    const std::vector<ScreenCell>& cells = screen.row(row);
    // The grid's columns are the same cell for cell, with or without a picture.
    EXPECT_TRUE(std::equal(cells.begin(), cells.begin() + 80, without.row(row).begin()));
    // Screen rows 3 to 19 are the report's grid rows 4 to 20. Beside them columns 80 and 119 stay
    // plain, and the drawing fills columns 81 to 118 in the window's style.
    const bool beside = row >= 3 && row <= 19;
    EXPECT_EQ(styles(screen, row), beside ? "80w 1p 38w 1p" : "80w 40p");
    if (beside) {
      std::string picture;
      for (int column = 81; column < 119; ++column) {
        // Narrowing to char loses nothing because the drawing is in ASCII. In braille a cell would
        // not fit into one char, and this comparison would fail.
        picture += static_cast<char>(cells[static_cast<std::size_t>(column)].character);
      }
      EXPECT_EQ(picture, drawn[static_cast<std::size_t>(row - 3)]);
    }
  }
  EXPECT_EQ(screen.cursor(), without.cursor());

  // A terminal one column narrower has no room for it.
  state.terminal = {30, 99};
  // The triangles stay in the state, so only the missing column can keep the drawing away; the
  // text must equal that of a screen that never had any.
  state.picture.form = DotForm::braille;
  EXPECT_EQ(rowsText(composeScreen(grid, state), 0, 29),
            rowsText(composeScreen(grid, onTerminal({30, 99}, state.field)), 0, 29));
}

TEST(ComposeScreen, ShowsTheNoticeAloneOnANarrowTerminal) {
  const TextGrid grid = passGrid(1);
  ScreenState state = onTerminal({10, 40}, typing(grid, "3", 1));
  state.statusLineShown = true;
  state.aboutShown = true;
  const TerminalScreen screen = composeScreen(grid, state);
  // Below the grid's 80 columns the notice replaces everything, even with the status line and the
  // about box switched on. It names the terminal's own width and is broken between words to fit
  // it: the second line has 39 characters, and the next word would pass 40.
  EXPECT_EQ(rowsText(screen, 0, 9),
            "This terminal is 40 columns wide;\n"
            "Solvance needs 80. Widen it to carry on\n"
            "where you left off, or press Ctrl-D to\n"
            "leave.\n" +
                std::string(6, '\n'));
  for (int row = 0; row < 10; ++row) {
    SCOPED_TRACE(row);
    // Plain to the edge in every row: no cell of the grid's window style or of the reversed status
    // line and box is left.
    EXPECT_EQ(styles(screen, row), "40p");
  }
  // Hidden behind the six characters of the notice's last line, although a line is being typed.
  EXPECT_EQ(screen.cursor(), (ScreenCursor{3, 6, false}));
  // Too few rows for the whole notice: its first lines.
  EXPECT_EQ(rowsText(composeScreen(grid, onTerminal({2, 40})), 0, 1),
            "This terminal is 40 columns wide;\nSolvance needs 80. Widen it to carry on\n");
}

}  // namespace
}  // namespace solvance
