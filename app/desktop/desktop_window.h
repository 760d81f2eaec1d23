#pragma once

#include <memory>
#include <span>

#include "app/core/interactive_window.h"
#include "app/dialogue/solution_observer.h"

namespace solvance {

class DesktopBackend;
class DesktopMainWindow;
class Toolkit;

/// The interactive window as a window of its own on the desktop, drawn with
/// Qt (see DesktopBackend). As the dialogue's observer it draws the triangles
/// the report shows in a panel right of the grid, empty after a message.
///
/// Everything runs on the calling thread: readLine runs the toolkit's events
/// until Enter ends a line. Closing the window ends the program with status 0
/// (ProgramEnd, thrown by readLine once the toolkit's event handling has
/// returned); the window hides at once, and goes with this object.
class DesktopWindow final : public InteractiveWindow, public SolutionObserver {
 public:
  /// Starts the toolkit and makes the window, not shown until the first line
  /// is awaited. Throws std::runtime_error with a one-line reason when there is
  /// no display to show it on.
  static std::unique_ptr<DesktopWindow> open();

  /// A window in a toolkit that is already running (a QApplication exists).
  DesktopWindow();
  ~DesktopWindow() override;

  void trianglesShown(std::span<const ElementValues> triangles, TextRegion report) override;
  void trianglesCleared() override;
  void passEnded(const PassRecord& pass) override;

  /// The main window, to be driven as a person would (tests).
  DesktopMainWindow& mainWindow();

  /// `window` with the session's record kept for File > Save Session: a
  /// TranscriptWindow around it, writing into its main window's record.
  static std::unique_ptr<TextWindow> keepingRecord(std::unique_ptr<DesktopWindow> window);

 private:
  explicit DesktopWindow(std::unique_ptr<DesktopBackend> backend);

  DesktopBackend& desktop_;
};

}  // namespace solvance
