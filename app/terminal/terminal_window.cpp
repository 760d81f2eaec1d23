// The terminal window ties its parts together: the session owns the terminal,
// the frame decides what each row shows, the painter draws it and the input
// waits for keys. The TextWindow operations themselves go to the grid.

#include "app/terminal/terminal_window.h"

#include <utility>

#include "app/window/program_end.h"

namespace solvance {

std::unique_ptr<TerminalWindow> TerminalWindow::open() {
  std::unique_ptr<TerminalSession> session = TerminalSession::open();
  if (session == nullptr) {
    return nullptr;
  }
  return std::unique_ptr<TerminalWindow>(new TerminalWindow(std::move(session)));
}

TerminalWindow::TerminalWindow(std::unique_ptr<TerminalSession> session)
    : session_(std::move(session)), painter_(session_->utf8()), input_(session_->pasteKeys()) {
  picture_.form = pictureDotFormOfEnvironment(session_->utf8());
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
  // The field ends at the region's right edge: the line never wraps.
  LineEditor editor(static_cast<std::size_t>(grid_.region().right - at.column + 1), history_);
  field_ = Field{at.row, at.column, &editor};
  struct FieldGuard {
    std::optional<Field>& field;
    ~FieldGuard() { field.reset(); }
  } guard{field_};

  for (bool done = false; !done;) {
    present();
    for (const KeyPress& press : nextInput().presses) {
      if (done || frameLayout(grid_, frameState()).tooNarrow) {
        break;  // typing waits until the grid can be seen
      }
      if (press.action == EditAction::showAbout) {
        showAbout();
      } else if (press.action == EditAction::toggleStatusLine) {
        statusLineShown_ = !statusLineShown_;
      } else {
        const EditOutcome outcome = editor.apply(press);
        if (outcome == EditOutcome::endOfInput) {
          throw ProgramEnd{0};
        }
        done = outcome == EditOutcome::submitted;
      }
    }
  }
  std::string line = editor.text();
  rememberLine(history_, line);
  field_.reset();
  // Echo and line end exactly as the in-memory window's own readLine leaves them.
  grid_.writeText(line);
  grid_.writeLine("");
  return line;
}

void TerminalWindow::endProgram() { throw ProgramEnd{0}; }

FrameState TerminalWindow::frameState() const {
  FrameState state;
  state.terminal = painter_.size();
  if (field_) {
    state.field =
        TypedField{field_->row, field_->column, field_->editor->text(), field_->editor->cursor()};
  }
  state.statusLineShown = statusLineShown_;
  state.aboutShown = aboutShown_;
  state.picture = picture_;
  return state;
}

void TerminalWindow::present() {
  if (session_->resumedAfterStop()) {
    painter_.repaintAll();
  }
  painter_.paint(composeFrame(grid_, frameState()));
}

InputEvent TerminalWindow::nextInput() {
  InputEvent event = input_.next();
  if (event.resized) {
    painter_.repaintAll();
  }
  return event;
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

void TerminalWindow::trianglesShown(std::span<const ElementValues> triangles) {
  picture_.triangles.assign(triangles.begin(), triangles.end());
}

void TerminalWindow::trianglesCleared() { picture_.triangles.clear(); }

}  // namespace solvance
