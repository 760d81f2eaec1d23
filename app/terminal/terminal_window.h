#pragma once

#include <memory>
#include <span>

#include "app/core/interactive_window.h"
#include "app/core/last_result.h"
#include "app/dialogue/solution_observer.h"
#include "app/terminal/terminal_takeover.h"

namespace solvance {

class TerminalBackend;

/// The interactive window on a real terminal, drawn with ncursesw (see
/// TerminalBackend). A terminal at least 100 columns wide draws the solved
/// triangles beside the report; a refused line rings the bell.
///
/// Every way out restores the terminal as it was found: the destructor does so
/// after endProgram, the end of input (status 0) and SIGINT, SIGTERM or SIGHUP
/// or a hung-up terminal (ProgramEnd with 128 plus the signal number); a crash
/// signal writes a precomputed restoring string first. When the person ended
/// the program, the result of the last finished pass is then printed on the
/// terminal's own screen.
class TerminalWindow final : public InteractiveWindow, public SolutionObserver {
 public:
  /// Takes over the terminal at `place`. Returns nullptr, having shown
  /// nothing, when the terminal cannot be driven: none to open, an unknown or
  /// missing TERM, or a terminal without cursor addressing.
  static std::unique_ptr<TerminalWindow> open(TerminalPlace place);

  /// Gives the terminal back, then prints the last result if the person ended
  /// the program.
  ~TerminalWindow() override;

  void trianglesShown(std::span<const ElementValues> triangles, TextRegion report) override;
  void trianglesCleared() override;
  void lineRefused() override;
  void passEnded(const PassRecord& pass) override;

 private:
  explicit TerminalWindow(std::unique_ptr<TerminalBackend> backend);

  TerminalBackend& terminal_;
  LastResult lastResult_;
};

}  // namespace solvance
