#include "app/web/web_window.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "app/web/browser_input.h"
#include "app/window/line_editor.h"
#include "app/window/program_end.h"
#include "app/window/view_layout.h"
#include "app/window/windows1252.h"

namespace solvance {

WebWindow::WebWindow(WebPage& page) : page_(page) {}

void WebWindow::configure(const WindowSettings& settings) {
  grid_.configure(settings);
  settings_ = settings;
  statusLineShown_ = settings.statusLineShown;
  page_.configure(settings);
}

void WebWindow::clearScreen() { grid_.clearScreen(); }

void WebWindow::setTextRegion(TextRegion region) { grid_.setTextRegion(region); }

void WebWindow::setTextPosition(TextPosition position) { grid_.setTextPosition(position); }

TextPosition WebWindow::getTextPosition() const { return grid_.getTextPosition(); }

void WebWindow::writeText(std::string_view text) { grid_.writeText(text); }

void WebWindow::writeLine(std::string_view text) { grid_.writeLine(text); }

std::string WebWindow::readLine() {
  LineEditor editor(fieldWidthAt(grid_), history_);
  const Field field{grid_.cursor(), &editor};
  field_ = &field;
  struct FieldGuard {
    const Field*& field;
    ~FieldGuard() { field = nullptr; }
  } guard{field_};

  for (;;) {
    const KeyPress key = nextKey();
    if (key.action == EditAction::showAbout) {
      showAbout();
    } else if (key.action == EditAction::toggleStatusLine) {
      statusLineShown_ = !statusLineShown_;
    } else {
      const EditOutcome outcome = editor.apply(key);
      if (outcome == EditOutcome::endOfInput) {
        throw ProgramEnd{0};
      }
      if (outcome == EditOutcome::submitted) {
        break;
      }
    }
  }
  field_ = nullptr;
  enterLine(grid_, history_, editor.text());
  return editor.text();
}

void WebWindow::endProgram() { throw ProgramEnd{0}; }

PageFrame WebWindow::frame() const {
  PageFrame frame;
  const int cursorRow = field_ != nullptr ? field_->at.row : grid_.cursor().row;
  const ViewLayout view = layoutView(shownRowCount, TextGrid::columnCount, false, cursorRow);
  for (int shown = 0; shown < view.gridRowsShown; ++shown) {
    const int gridRow = view.gridRowAt(shown);
    std::string cells(grid_.row(gridRow));
    if (field_ != nullptr && field_->at.row == gridRow) {
      const std::string& typed = field_->editor->text();
      cells.replace(static_cast<std::size_t>(field_->at.column - 1), typed.size(), typed);
    }
    frame.rows.push_back(cellsToUtf8(cells));
  }
  if (field_ != nullptr && settings_.cursorVisible && !aboutShown_) {
    frame.cursorRow = view.terminalRowOf(field_->at.row);
    const int column = field_->at.column - 1 + static_cast<int>(field_->editor->cursor());
    frame.cursorColumn = std::min(column, TextGrid::columnCount - 1);
  }
  frame.statusLineShown = statusLineShown_;
  frame.statusLine = cellsToUtf8(field_ != nullptr ? settings_.statusWhileAwaitingInput
                                                   : settings_.statusWhileRunning);
  frame.aboutShown = aboutShown_;
  return frame;
}

KeyPress WebWindow::nextKey() {
  while (pendingKeys_.empty()) {
    const PageEvent event = nextEvent();
    if (event.kind == PageEvent::Kind::key) {
      pendingKeys_.push_back(keyForBrowserKey(event.content));
    } else {
      const std::vector<KeyPress> keys = keyPressesForTypedText(event.content);
      pendingKeys_.insert(pendingKeys_.end(), keys.begin(), keys.end());
    }
  }
  const KeyPress key = pendingKeys_.front();
  pendingKeys_.pop_front();
  return key;
}

PageEvent WebWindow::nextEvent() {
  for (;;) {
    if (std::optional<PageEvent> event = page_.takeEvent()) {
      return std::move(*event);
    }
    page_.show(frame());
    page_.waitForEvent();
  }
}

void WebWindow::showAbout() {
  aboutShown_ = true;
  struct AboutGuard {
    bool& shown;
    ~AboutGuard() { shown = false; }
  } guard{aboutShown_};
  static_cast<void>(nextEvent());
}

}  // namespace solvance
