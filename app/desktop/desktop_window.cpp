#include "app/desktop/desktop_window.h"

#include <QEventLoop>

#include <deque>
#include <optional>
#include <vector>

#include "app/desktop/desktop_frame.h"
#include "app/desktop/drawing_panel.h"
#include "app/desktop/grid_widget.h"
#include "app/desktop/toolkit.h"
#include "app/window/line_editor.h"
#include "app/window/program_end.h"

namespace solvance {

struct DesktopWindow::State {
  // The toolkit, when this window started it, goes after every widget.
  std::unique_ptr<Toolkit> toolkit;
  TextGrid grid;
  std::unique_ptr<DesktopFrame> frame = std::make_unique<DesktopFrame>(grid);
  std::vector<std::string> history;
  std::deque<KeyPress> typeAhead;  ///< keys not yet taken by a line
  bool endRequested = false;       ///< the window was closed, or File > Exit chosen
  bool opened = false;

  // The line being read, while readLine waits for it.
  struct Reading {
    LineEditor& editor;
    TextPosition at;
    EditOutcome outcome = EditOutcome::editing;
  };
  std::optional<Reading> reading;
  bool takingKeys = false;
  QEventLoop* waiting = nullptr;  ///< the loop readLine runs, while it runs

  State() {
    frame->grid().onKeys = [this](const std::vector<KeyPress>& presses) {
      typeAhead.insert(typeAhead.end(), presses.begin(), presses.end());
      takeTypeAhead();
    };
    frame->onCloseRequested = [this] {
      endRequested = true;
      wake();
    };
  }

  // Applies the keys waiting to the line being read, up to the one that ends
  // it; the rest wait for the lines to come. Keys go in as they arrive, so
  // the line shown is always up to date with what was typed.
  void takeTypeAhead() {
    if (!reading || takingKeys) {
      return;
    }
    takingKeys = true;
    while (reading->outcome == EditOutcome::editing && !typeAhead.empty()) {
      const KeyPress press = typeAhead.front();
      typeAhead.pop_front();
      if (press.action == EditAction::showAbout) {
        frame->showAbout();
      } else if (press.action == EditAction::toggleStatusLine) {
        frame->toggleStatusBar();
      } else {
        reading->outcome = reading->editor.apply(press);
      }
    }
    takingKeys = false;
    frame->grid().setField(
        TypingField{reading->at, reading->editor.text(), reading->editor.cursor()});
    if (reading->outcome != EditOutcome::editing) {
      wake();
    }
  }

  void wake() {
    if (waiting != nullptr) {
      waiting->exit(0);
    }
  }

  // Runs the toolkit's events until the line is done or the window closed.
  void waitForLine() {
    while (reading->outcome == EditOutcome::editing && !endRequested) {
      QEventLoop loop;
      waiting = &loop;
      const int result = loop.exec();
      waiting = nullptr;
      // A loop returns -1 at once after the application has been told to quit.
      if (result < 0) {
        endRequested = true;
      }
    }
  }

  void gridChanged() { frame->grid().gridChanged(); }

  // The window goes at once, before the program unwinds to its end.
  [[noreturn]] void end() {
    frame->hide();
    throw ProgramEnd{0};
  }
};

std::unique_ptr<DesktopWindow> DesktopWindow::open() {
  std::unique_ptr<Toolkit> toolkit = Toolkit::start();
  auto window = std::make_unique<DesktopWindow>();
  window->state_->toolkit = std::move(toolkit);
  return window;
}

DesktopWindow::DesktopWindow() : state_(std::make_unique<State>()) {}

DesktopWindow::~DesktopWindow() = default;

void DesktopWindow::configure(const WindowSettings& settings) {
  state_->grid.configure(settings);
  state_->frame->applySettings(settings);
  state_->gridChanged();
}

void DesktopWindow::clearScreen() {
  state_->grid.clearScreen();
  state_->gridChanged();
}

void DesktopWindow::setTextRegion(TextRegion region) { state_->grid.setTextRegion(region); }

void DesktopWindow::setTextPosition(TextPosition position) {
  state_->grid.setTextPosition(position);
}

TextPosition DesktopWindow::getTextPosition() const { return state_->grid.getTextPosition(); }

void DesktopWindow::writeText(std::string_view text) {
  state_->grid.writeText(text);
  state_->gridChanged();
}

void DesktopWindow::writeLine(std::string_view text) {
  state_->grid.writeLine(text);
  state_->gridChanged();
}

std::string DesktopWindow::readLine() {
  State& s = *state_;
  if (!s.opened) {
    s.opened = true;
    s.frame->open();
  }
  LineEditor editor(fieldWidthAt(s.grid), s.history);
  s.reading.emplace(State::Reading{editor, s.grid.cursor()});
  struct ReadingGuard {
    State& state;
    ~ReadingGuard() {
      state.reading.reset();
      state.frame->grid().setField(std::nullopt);
      state.frame->setAwaitingInput(false);
    }
  } guard{s};
  s.frame->setAwaitingInput(true);
  s.takeTypeAhead();
  s.waitForLine();
  if (s.endRequested || s.reading->outcome == EditOutcome::endOfInput) {
    s.end();
  }
  s.reading.reset();
  s.frame->grid().setField(std::nullopt);
  enterLine(s.grid, s.history, editor.text());
  s.gridChanged();
  return editor.text();
}

void DesktopWindow::endProgram() { state_->end(); }

void DesktopWindow::trianglesShown(std::span<const ElementValues> triangles, TextRegion report) {
  state_->frame->drawing().showTriangles(triangles, report.top);
}

void DesktopWindow::trianglesCleared() { state_->frame->drawing().showTriangles({}, 1); }

DesktopFrame& DesktopWindow::frame() { return *state_->frame; }

const TextGrid& DesktopWindow::grid() const { return state_->grid; }

}  // namespace solvance
