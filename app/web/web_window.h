#pragma once

#include <span>

#include "app/dialogue/solution_observer.h"
#include "app/web/web_backend.h"
#include "app/web/web_page.h"
#include "app/window/interactive_window.h"

namespace solvance {

/// The interactive window on a web page (see WebBackend). As the dialogue's
/// observer it hands the page the triangles the report shows.
class WebWindow final : public InteractiveWindow, public SolutionObserver {
 public:
  /// How many grid rows the page shows.
  static constexpr int shownRowCount = pageRowCount;

  /// A window on `page`, which must outlive it.
  explicit WebWindow(WebPage& page);

  void trianglesShown(std::span<const ElementValues> triangles) override;
  void trianglesCleared() override;

  /// What the page is shown next.
  PageFrame frame() const;
};

}  // namespace solvance
