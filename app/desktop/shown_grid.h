#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "app/window/text_grid.h"

namespace solvance {

/// The line being typed, shown over the grid from where readLine began until
/// Enter writes it into the grid.
struct TypingField {
  TextPosition at;         ///< its first cell, in grid rows and columns
  std::string text;        ///< the cells typed so far
  std::size_t cursor = 0;  ///< cells in front of the text cursor

  /// The cell the text cursor stands on, in grid rows and columns, kept inside the grid.
  TextPosition cursorCell() const;
};

/// All 50 grid rows as the window shows them, 80 cells each: the grid, with
/// the line being typed drawn over its row when there is one.
std::vector<std::string> shownGridRows(const TextGrid& grid, const TypingField* field);

}  // namespace solvance
