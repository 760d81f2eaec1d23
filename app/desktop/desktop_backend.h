#pragma once

#include <memory>

#include "app/core/interactive_window.h"
#include "app/core/window_backend.h"

class QEventLoop;

namespace solvance {

class DesktopMainWindow;
class Toolkit;

/// The interactive window's backend on the desktop, with Qt: it shows each
/// picture in a DesktopMainWindow and waits by running the toolkit's events in a
/// nested loop until a key, a paste, a menu's command or a close arrives.
/// Input goes to the interactive window the moment the toolkit delivers it,
/// so that what the window shows (and copies) is always up to date with what
/// was typed. Copy and paste are the window's own; the About box, the status
/// bar, the panels and the zoom follow the pictures. It keeps the session's
/// record for File > Save Session.
class DesktopBackend final : public WindowBackend {
 public:
  /// A backend in a toolkit that is already running, or in `toolkit`, which
  /// it keeps until every widget has gone.
  explicit DesktopBackend(std::unique_ptr<Toolkit> toolkit = nullptr);
  ~DesktopBackend() override;

  void configure(const WindowSettings& settings) override;
  SurfaceSize surface() const override;
  void show(WindowPicture picture) override;
  /// Shows the window with the first wait, then runs the toolkit's events
  /// until input has gone to the interactive window; what it returns carries
  /// no keys.
  WindowInput waitForInput() override;
  void end(const WindowPicture& last, bool closeAtOnce) override;
  /// Input goes to `window` as it arrives, in order.
  void handInputTo(InteractiveWindow& window) override;
  TranscriptOutput* sessionRecord() override;

  /// The window, to be driven as a person would (tests).
  DesktopMainWindow& mainWindow() { return *mainWindow_; }

 private:
  void arrive(const WindowInput& input);

  // The toolkit, when this backend started it, goes after every widget.
  std::unique_ptr<Toolkit> toolkit_;
  std::unique_ptr<DesktopMainWindow> mainWindow_;
  bool handedOver_ = false;        ///< input was handed over since the last wait
  QEventLoop* waiting_ = nullptr;  ///< the loop waitForInput runs, while it runs
  bool opened_ = false;
  InteractiveWindow* window_ = nullptr;  ///< where input goes
};

/// Starts the toolkit and makes the interactive window on the desktop, not
/// shown until the first line is awaited. Closing the window ends the program
/// with status 0 (ProgramEnd, thrown by readLine once the toolkit's event
/// handling has returned); the window hides at once, and goes with the
/// object. Throws std::runtime_error with a one-line reason when there is no
/// display to show it on.
std::unique_ptr<InteractiveWindow> openDesktopWindow();

}  // namespace solvance
