#pragma once

#include <span>

#include "app/dialogue/solution_observer.h"
#include "app/window/interactive_window.h"

namespace solvance {

/// The dialogue's observer for an interactive window that needs nothing more:
/// the triangles go into the window's picture, and a refused line calls
/// attention with the next picture drawn.
class WindowSolutions final : public SolutionObserver {
 public:
  /// Hands what it hears to `window`, which must outlive it.
  explicit WindowSolutions(InteractiveWindow& window) : window_(window) {}

  void trianglesShown(std::span<const ElementValues> triangles) override {
    window_.showTriangles(triangleValues(triangles));
  }
  void trianglesCleared() override { window_.showTriangles({}); }
  void lineRefused() override { window_.callAttention(); }

 private:
  InteractiveWindow& window_;
};

}  // namespace solvance
