#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/dialogue/solution_observer.h"
#include "app/window/text_grid.h"
#include "app/window/text_window.h"

namespace solvance {

class DesktopFrame;

/// The text window as a window of its own on the desktop, drawn with Qt.
///
/// It applies every operation to its own in-memory TextGrid, the one truth of
/// what it shows; writing only asks for a repaint, which happens while a line
/// is awaited. Every setting is applied: the caption as the title, the
/// colours, the position and size, the status bar (hidden at start, F2 or
/// View > Status Bar), the About box (F1 or Help > About). While a line is
/// typed: the terminal's line editing and history, copy and paste, zoom.
/// As the dialogue's observer it draws the triangles the report shows in a
/// panel right of the grid (F3 or View > Drawing), empty after a message.
///
/// Everything runs on the calling thread: readLine runs the toolkit's events
/// until Enter ends a line. Keys that arrive before a line is awaited are
/// kept, in order, for the next lines. Closing the window, File > Exit and
/// Ctrl-D on an empty line end the program with status 0 (ProgramEnd, thrown
/// by readLine once the toolkit's event handling has returned); the window
/// goes with this object.
class DesktopWindow final : public TextWindow, public SolutionObserver {
 public:
  /// Starts the toolkit and makes the window, not shown until the first line
  /// is awaited. Throws std::runtime_error with a one-line reason when there is
  /// no display to show it on.
  static std::unique_ptr<DesktopWindow> open();

  /// A window in a toolkit that is already running (a QApplication exists).
  DesktopWindow();
  ~DesktopWindow() override;

  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  void configure(const WindowSettings& settings) override;
  void clearScreen() override;
  void setTextRegion(TextRegion region) override;
  void setTextPosition(TextPosition position) override;
  TextPosition getTextPosition() const override;
  void writeText(std::string_view text) override;
  void writeLine(std::string_view text) override;
  std::string readLine() override;
  [[noreturn]] void endProgram() override;

  void trianglesShown(std::span<const ElementValues> triangles, TextRegion report) override;
  void trianglesCleared() override;

  /// The window's frame, to be driven as a person would (tests).
  DesktopFrame& frame();
  /// What the window holds: the in-memory grid.
  const TextGrid& grid() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace solvance
