#include "app/terminal/terminal_window.h"

#include <utility>

#include "app/terminal/terminal_backend.h"
#include "app/terminal/terminal_texts.h"

namespace solvance {

std::unique_ptr<TerminalWindow> TerminalWindow::open(TerminalPlace place) {
  std::unique_ptr<TerminalSession> session = TerminalSession::open(place);
  if (session == nullptr) {
    return nullptr;
  }
  return std::unique_ptr<TerminalWindow>(
      new TerminalWindow(std::make_unique<TerminalBackend>(std::move(session))));
}

TerminalWindow::TerminalWindow(std::unique_ptr<TerminalBackend> backend)
    : InteractiveWindow(std::move(backend), terminalKeyHelp()),
      terminal_(static_cast<TerminalBackend&>(InteractiveWindow::backend())) {}

TerminalWindow::~TerminalWindow() {
  // The terminal is given back before anything else goes; what the person
  // worked out last then stays on its own screen.
  const bool utf8 = terminal_.session().utf8();
  terminal_.session().restore(terminal_.endedByUser() ? lastResult_.text(utf8) : std::string());
}

void TerminalWindow::trianglesShown(std::span<const ElementValues> triangles) {
  showTriangles(triangleValues(triangles));
  lastResult_.keep(grid());
}

void TerminalWindow::trianglesCleared() {
  showTriangles({});
  lastResult_.keep(grid());
}

void TerminalWindow::lineRefused() { callAttention(); }

}  // namespace solvance
