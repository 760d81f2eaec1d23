#include "app/desktop/desktop_window.h"

#include <utility>

#include "app/desktop/desktop_backend.h"
#include "app/desktop/toolkit.h"

namespace solvance {
namespace {

std::vector<std::string> desktopKeyHelp() {
  return {
      "Type a value after each prompt and press Enter;",
      "Enter alone leaves it unknown, X ends the program.",
      "Left, Right, Home, End, Backspace and Delete edit the line;",
      "Up and Down bring back lines typed before.",
      "F2 shows or hides the status bar, F3 a drawing of the triangle;",
      "Ctrl++, Ctrl+- and Ctrl+0 zoom.",
  };
}

}  // namespace

std::unique_ptr<DesktopWindow> DesktopWindow::open() {
  std::unique_ptr<Toolkit> toolkit = Toolkit::start();
  return std::unique_ptr<DesktopWindow>(
      new DesktopWindow(std::make_unique<DesktopBackend>(std::move(toolkit))));
}

DesktopWindow::DesktopWindow() : DesktopWindow(std::make_unique<DesktopBackend>()) {}

DesktopWindow::DesktopWindow(std::unique_ptr<DesktopBackend> backend)
    : InteractiveWindow(std::move(backend), desktopKeyHelp()),
      desktop_(static_cast<DesktopBackend&>(InteractiveWindow::backend())) {
  desktop_.onInput = [this](const WindowInput& input) { takeInput(input); };
}

DesktopWindow::~DesktopWindow() = default;

void DesktopWindow::trianglesShown(std::span<const ElementValues> triangles) {
  showTriangles(triangleValues(triangles));
}

void DesktopWindow::trianglesCleared() { showTriangles({}); }

DesktopFrame& DesktopWindow::frame() { return desktop_.frame(); }

}  // namespace solvance
