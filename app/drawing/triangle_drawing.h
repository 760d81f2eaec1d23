#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/drawing/dot_canvas.h"
#include "solver/solver_state.h"

namespace solvance {

/// The solved triangles (one, or the two of an ambiguous case in the order
/// they were printed) drawn on `columns` by `rows` cells in `form`: the rows
/// of a DotCanvas, top to bottom, each exactly `columns` characters of UTF-8.
/// A cell row above and below and the longest label's width of cells left and
/// right are kept for the labels. Gives nothing when that leaves less room
/// than layoutTriangles needs: in braille fewer than 6 columns (8 for a
/// pair) or 3 rows, in ASCII fewer than 10 columns (12 for a pair) or 6 rows.
std::optional<std::vector<std::string>> drawTriangles(std::span<const ElementValues> triangles,
                                                      int columns, int rows, DotForm form);

}  // namespace solvance
