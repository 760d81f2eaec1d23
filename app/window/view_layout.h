#pragma once

namespace solvance {

/// Which grid rows a terminal of a given size shows, and where.
///
/// Grid column c is always terminal column c. A terminal tall enough to show
/// the cursor's row shows grid row r on terminal row r. A shorter one follows
/// the cursor: the cursor's row is the bottom terminal row showing the grid,
/// and, when there is room, grid rows 1 and 2 stay pinned to the top, since the
/// dialogue's messages and the notice for a rejected line stand there.
struct ViewLayout {
  /// The terminal is narrower than the grid: it shows a notice instead.
  bool tooNarrow = false;
  /// How many terminal rows, from the top, show grid rows.
  int gridRowsShown = 0;
  /// How many of those show grid rows 1, 2, ... as they are.
  int pinnedRows = 0;
  /// Below the pinned rows, terminal row t (from 0) shows grid row t + 1 + shift.
  int shift = 0;
  /// The terminal row (from 0) of the status line, or -1 when it is not shown.
  int statusRow = -1;

  /// The grid row (from 1) shown on terminal row `terminalRow` (from 0), or 0.
  int gridRowAt(int terminalRow) const;
  /// The terminal row (from 0) showing grid row `gridRow` (from 1), or -1.
  int terminalRowOf(int gridRow) const;

  bool operator==(const ViewLayout&) const = default;
};

/// The layout for a terminal of `rows` by `columns` with the cursor on grid
/// row `cursorRow`. The status line, when shown, takes the terminal row right
/// below the grid rows; a one-row terminal has no room for it.
ViewLayout layoutView(int rows, int columns, bool statusLineShown, int cursorRow);

}  // namespace solvance
