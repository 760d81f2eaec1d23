#pragma once

#include <string>
#include <vector>

#include "app/window/text_grid.h"

namespace solvance {

/// What the last finished pass of the dialogue left in the window (its
/// report, both triangles with the "OR" line between them, or its message),
/// kept as cells the moment the pass finishes, so that nothing the window
/// shows later (the next pass, a refused line's notice) can change it. The
/// window prints it on the terminal's own screen when the program ends, where
/// it stays in the scrollback.
class LastResult {
 public:
  /// Keeps the grid's rows from the first to the last that shows anything,
  /// each without its trailing blanks, in place of what was kept before. The
  /// grid must hold the pass's result alone, as it does when the pass finishes.
  void keep(const TextGrid& grid);

  /// The rows kept, each ended by a line end: UTF-8 text, or ASCII with '?'
  /// for every other character when `utf8` is false; never a control
  /// character. Empty before anything was kept.
  std::string text(bool utf8) const;

 private:
  std::vector<std::string> rows_;
};

}  // namespace solvance
