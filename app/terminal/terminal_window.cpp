/*
 * Connects the window to a real terminal: open passes the taken-over terminal through a backend to
 * the base class, solver events then update the display, and the destructor gives the terminal
 * back before any result is printed.
 */
#include "app/terminal/terminal_window.h"

#include <utility>

#include "app/core/pass_details.h"
#include "app/core/user_texts.h"
#include "app/terminal/terminal_backend.h"

namespace solvance {

std::unique_ptr<TerminalWindow> TerminalWindow::open(TerminalPlace place) {
  std::unique_ptr<TerminalTakeover> takeover = TerminalTakeover::open(place);
  if (takeover == nullptr) {
    return nullptr;
  }
  return std::unique_ptr<TerminalWindow>(
      new TerminalWindow(std::make_unique<TerminalBackend>(std::move(takeover))));
}

// The parameter is already moved from when terminal_ is bound, so the reference comes from the
// base's accessor.
TerminalWindow::TerminalWindow(std::unique_ptr<TerminalBackend> backend)
    : InteractiveWindow(std::move(backend), aboutKeyHelp(FrontEnd::terminal)),
      terminal_(static_cast<TerminalBackend&>(InteractiveWindow::backend())) {}

TerminalWindow::~TerminalWindow() {
  // The terminal is given back before anything else goes; what the person
  // worked out last then stays on its own screen.
  const bool utf8 = terminal_.takeover().utf8();
  // Runs while lastResult_ and the backend still exist; an empty string makes restore write
  // nothing afterwards.
  terminal_.takeover().restore(terminal_.endedByUser() ? lastResult_.text(utf8) : std::string());
}

void TerminalWindow::trianglesShown(std::span<const ElementValues> triangles, TextRegion report) {
  showTriangles(triangleValues(triangles), report);
  // Kept only after showTriangles, so the grid is passed on with that call done.
  lastResult_.keep(grid());
}

void TerminalWindow::trianglesCleared() {
  showTriangles({});
  lastResult_.keep(grid());
}

void TerminalWindow::lineRefused() { callAttention(); }

void TerminalWindow::passEnded(const PassRecord& pass) { showDetails(passDetailsLines(pass)); }

}  // namespace solvance
