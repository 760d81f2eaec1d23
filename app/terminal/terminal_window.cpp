// The terminal window ties its parts together: the session owns the terminal,
// the frame decides what each row shows, the painter draws it and the input
// waits for keys. The TextWindow operations themselves go to the grid.

#include "app/terminal/terminal_window.h"

#include <utility>

#include "app/window/program_end.h"

namespace solvance {

std::unique_ptr<TerminalWindow> TerminalWindow::open(TerminalPlace place) {
  std::unique_ptr<TerminalSession> session = TerminalSession::open(place);
  if (session == nullptr) {
    return nullptr;
  }
  return std::unique_ptr<TerminalWindow>(new TerminalWindow(std::move(session)));
}

TerminalWindow::TerminalWindow(std::unique_ptr<TerminalSession> session)
    : session_(std::move(session)),
      painter_(session_->utf8()),
      input_(session_->pasteKeys(), session_->inputDescriptor()) {
  picture_.form = pictureDotFormOfEnvironment(session_->utf8());
}

TerminalWindow::~TerminalWindow() {
  // The terminal is given back before anything else goes; what the user
  // worked out last then stays on its own screen.
  session_->restore(endedByUser_ ? lastResult_.text(session_->utf8()) : std::string());
}

void TerminalWindow::configure(const WindowSettings& settings) {
  grid_.configure(settings);
  statusLineShown_ = settings.statusLineShown;
  painter_.useColours(settings.text, settings.background);
  session_->setTitle(settings.caption);
}

void TerminalWindow::clearScreen() { grid_.clearScreen(); }

void TerminalWindow::setTextRegion(TextRegion region) { grid_.setTextRegion(region); }

void TerminalWindow::setTextPosition(TextPosition position) { grid_.setTextPosition(position); }

TextPosition TerminalWindow::getTextPosition() const { return grid_.getTextPosition(); }

void TerminalWindow::writeText(std::string_view text) { grid_.writeText(text); }

void TerminalWindow::writeLine(std::string_view text) { grid_.writeLine(text); }

std::string TerminalWindow::readLine() {
  if (!session_->begun()) {
    // The first paint enters the library's screen; the extras follow it.
    present();
    session_->begin();
  }
  const TextPosition at = grid_.cursor();
  LineEditor editor(fieldWidthAt(grid_), history_);
  field_ = Field{at.row, at.column, &editor};
  struct FieldGuard {
    std::optional<Field>& field;
    ~FieldGuard() { field.reset(); }
  } guard{field_};

  for (bool done = false; !done;) {
    if (typeAhead_.empty()) {
      present();
    }
    const std::optional<KeyPress> press = nextPress();
    if (!press) {
      continue;
    }
    if (frameLayout(grid_, frameState()).tooNarrow) {
      // Typing waits until the grid can be seen; Ctrl-D, which the notice
      // offers, ends the program whatever the hidden line holds.
      if (press->action == EditAction::deleteOrEndOfInput) {
        endByUser();
      }
    } else if (press->action == EditAction::showAbout) {
      showAbout();
    } else if (press->action == EditAction::toggleStatusLine) {
      statusLineShown_ = !statusLineShown_;
    } else {
      const EditOutcome outcome = editor.apply(*press);
      if (outcome == EditOutcome::endOfInput) {
        endByUser();
      }
      done = outcome == EditOutcome::submitted;
    }
  }
  field_.reset();
  enterLine(grid_, history_, editor.text());
  return editor.text();
}

void TerminalWindow::endProgram() { endByUser(); }

void TerminalWindow::endByUser() {
  endedByUser_ = true;
  throw ProgramEnd{0};
}

FrameState TerminalWindow::frameState() const {
  FrameState state;
  state.terminal = painter_.size();
  if (field_) {
    state.field =
        TypedField{field_->row, field_->column, field_->editor->text(), field_->editor->cursor()};
  }
  state.statusLineShown = statusLineShown_;
  state.aboutShown = aboutShown_;
  state.viewOffset = viewOffset_;
  state.picture = picture_;
  return state;
}

void TerminalWindow::present() {
  if (session_->resumedAfterStop()) {
    painter_.repaintAll();
  }
  painter_.paint(composeFrame(grid_, frameState()));
  if (bellPending_) {
    bellPending_ = false;
    painter_.ringBell();
  }
}

InputEvent TerminalWindow::nextInput() {
  InputEvent event = input_.next();
  if (event.resized) {
    painter_.repaintAll();
    viewOffset_ = pagedViewOffset(grid_, frameState(), 0);
  }
  return event;
}

// The next key press for the line: one typed ahead, else one from the
// terminal. Keys for the window are carried out on the way; any other key
// brings the view back to the line being typed.
std::optional<KeyPress> TerminalWindow::nextPress() {
  if (typeAhead_.empty()) {
    InputEvent event = nextInput();
    if (event.windowKey != WindowKey::none) {
      actOn(event.windowKey);
    } else if (event.arrived) {
      viewOffset_ = 0;
    }
    typeAhead_.insert(typeAhead_.end(), event.presses.begin(), event.presses.end());
  }
  if (typeAhead_.empty()) {
    return std::nullopt;
  }
  const KeyPress press = typeAhead_.front();
  typeAhead_.pop_front();
  return press;
}

void TerminalWindow::actOn(WindowKey key) {
  switch (key) {
    case WindowKey::repaint: painter_.repaintAll(); break;
    case WindowKey::pageUp: viewOffset_ = pagedViewOffset(grid_, frameState(), 1); break;
    case WindowKey::pageDown: viewOffset_ = pagedViewOffset(grid_, frameState(), -1); break;
    case WindowKey::none: break;
  }
}

// Shows the About box until a key is pressed; that key does nothing else.
void TerminalWindow::showAbout() {
  aboutShown_ = true;
  do {
    present();
  } while (!nextInput().arrived);
  aboutShown_ = false;
  present();
  // The key that closed the box is taken whole: the rest of its character,
  // or of a paste, is not typed into the line.
  while (input_.midKey()) {
    nextInput();
  }
}

void TerminalWindow::trianglesShown(std::span<const ElementValues> triangles, TextRegion report) {
  picture_.triangles.assign(triangles.begin(), triangles.end());
  picture_.report = report;
  lastResult_.keep(grid_);
}

void TerminalWindow::trianglesCleared() {
  picture_.triangles.clear();
  lastResult_.keep(grid_);
}

void TerminalWindow::lineRefused() { bellPending_ = true; }

}  // namespace solvance
