#pragma once

#include <memory>
#include <string>

#include "app/core/interactive_window.h"
#include "app/core/window_backend.h"
#include "app/drawing/dot_canvas.h"
#include "app/terminal/terminal_input.h"
#include "app/terminal/terminal_painter.h"
#include "app/terminal/terminal_takeover.h"

namespace solvance {

/// The interactive window's backend on a terminal taken over with ncursesw:
/// it paints each picture as a TerminalScreen, only the rows that changed, and
/// blocks for keys in short waits. PgUp, PgDn, Ctrl-L and resizes are the
/// window's own actions; a picture's bell rings after it is painted.
///
/// Every way out gives the terminal back as it was found: the destructor does
/// so after the person ended the program (X, Ctrl-D), and then prints the
/// result of the last finished pass on the terminal's own screen, where it
/// stays; also after SIGINT, SIGTERM or SIGHUP or a hung-up terminal
/// (ProgramEnd with 128 plus the signal number). A crash signal writes a
/// precomputed restoring string first.
class TerminalBackend final : public WindowBackend {
 public:
  /// A backend on `takeover`, the terminal taken over.
  explicit TerminalBackend(std::unique_ptr<TerminalTakeover> takeover);
  /// Gives the terminal back, then prints the last result if the person ended
  /// the program.
  ~TerminalBackend() override;

  void configure(const WindowSettings& settings) override;
  SurfaceSize surface() const override;
  void show(WindowPicture picture) override;
  /// Paints the latest picture (the first paint also begins the takeover),
  /// then waits a short while for a byte, key or resize.
  WindowInput waitForInput() override;
  void end(const WindowPicture& last, bool closeAtOnce) override;

 private:
  // Declared first, so that it gives the terminal back after everything else.
  std::unique_ptr<TerminalTakeover> takeover_;
  TerminalPainter painter_;
  TerminalInput input_;
  DotForm form_;
  WindowPicture picture_;
  /// What the terminal shows after the end: set once the person ended the program.
  std::string afterwards_;
};

/// The interactive window on the terminal at `place`. Returns nullptr, having
/// shown nothing, when the terminal cannot be driven: none to open, an
/// unknown or missing TERM, or a terminal without cursor addressing.
std::unique_ptr<InteractiveWindow> openTerminalWindow(TerminalPlace place);

}  // namespace solvance
