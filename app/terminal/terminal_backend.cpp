/*
 * Keeps the latest picture and does its drawing inside the wait for input: each wait lays the
 * picture out for the terminal's current size, paints it, then reads one event. A new picture
 * therefore appears only at the next wait.
 */
#include "app/terminal/terminal_backend.h"

#include <utility>

#include "app/core/interactive_window.h"
#include "app/core/last_result.h"
#include "app/core/terminal_screen.h"
#include "app/core/user_texts.h"
#include "app/drawing/terminal_drawing.h"

namespace solvance {

// The parameter is empty once moved from, so the later members read the takeover through
// takeover_, which is declared, and so built, before them.
TerminalBackend::TerminalBackend(std::unique_ptr<TerminalTakeover> takeover)
    : takeover_(std::move(takeover)),
      painter_(takeover_->utf8()),
      input_(takeover_->pasteKeys(), takeover_->inputDescriptor()),
      form_(drawingDotFormOfEnvironment(takeover_->utf8())) {}

// The terminal is given back before anything else goes; what the person
// worked out last then stays on its own screen.
TerminalBackend::~TerminalBackend() { takeover_->restore(afterwards_); }

void TerminalBackend::configure(const WindowSettings& settings) {
  painter_.useColours(settings.text, settings.background);
  takeover_->setTitle(settings.caption);
}

SurfaceSize TerminalBackend::surface() const {
  const TerminalSize size = painter_.size();
  const bool beside = size.columns >= narrowestTerminalWithDetails;
  return {size.rows, size.columns, true, !beside, beside ? detailsColumnsBeside(size.columns) : 0};
}

void TerminalBackend::show(WindowPicture picture) { picture_ = std::move(picture); }

WindowInput TerminalBackend::waitForInput() {
  // Other programs may have written on the screen during a stop, so the remembered rows are
  // forgotten before painting.
  if (takeover_->resumedAfterStop()) {
    painter_.repaintAll();
  }
  painter_.paint(composeScreen(picture_, painter_.size(), form_));
  // Clearing the flag makes a picture ring once, though later waits paint it again.
  if (std::exchange(picture_.bell, false)) {
    painter_.ringBell();
  }
  // The first paint enters the library's screen; the extras follow it.
  takeover_->begin();

  const InputEvent event = input_.next();
  WindowInput input;
  input.arrived = event.arrived;
  input.presses = event.presses;
  input.unfinished = input_.midKey();
  if (event.resized) {
    // Only marks the screen as stale; the next wait draws it.
    painter_.repaintAll();
    input.action = WindowAction::resized;
  }
  if (event.action != WindowAction::none) {
    if (event.action == WindowAction::repaint) {
      painter_.repaintAll();
    }
    input.action = event.action;
  }
  return input;
}

// Nothing is printed yet, as the terminal is still taken over; the destructor hands this text to
// restore.
void TerminalBackend::end(const WindowPicture& last, bool) {
  afterwards_ = lastResultText(last.outcome.rows, takeover_->utf8());
}

std::unique_ptr<InteractiveWindow> openTerminalWindow(TerminalPlace place) {
  std::unique_ptr<TerminalTakeover> takeover = TerminalTakeover::open(place);
  if (takeover == nullptr) {
    return nullptr;
  }
  return std::make_unique<InteractiveWindow>(std::make_unique<TerminalBackend>(std::move(takeover)),
                                             aboutKeyHelp(FrontEnd::terminal), &addWorking);
}

}  // namespace solvance
