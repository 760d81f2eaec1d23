#pragma once

#include <string>
#include <vector>

#include "app/core/window_backend.h"
#include "app/web/web_page.h"

namespace solvance {

/// How many grid rows the page shows: the rows a dialogue pass uses; a
/// cursor lower down takes the view with it, as on a short terminal.
inline constexpr int pageRowCount = 26;

/// What the page shows of `picture`: its first rows (or those around the
/// line being typed) as UTF-8 text, the block cursor in the typed line unless
/// the About box is up, and the status line.
PageScreen pageScreenOf(const WindowPicture& picture);

/// The interactive window's backend on a web page: it shows the page a screen
/// each time it waits for the person, and takes the page's events as input,
/// each text typed as if by the keyboard. Events already waiting are taken
/// without a screen in between, so a long paste costs one screen.
class WebBackend final : public WindowBackend {
 public:
  /// A backend on `page`, which must outlive it, whose About box names the
  /// keys `keyHelp` names.
  WebBackend(WebPage& page, std::vector<std::string> keyHelp);

  void configure(const WindowSettings& settings) override;
  SurfaceSize surface() const override;
  void show(WindowPicture picture) override;
  WindowInput waitForInput() override;
  /// Does nothing: the page's rows 1 and 2 are always in view.
  void ringBell() override;
  void end(const WindowPicture& last, bool closeAtOnce) override;

 private:
  WebPage& page_;
  std::vector<std::string> keyHelp_;
  WindowPicture picture_;
};

}  // namespace solvance
