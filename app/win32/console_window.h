#pragma once

#include <memory>
#include <span>

#include "app/core/interactive_window.h"
#include "app/core/last_result.h"
#include "app/dialogue/solution_observer.h"

namespace solvance {

class ConsoleBackend;

/// The interactive window full-screen on a Windows console (see
/// ConsoleBackend), as the terminal window is on Linux: what the person
/// worked out last stays on the console's own screen after X or Ctrl-D.
class ConsoleWindow final : public InteractiveWindow, public SolutionObserver {
 public:
  /// A window on the console that standard input reads: drawn on standard
  /// output when `onStandardOutput`, else on the console's own screen
  /// (CONOUT$), standard output being a pipe or a file. nullptr when standard
  /// input is no console, or its screen cannot be opened.
  static std::unique_ptr<ConsoleWindow> open(bool onStandardOutput);

  /// A window on the console of `input` and `output`.
  ConsoleWindow(void* input, void* output);
  ~ConsoleWindow() override;

  void trianglesShown(std::span<const ElementValues> triangles, TextRegion report) override;
  void trianglesCleared() override;
  void lineRefused() override;
  void passEnded(const PassRecord& pass) override;

 private:
  ConsoleWindow(std::unique_ptr<ConsoleBackend> backend);

  ConsoleBackend& console_;
  LastResult lastResult_;
};

}  // namespace solvance
