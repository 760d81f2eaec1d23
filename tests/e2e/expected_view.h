#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/drawing/dot_canvas.h"
#include "tests/e2e/tmux_session.h"

namespace solvance::e2e {

/// The caption, which the program makes the terminal's title.
inline constexpr const char* caption =
    " Enter argument values (hit Enter if unknown, enter X to exit)";

/// What a terminal showing the whole grid shows, taken from the in-memory
/// window: the grid's top rows as UTF-8, each without trailing blanks and
/// ended by a line break (the form capture-pane gives), and the cursor.
struct GridView {
  std::string screen;
  std::pair<int, int> cursor;  ///< row and column, counted from 1
};

/// The view once the dialogue has taken `lines` and waits for the next one,
/// with `typing` standing in the field; `rows` rows from the top.
GridView expectedView(const std::vector<std::string>& lines, const std::string& typing = "",
                      int rows = 30);

/// Waits until the session shows `view` (screen and cursor) and says how the
/// screen differed when it never did.
testing::AssertionResult waitForView(const TmuxSession& session, const GridView& view);

/// What a terminal `columns` wide shows right of the grid once the dialogue
/// has taken `lines`: from column 81 on, `rows` rows in the form capture-pane
/// gives. The triangles the last report showed are drawn in `form` on rows 4
/// to 20, from column 82 to the last but one; the rest is blank, and all of
/// it is when a message stands where the report stood.
std::string expectedBesideGrid(const std::vector<std::string>& lines, int columns, DotForm form,
                               int rows = 30);

/// Columns `first` to `last` (counted from 1) of a captured screen, each row
/// without trailing blanks and ended by a line break.
std::string screenColumns(const std::string& screen, int first, int last);

/// Waits until the grid's columns show `view` (screen and cursor) and those
/// right of them show `besideGrid`, on a terminal `columns` wide; says how
/// the screen differed when it never did.
testing::AssertionResult waitForView(const TmuxSession& session, const GridView& view,
                                     const std::string& besideGrid, int columns);

/// Waits until the program has taken the terminal over and waits for the
/// first value: the first prompt is shown, with the caption as title. The
/// title is sent last at start, so bracketed paste is on by then too.
testing::AssertionResult waitUntilReady(const TmuxSession& session);

/// Waits for the program to end and checks that it gave the terminal back:
/// exit status `status`, the terminal modes, title, cursor, screen and
/// keypad as they were before it started.
testing::AssertionResult endsRestoringTheTerminal(const TmuxSession& session, int status);

}  // namespace solvance::e2e
