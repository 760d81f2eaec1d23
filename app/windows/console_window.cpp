/*
 * Shows the dialogue on a console and hands the grid to lastResult_ whenever triangles are shown
 * or cleared, for the destructor to write.
 */
#include "app/windows/console_window.h"

#include <utility>

#include "app/terminal/terminal_texts.h"
#include "app/windows/console_backend.h"

namespace solvance {

ConsoleWindow::ConsoleWindow(void* input, void* output)
    : ConsoleWindow(std::make_unique<ConsoleBackend>(input, output)) {}

// The move empties the parameter, so console_ must come from the base's backend().
ConsoleWindow::ConsoleWindow(std::unique_ptr<ConsoleBackend> backend)
    : InteractiveWindow(std::move(backend), terminalKeyHelp()),
      console_(static_cast<ConsoleBackend&>(InteractiveWindow::backend())) {}

// The result is written only after restore(), and only if endedByUser() holds.
ConsoleWindow::~ConsoleWindow() {
  console_.restore();
  if (console_.endedByUser()) {
    console_.writeOnConsole(lastResult_.text(true));
  }
}

void ConsoleWindow::trianglesShown(std::span<const ElementValues> triangles) {
  showTriangles(triangleValues(triangles));
  lastResult_.keep(grid());
}

void ConsoleWindow::trianglesCleared() {
  showTriangles({});
  lastResult_.keep(grid());
}

void ConsoleWindow::lineRefused() { callAttention(); }

}  // namespace solvance
