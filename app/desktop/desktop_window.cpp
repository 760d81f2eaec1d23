#include "app/desktop/desktop_window.h"

#include <utility>

#include "app/desktop/desktop_backend.h"
#include "app/desktop/toolkit.h"
#include "app/window/user_texts.h"

namespace solvance {
std::unique_ptr<DesktopWindow> DesktopWindow::open() {
  std::unique_ptr<Toolkit> toolkit = Toolkit::start();
  return std::unique_ptr<DesktopWindow>(
      new DesktopWindow(std::make_unique<DesktopBackend>(std::move(toolkit))));
}

DesktopWindow::DesktopWindow() : DesktopWindow(std::make_unique<DesktopBackend>()) {}

DesktopWindow::DesktopWindow(std::unique_ptr<DesktopBackend> backend)
    : InteractiveWindow(std::move(backend), aboutKeyHelp(FrontEnd::desktop)),
      desktop_(static_cast<DesktopBackend&>(InteractiveWindow::backend())) {
  desktop_.onInput = [this](const WindowInput& input) { takeInput(input); };
}

DesktopWindow::~DesktopWindow() = default;

void DesktopWindow::trianglesShown(std::span<const ElementValues> triangles, TextRegion report) {
  showTriangles(triangleValues(triangles), report);
}

void DesktopWindow::trianglesCleared() { showTriangles({}); }

DesktopMainWindow& DesktopWindow::mainWindow() { return desktop_.mainWindow(); }

}  // namespace solvance
