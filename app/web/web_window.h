#pragma once

#include <span>

#include "app/dialogue/solution_observer.h"
#include "app/web/web_backend.h"
#include "app/web/web_page.h"
#include "app/window/interactive_window.h"

namespace solvance {

/// The interactive window on a web page (see WebBackend). It hears of the
/// triangles shown for their details; the drawing beside it has an observer
/// of its own, WebDrawing.
class WebWindow final : public InteractiveWindow, public SolutionObserver {
 public:
  /// How many grid rows the page shows.
  static constexpr int shownRowCount = pageRowCount;

  /// A window on `page`, which must outlive it.
  explicit WebWindow(WebPage& page);

  /// What the page is shown next.
  PageScreen screen() const;

  void trianglesShown(std::span<const ElementValues> triangles, TextRegion report) override;
  void trianglesCleared() override;
  void passEnded(const PassRecord& pass) override;
};

}  // namespace solvance
