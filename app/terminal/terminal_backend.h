#pragma once

#include <memory>

#include "app/core/window_backend.h"
#include "app/drawing/dot_canvas.h"
#include "app/terminal/terminal_input.h"
#include "app/terminal/terminal_painter.h"
#include "app/terminal/terminal_takeover.h"

namespace solvance {

/// The interactive window's backend on a terminal taken over with ncursesw:
/// it paints each picture as a TerminalScreen, only the rows that changed, and
/// blocks for keys in short waits. PgUp, PgDn, Ctrl-L and resizes are the
/// window's own actions; a refused line rings the bell after the next paint.
class TerminalBackend final : public WindowBackend {
 public:
  /// A backend on `takeover`, the terminal taken over.
  explicit TerminalBackend(std::unique_ptr<TerminalTakeover> takeover);

  void configure(const WindowSettings& settings) override;
  SurfaceSize surface() const override;
  void show(WindowPicture picture) override;
  /// Paints the latest picture (the first paint also begins the takeover),
  /// then waits a short while for a byte, key or resize.
  WindowInput waitForInput() override;
  void ringBell() override;
  void end(const WindowPicture& last, bool closeAtOnce) override;

  /// The terminal taken over.
  TerminalTakeover& takeover() { return *takeover_; }
  /// True once the person ended the program (X, Ctrl-D).
  bool endedByUser() const { return endedByUser_; }

 private:
  // Declared first, so that it gives the terminal back after everything else.
  std::unique_ptr<TerminalTakeover> takeover_;
  TerminalPainter painter_;
  TerminalInput input_;
  DotForm form_;
  WindowPicture picture_;
  bool bellPending_ = false;
  bool endedByUser_ = false;
};

}  // namespace solvance
