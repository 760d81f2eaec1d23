#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/keys.h"
#include "app/window/text_grid.h"

namespace solvance {

/// What a key did to the line.
enum class EditOutcome {
  editing,     ///< the line is still being typed
  submitted,   ///< Enter: text() is the finished line
  endOfInput,  ///< Ctrl-D on an empty line: the user has nothing more to type
};

/// One line being typed into a field of fixed width: a buffer of Windows-1252
/// cells, a cursor between them and the lines typed earlier in this run. The
/// field does not scroll or wrap: typing stops when it is full.
class LineEditor {
 public:
  /// An empty line in a field `width` cells wide; Up and Down walk `history`
  /// (oldest first), which must outlive the editor.
  LineEditor(std::size_t width, const std::vector<std::string>& history);

  /// Applies one decoded key. Actions that concern the window rather than the
  /// line (the About box, the status line) change nothing here.
  EditOutcome apply(const KeyPress& key);

  /// The cells typed so far.
  const std::string& text() const { return text_; }
  /// The cursor, as the number of cells in front of it (0 to text().size()).
  std::size_t cursor() const { return cursor_; }

 private:
  void insert(char cell);
  void recall(std::size_t index);

  std::size_t width_;
  const std::vector<std::string>& history_;
  std::size_t historyIndex_;  ///< history_.size() while on the line being typed
  std::string draft_;         ///< the line being typed, kept while an older one is shown
  std::string text_;
  std::size_t cursor_ = 0;
};

/// Adds a finished line to the history, skipping empty lines and a line equal
/// to the one just before it.
void rememberLine(std::vector<std::string>& history, std::string_view line);

/// The width of a field typed at the grid's cursor: it ends at the text
/// region's right edge, so the line never wraps.
std::size_t fieldWidthAt(const TextGrid& grid);

/// Takes in a submitted line: remembers it and leaves the grid as its own
/// readLine would, the line echoed at the cursor and ended.
void enterLine(TextGrid& grid, std::vector<std::string>& history, std::string_view line);

}  // namespace solvance
