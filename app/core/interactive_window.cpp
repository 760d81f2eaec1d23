#include "app/core/interactive_window.h"

#include <algorithm>
#include <utility>

#include "app/core/line_wrap.h"
#include "app/window/program_end.h"
#include "app/window/windows1252.h"

namespace solvance {
namespace {

bool resizesTheWindow(EditAction action) {
  return action == EditAction::toggleDrawing || action == EditAction::zoomIn ||
         action == EditAction::zoomOut || action == EditAction::resetZoom;
}

}  // namespace

InteractiveWindow::InteractiveWindow(std::unique_ptr<WindowBackend> backend,
                                     std::vector<std::string> keyHelp, WorkingAdder addWorking,
                                     Speaker speaker)
    : backend_(std::move(backend)),
      keyHelp_(std::move(keyHelp)),
      addWorking_(addWorking),
      speaker_(speaker) {
  backend_->handInputTo(*this);
}

InteractiveWindow::~InteractiveWindow() = default;

void InteractiveWindow::configure(const WindowSettings& settings) {
  grid_.configure(settings);
  statusLineShown_ = settings.statusLineShown;
  backend_->configure(settings);
  backend_->show(picture());
}

void InteractiveWindow::clearScreen() { grid_.clearScreen(); }

void InteractiveWindow::setTextRegion(TextRegion region) { grid_.setTextRegion(region); }

void InteractiveWindow::setTextPosition(TextPosition position) { grid_.setTextPosition(position); }

TextPosition InteractiveWindow::getTextPosition() const { return grid_.getTextPosition(); }

void InteractiveWindow::writeText(std::string_view text) { grid_.writeText(text); }

void InteractiveWindow::writeLine(std::string_view text) { grid_.writeLine(text); }

std::string InteractiveWindow::readLine() {
  if (endRequested_) {
    endByUser();
  }
  editor_.emplace(fieldWidthAt(grid_), history_);
  fieldAt_ = grid_.cursor();
  outcome_ = EditOutcome::editing;
  struct FieldGuard {
    std::optional<LineEditor>& editor;
    ~FieldGuard() { editor.reset(); }
  } guard{editor_};

  takeTypeAhead();
  while (outcome_ == EditOutcome::editing && !endRequested_) {
    showPicture();
    take(backend_->waitForInput());
  }
  if (endRequested_ || outcome_ == EditOutcome::endOfInput) {
    endByUser();
  }
  std::string line = editor_->text();
  editor_.reset();
  enterLine(grid_, history_, line);
  // The dialogue works again; a window that says so (a status bar) learns it now.
  backend_->show(picture());
  return line;
}

TranscriptOutput* InteractiveWindow::sessionRecord() { return backend_->sessionRecord(); }

void InteractiveWindow::takeInput(const WindowInput& input) {
  take(input);
  if (editor_) {
    backend_->show(picture());
  }
}

void InteractiveWindow::take(const WindowInput& input) {
  actOn(input);
  // One at a time: a range insert into a deque is several kilobytes of the web page.
  for (const KeyPress& press : input.presses) {
    typeAhead_.push_back(press);
  }
  takeTypeAhead();
}

// Applies the keys typed ahead to the line being read, up to the one that
// ends it; the rest wait for the lines to come.
void InteractiveWindow::takeTypeAhead() {
  if (!editor_ || taking_) {
    return;
  }
  taking_ = true;
  struct TakingGuard {
    bool& taking;
    ~TakingGuard() { taking = false; }
  } guard{taking_};
  while (outcome_ == EditOutcome::editing && !endRequested_ && !typeAhead_.empty()) {
    const KeyPress press = typeAhead_.front();
    typeAhead_.pop_front();
    if (tooNarrow()) {
      // Typing waits until the grid can be seen; Ctrl-D, which the notice
      // offers, ends the program whatever the hidden line holds.
      if (press.action == EditAction::deleteOrEndOfInput) {
        outcome_ = EditOutcome::endOfInput;
      }
    } else if (bool* box = boxAskedFor(press.action)) {
      showBoxUntilInput(*box);
    } else if (press.action == EditAction::toggleStatusLine) {
      statusLineShown_ = !statusLineShown_;
    } else if (press.action == EditAction::toggleDetails) {
      detailsShown_ = !detailsShown_;
    } else if (resizesTheWindow(press.action)) {
      resizeFor(press.action);
    } else if (const int denominator = inchFractionOf(press.action); denominator != 0) {
      setInchFraction(denominator);
    } else {
      outcome_ = editor_->apply(press);
    }
  }
}

void InteractiveWindow::endProgram() { endByUser(); }

void InteractiveWindow::endByUser() {
  backend_->end(picture(), grid_.settings().closeAtOnceOnEnd);
  throw ProgramEnd{0};
}

void InteractiveWindow::lineRead(std::string_view prompt, std::string_view line,
                                 LineVerdict verdict) {
  if (verdict == LineVerdict::refused) {
    bellPending_ = true;
    refusedPending_ = RefusedLine{std::string(prompt), std::string(line)};
    announcementPending_ = speaker_.refusal != nullptr ? speaker_.refusal(prompt, line) : "";
  }
}

void InteractiveWindow::passEnded(const PassRecord& pass) {
  shownOutcome_ = shownOutcome(pass, shownOutcome_.number + 1, grid_);
  if (addWorking_ != nullptr) {
    addWorking_(shownOutcome_, inchFraction_);
  }
  announcementPending_ = speaker_.outcome != nullptr ? speaker_.outcome(pass) : "";
  refusedPending_ = {};  // the outcome came after it
}

void InteractiveWindow::notify(std::string_view notice) {
  notice_ = notice;
  statusLineShown_ = true;
  bellPending_ = true;
  announcementPending_ = cellsToUtf8(notice_);
}

void InteractiveWindow::setInchFraction(int denominator) {
  if (!isInchFraction(denominator)) {
    return;
  }
  inchFraction_ = denominator;
  if (addWorking_ != nullptr && shownOutcome_.number > 0) {
    addWorking_(shownOutcome_, inchFraction_);
  }
}

WindowPicture InteractiveWindow::picture() const {
  std::optional<TypingField> field;
  if (editor_.has_value()) {
    field = TypingField{fieldAt_, editor_->text(), editor_->cursor()};
  }
  WindowPicture picture = pictureOfGrid(grid_, std::move(field));
  picture.statusLineShown = statusLineShown_;
  if (!notice_.empty()) {
    picture.statusText = notice_;
    picture.notice = notice_;
  }
  picture.aboutShown = aboutShown_;
  picture.aboutText = grid_.settings().aboutText;
  picture.keyHelp = keyHelp_;
  picture.viewOffset = viewOffset_;
  picture.outcome = shownOutcome_;
  picture.detailsShown = detailsShown_;
  picture.detailsInBox = detailsInBox_;
  picture.detailsBoxTop = detailsBoxTop_;
  picture.drawingShown = drawingShown_;
  picture.zoom = zoom_;
  picture.inchFraction = inchFraction_;
  return picture;
}

// The picture with what goes along with it once: the bell, and what a screen
// reader hears.
void InteractiveWindow::showPicture() {
  WindowPicture shown = picture();
  shown.bell = std::exchange(bellPending_, false);
  shown.announcement = std::exchange(announcementPending_, {});
  shown.refused = std::exchange(refusedPending_, {});
  backend_->show(std::move(shown));
}

// Carries out what concerns the window rather than the line. Any key brings
// the view back to the line being typed.
void InteractiveWindow::actOn(const WindowInput& input) {
  const auto paged = [this](int pages) {
    const SurfaceSize surface = backend_->surface();
    const int followedRow = editor_ ? fieldAt_.row : grid_.cursor().row;
    const ViewLayout following = layoutView(
        surface.rows, surface.columns, surface.statusLineInRows && statusLineShown_, followedRow);
    return pagedViewOffset(following, viewOffset_, pages);
  };
  switch (input.action) {
    case WindowAction::close: endRequested_ = true; break;
    case WindowAction::resized: viewOffset_ = paged(0); break;
    case WindowAction::pageUp: viewOffset_ = paged(1); break;
    case WindowAction::pageDown: viewOffset_ = paged(-1); break;
    case WindowAction::repaint: break;
    case WindowAction::none:
      if (input.arrived) {
        viewOffset_ = 0;
      }
      break;
  }
}

// The box `action` opens until something arrives, if any: About's, and the
// details' where they have no room of their own (elsewhere they stay shown,
// in place of the drawing or in a panel, until asked again). One call opens
// either: on the page, each call that may wait costs code to suspend it.
bool* InteractiveWindow::boxAskedFor(EditAction action) {
  if (action == EditAction::showAbout) {
    return &aboutShown_;
  }
  if (action == EditAction::toggleDetails && detailsGoInBox()) {
    return &detailsShown_;
  }
  return nullptr;
}

// Whether the details open in a box: a terminal too narrow to show them
// beside the grid, or too short for all their lines there.
bool InteractiveWindow::detailsGoInBox() const {
  const SurfaceSize surface = backend_->surface();
  if (surface.detailsOverWindow) {
    return true;
  }
  return surface.detailsColumnsBeside > 0 &&
         static_cast<int>(wrappedLines(shownOutcome_.detailsLines,
                                       static_cast<std::size_t>(surface.detailsColumnsBeside))
                              .size()) > surface.rows;
}

// Moves the details' box by a line (Up, Down), a boxful (PgUp, PgDn) or to
// either end (Home, End), if `input` asks for that; other input closes it.
bool InteractiveWindow::scrollDetailsBox(const WindowInput& input) {
  const int boxful = detailsBoxLinesShown(backend_->surface().rows);
  const auto lines =
      static_cast<int>(wrappedLines(shownOutcome_.detailsLines, detailsBoxTextColumns).size());
  const int lastTop = std::max(lines - boxful, 0);
  int top = detailsBoxTop_;
  if (input.action == WindowAction::pageUp) {
    top -= boxful;
  } else if (input.action == WindowAction::pageDown) {
    top += boxful;
  } else if (input.presses.size() == 1 && input.action == WindowAction::none) {
    switch (input.presses.front().action) {
      case EditAction::older: --top; break;
      case EditAction::newer: ++top; break;
      case EditAction::home: top = 0; break;
      case EditAction::end: top = lastTop; break;
      default: return false;
    }
  } else {
    return false;
  }
  detailsBoxTop_ = std::clamp(top, 0, lastTop);
  return true;
}

// Shows a box that `shown` sets until something arrives; that does nothing
// else, and is taken whole: the rest of its character, or of a paste, is not
// typed into the line. Keys typed ahead before the box wait for the line as
// they were.
void InteractiveWindow::showBoxUntilInput(bool& shown) {
  shown = true;
  const bool details = &shown == &detailsShown_;
  detailsInBox_ = details;
  detailsBoxTop_ = 0;
  WindowInput input;
  do {
    showPicture();
    input = backend_->waitForInput();
    if (input.action == WindowAction::close || input.action == WindowAction::resized) {
      actOn(input);
    }
  } while ((!input.arrived || (details && scrollDetailsBox(input))) && !endRequested_);
  shown = false;
  detailsInBox_ = false;
  showPicture();
  while (input.unfinished) {
    input = backend_->waitForInput();
  }
}

// The drawing panel and the zoom change a desktop window's size, which only
// its platform can fit on its screen: the window is shown the change at once
// and keeps the zoom it then shows, so that a step the screen has no room
// for is not counted, and zooming out to make room for the panel is.
void InteractiveWindow::resizeFor(EditAction action) {
  switch (action) {
    case EditAction::toggleDrawing: drawingShown_ = !drawingShown_; break;
    case EditAction::zoomIn: ++zoom_; break;
    case EditAction::zoomOut: --zoom_; break;
    case EditAction::resetZoom: zoom_ = 0; break;
    default: return;
  }
  backend_->show(picture());
  zoom_ = backend_->surface().zoom;
}

bool InteractiveWindow::tooNarrow() const {
  return backend_->surface().columns < TextGrid::columnCount;
}

}  // namespace solvance
