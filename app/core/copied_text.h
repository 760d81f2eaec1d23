#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "app/core/cell_selection.h"
#include "app/core/window_picture.h"

namespace solvance {

// What a desktop window copies, the same on every platform: the grid's
// selection or its whole text, or the details panel's selection or all of it.

/// The details' lines as their panel's text shows them: UTF-8, joined by line
/// ends ('\n'); empty without details.
std::string detailsText(std::span<const std::string> lines);

/// A selection in the details panel's text as its text control reports it:
/// from offset `from` up to `to` (not included), counting one unit for each
/// cell and `lineBreak` units for each line end (1 for "\n", 2 for "\r\n").
struct TextRange {
  std::size_t from = 0;
  std::size_t to = 0;
  std::size_t lineBreak = 1;
};

/// What Edit > Copy takes from `picture`, in UTF-8 with '\n' line ends: with
/// `details` (the details panel has the keyboard's focus), the details' text
/// that it selects, or all of it with nothing selected; otherwise the grid's
/// cells in `grid`, or with none selected the whole window's text.
std::string copiedText(const WindowPicture& picture, const CellSelection& grid,
                       const std::optional<TextRange>& details);

/// Whether a selection made in the grid of `before` still stands in `after`:
/// it does while the grid beneath it is the same, and only the line being
/// typed changes; it goes when anything else does (a line entered, a report).
bool selectionOutlives(const WindowPicture& before, const WindowPicture& after);

}  // namespace solvance
