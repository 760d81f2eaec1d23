#include "app/window/interactive_window.h"

#include <utility>

#include "app/window/program_end.h"

namespace solvance {

InteractiveWindow::InteractiveWindow(std::unique_ptr<WindowBackend> backend,
                                     std::vector<std::string> keyHelp)
    : backend_(std::move(backend)), keyHelp_(std::move(keyHelp)) {}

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
    } else if (press.action == EditAction::showAbout) {
      showAbout();
    } else if (press.action == EditAction::toggleStatusLine) {
      statusLineShown_ = !statusLineShown_;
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

void InteractiveWindow::showTriangles(std::vector<TriangleValues> triangles, TextRegion report) {
  triangles_ = std::move(triangles);
  report_ = report;
}

void InteractiveWindow::callAttention() { bellPending_ = true; }

WindowPicture InteractiveWindow::picture() const {
  std::optional<TypingField> field;
  if (editor_.has_value()) {
    field = TypingField{fieldAt_, editor_->text(), editor_->cursor()};
  }
  WindowPicture picture = pictureOfGrid(grid_, std::move(field));
  picture.statusLineShown = statusLineShown_;
  picture.aboutShown = aboutShown_;
  picture.aboutText = grid_.settings().aboutText;
  picture.keyHelp = keyHelp_;
  picture.viewOffset = viewOffset_;
  picture.triangles = triangles_;
  picture.report = report_;
  return picture;
}

void InteractiveWindow::showPicture() {
  backend_->show(picture());
  if (bellPending_) {
    bellPending_ = false;
    backend_->ringBell();
  }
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

// Shows the About box until something arrives; that does nothing else, and
// is taken whole: the rest of its character, or of a paste, is not typed into
// the line. Keys typed ahead before the box wait for the line as they were.
void InteractiveWindow::showAbout() {
  aboutShown_ = true;
  WindowInput input;
  do {
    showPicture();
    input = backend_->waitForInput();
    if (input.action == WindowAction::close || input.action == WindowAction::resized) {
      actOn(input);
    }
  } while (!input.arrived && !endRequested_);
  aboutShown_ = false;
  showPicture();
  while (input.unfinished) {
    input = backend_->waitForInput();
  }
}

bool InteractiveWindow::tooNarrow() const {
  return backend_->surface().columns < TextGrid::columnCount;
}

}  // namespace solvance
