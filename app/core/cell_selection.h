#pragma once

#include <string>
#include <vector>

#include "app/window/text_window.h"

namespace solvance {

/// Cells selected with the mouse, in reading order from one cell to another,
/// as a terminal selects: the first row from the first cell on, the rows
/// between whole, the last row up to the last cell. Positions are grid rows
/// and columns.
class CellSelection {
 public:
  /// No cell selected.
  CellSelection() = default;
  /// The cells from `anchor` (where the drag began) to `end`, in either order.
  CellSelection(TextPosition anchor, TextPosition end);

  bool empty() const { return empty_; }
  /// True when the cell at `row`, `column` is selected.
  bool contains(int row, int column) const;
  /// The earlier and the later of the two cells.
  TextPosition first() const { return first_; }
  TextPosition last() const { return last_; }

 private:
  bool empty_ = true;
  TextPosition first_;
  TextPosition last_;
};

/// The selected cells of `rows` (grid rows, 80 cells each) as UTF-8: each
/// row's part without trailing blanks, the rows joined by line ends.
std::string selectedText(const std::vector<std::string>& rows, const CellSelection& selection);

/// The whole window's text in UTF-8: rows 1 to the last one that is not
/// blank, each without trailing blanks, joined by line ends. Empty for a
/// blank window.
std::string wholeWindowText(const std::vector<std::string>& rows);

}  // namespace solvance
