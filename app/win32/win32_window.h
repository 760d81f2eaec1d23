#pragma once

#include <memory>
#include <span>

#include "app/core/interactive_window.h"
#include "app/dialogue/solution_observer.h"

namespace solvance {

/// The interactive window in a window of its own on Windows (see
/// Win32Backend). As the dialogue's observer it hands the triangles the report
/// shows to the drawing panel, and their details to the details panel.
/// Closing the window, or File > Exit, ends the program with status 0.
class Win32Window final : public InteractiveWindow, public SolutionObserver {
 public:
  /// Makes the window, shown when the first line is awaited. Throws
  /// std::runtime_error with a one-line reason when Windows cannot make it.
  Win32Window();

  void trianglesShown(std::span<const ElementValues> triangles, TextRegion report) override;
  void trianglesCleared() override;
  void passEnded(const PassRecord& pass) override;
};

}  // namespace solvance
