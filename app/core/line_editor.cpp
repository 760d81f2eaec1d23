/*
 * Edits one line of limited width as decoded keys arrive, and recalls earlier lines in its place.
 * Throughout, the cursor stays between 0 and the text's length, and the text never outgrows the
 * width. The editor only reads the history it refers to; enterLine adds the submitted line to it
 * and echoes that line on the grid.
 */
#include "app/core/line_editor.h"

namespace solvance {

// The index starts one past the last entry, which stands for the line being typed. Adding to the
// history while the editor is in use would make that index point at a real entry.
LineEditor::LineEditor(std::size_t width, const std::vector<std::string>& history)
    : width_(width), history_(history), historyIndex_(history.size()) {}

EditOutcome LineEditor::apply(const KeyPress& key) {
  switch (key.action) {
    case EditAction::insert: insert(key.cell); break;
    case EditAction::enter: return EditOutcome::submitted;
    case EditAction::backspace:
      if (cursor_ > 0) {
        text_.erase(--cursor_, 1);
      }
      break;
    case EditAction::deleteOrEndOfInput:
      if (text_.empty()) {
        return EditOutcome::endOfInput;
      }
      [[fallthrough]];
    case EditAction::deleteForward:
      if (cursor_ < text_.size()) {
        text_.erase(cursor_, 1);
      }
      break;
    case EditAction::left: cursor_ -= cursor_ > 0 ? 1 : 0; break;
    case EditAction::right: cursor_ += cursor_ < text_.size() ? 1 : 0; break;
    case EditAction::home: cursor_ = 0; break;
    case EditAction::end: cursor_ = text_.size(); break;
    case EditAction::older:
      if (historyIndex_ > 0) {
        recall(historyIndex_ - 1);
      }
      break;
    case EditAction::newer:
      if (historyIndex_ < history_.size()) {
        recall(historyIndex_ + 1);
      }
      break;
    case EditAction::killToStart:
      text_.erase(0, cursor_);
      cursor_ = 0;
      break;
    // At the end of the line the cursor equals the size, which erase accepts and removes nothing.
    case EditAction::killToEnd: text_.erase(cursor_); break;
    case EditAction::none:
    case EditAction::showAbout:
    case EditAction::toggleStatusLine:
    case EditAction::toggleDetails:
    case EditAction::toggleDrawing:
    case EditAction::zoomIn:
    case EditAction::zoomOut:
    case EditAction::resetZoom:
    case EditAction::inchHalves:
    case EditAction::inchQuarters:
    case EditAction::inchEighths:
    case EditAction::inchSixteenths:
    case EditAction::inchThirtySeconds:
    case EditAction::inchSixtyFourths: break;
  }
  return EditOutcome::editing;
}

void LineEditor::insert(char cell) {
  if (text_.size() < width_) {
    text_.insert(cursor_++, 1, cell);
  }
}

void LineEditor::recall(std::size_t index) {
  // The draft is saved only on leaving the typed line. With two entries, the first Up goes from
  // index 2 to 1 and saves it; the next goes to 0 and leaves it alone. Changes made to a recalled
  // line are lost on the next move.
  if (historyIndex_ == history_.size()) {
    draft_ = text_;
  }
  historyIndex_ = index;
  text_ = index == history_.size() ? draft_ : history_[index];
  // An earlier line may come from a wider field than this one.
  if (text_.size() > width_) {
    text_.resize(width_);
  }
  cursor_ = text_.size();
}

void rememberLine(std::vector<std::string>& history, std::string_view line) {
  if (!line.empty() && (history.empty() || history.back() != line)) {
    history.emplace_back(line);
  }
}

std::size_t fieldWidthAt(const TextGrid& grid) {
  // The + 1 counts the cursor's own column: from column 10 to a right edge of 80 there are 71
  // cells.
  return static_cast<std::size_t>(grid.region().right - grid.cursor().column + 1);
}

void enterLine(TextGrid& grid, std::vector<std::string>& history, std::string_view line) {
  rememberLine(history, line);
  grid.writeLine(line);
}

}  // namespace solvance
