/*
 * Joins the interactive window to a desktop backend. Input from the backend goes to takeInput,
 * while triangles and finished passes are turned into values and lines before being shown.
 * keepingRecord wraps an open window so that its transcript goes to the main window's session
 * record.
 */
#include "app/desktop/desktop_window.h"

#include <utility>

#include "app/core/pass_details.h"
#include "app/core/user_texts.h"
#include "app/desktop/desktop_backend.h"
#include "app/desktop/desktop_main_window.h"
#include "app/desktop/toolkit.h"
#include "app/window/transcript_window.h"

namespace solvance {
std::unique_ptr<DesktopWindow> DesktopWindow::open() {
  std::unique_ptr<Toolkit> toolkit = Toolkit::start();
  return std::unique_ptr<DesktopWindow>(
      new DesktopWindow(std::make_unique<DesktopBackend>(std::move(toolkit))));
}

DesktopWindow::DesktopWindow() : DesktopWindow(std::make_unique<DesktopBackend>()) {}

// The base is initialised first and takes the backend, leaving the parameter null, so desktop_ has
// to come from the base; the parameter's type makes the downcast valid.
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

void DesktopWindow::passEnded(const PassRecord& pass) { showDetails(passDetailsLines(pass)); }

DesktopMainWindow& DesktopWindow::mainWindow() { return desktop_.mainWindow(); }

std::unique_ptr<TextWindow> DesktopWindow::keepingRecord(std::unique_ptr<DesktopWindow> window) {
  // Fetched before the move below empties `window`; the record is a member of the main window and
  // lasts no longer than it.
  TextOutput& record = window->mainWindow().sessionRecord();
  // The record never fails: it is kept in memory.
  return std::make_unique<TranscriptWindow>(std::move(window), record, "");
}

}  // namespace solvance
