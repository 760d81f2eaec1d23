#pragma once

#include <functional>
#include <memory>

#include "app/core/window_backend.h"

class QEventLoop;

namespace solvance {

class DesktopMainWindow;
class Toolkit;

/// The interactive window's backend on the desktop, with Qt: it shows each
/// picture in a DesktopMainWindow and waits by running the toolkit's events in a
/// nested loop until a key, a paste or a close arrives. Input goes to
/// `onInput` the moment the toolkit delivers it, so that what the window
/// shows (and copies) is always up to date with what was typed. Zoom, copy,
/// the drawing panel, the status bar and the About box are the window's own,
/// worked from its menus.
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
  /// until input has gone to `onInput`; what it returns carries no keys.
  WindowInput waitForInput() override;
  /// Does nothing: the notice of a refused line stands in view.
  void ringBell() override;
  void end(const WindowPicture& last, bool closeAtOnce) override;

  /// Receives the input as it arrives, in order (InteractiveWindow::takeInput).
  std::function<void(const WindowInput&)> onInput;

  /// The window, to be driven as a person would (tests).
  DesktopMainWindow& mainWindow() { return *mainWindow_; }

 private:
  void arrive(const WindowInput& input);

  // The toolkit, when this backend started it, goes after every widget.
  std::unique_ptr<Toolkit> toolkit_;
  std::unique_ptr<DesktopMainWindow> mainWindow_;
  bool handedOver_ = false;        ///< input went to onInput since the last wait
  QEventLoop* waiting_ = nullptr;  ///< the loop waitForInput runs, while it runs
  bool opened_ = false;
};

}  // namespace solvance
