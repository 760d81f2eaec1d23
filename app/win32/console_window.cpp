/*
 * Links the dialogue's reports to a full-screen console window. Each observer call passes its news
 * to the base window, and those that change the triangles also keep a copy of the grid in
 * lastResult_. The destructor writes that copy on the console's own screen if the person ended the
 * program.
 */
#include "app/win32/console_window.h"

#include <utility>

#include <windows.h>

#include "app/core/pass_details.h"
#include "app/core/user_texts.h"
#include "app/win32/console_backend.h"

namespace solvance {

std::unique_ptr<ConsoleWindow> ConsoleWindow::open(bool onStandardOutput) {
  HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  DWORD mode = 0;
  if (GetConsoleMode(input, &mode) == 0) {
    return nullptr;
  }
  HANDLE screen = onStandardOutput ? GetStdHandle(STD_OUTPUT_HANDLE)
                                   : CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                                 FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                                 OPEN_EXISTING, 0, nullptr);
  if (screen == INVALID_HANDLE_VALUE || screen == nullptr) {
    return nullptr;
  }
  return std::make_unique<ConsoleWindow>(input, screen);
}

ConsoleWindow::ConsoleWindow(void* input, void* output)
    : ConsoleWindow(std::make_unique<ConsoleBackend>(input, output)) {}

// The base takes ownership first, then console_ refers to the same backend; the cast holds because
// this constructor accepts only a ConsoleBackend.
ConsoleWindow::ConsoleWindow(std::unique_ptr<ConsoleBackend> backend)
    : InteractiveWindow(std::move(backend), aboutKeyHelp(FrontEnd::terminal)),
      console_(static_cast<ConsoleBackend&>(InteractiveWindow::backend())) {}

ConsoleWindow::~ConsoleWindow() {
  console_.restore();
  if (console_.endedByUser()) {
    console_.writeOnConsole(lastResult_.text(true));
  }
}

void ConsoleWindow::trianglesShown(std::span<const ElementValues> triangles, TextRegion report) {
  showTriangles(triangleValues(triangles), report);
  // Kept after showTriangles(), so the copy is of the grid as it stands after that call.
  lastResult_.keep(grid());
}

void ConsoleWindow::trianglesCleared() {
  showTriangles({});
  lastResult_.keep(grid());
}

void ConsoleWindow::lineRefused() { callAttention(); }

void ConsoleWindow::passEnded(const PassRecord& pass) { showDetails(passDetailsLines(pass)); }

}  // namespace solvance
