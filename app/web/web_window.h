#pragma once

#include "app/core/interactive_window.h"
#include "app/web/web_backend.h"
#include "app/web/web_page.h"

namespace solvance {

/// The interactive window on a web page (see WebBackend). The drawing beside
/// it has an observer of its own, WebDrawing.
class WebWindow final : public InteractiveWindow {
 public:
  /// How many grid rows the page shows.
  static constexpr int shownRowCount = pageRowCount;

  /// A window on `page`, which must outlive it.
  explicit WebWindow(WebPage& page);

  /// What the page is shown next.
  PageScreen screen() const;
};

}  // namespace solvance
