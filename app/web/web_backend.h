#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/interactive_window.h"
#include "app/core/window_backend.h"
#include "app/web/web_page.h"

namespace solvance {

/// The page's record of the session: the transcript as it is written, handed
/// to the page piece by piece, so that the page can save it at any moment.
class PageRecord final : public TranscriptOutput {
 public:
  /// Writes into `page`'s record; the page must outlive it.
  explicit PageRecord(WebPage& page) : page_(page) {}
  void write(std::string_view text, bool flush) override;

 private:
  WebPage& page_;
};

/// The interactive window's backend on a web page: it shows the page a frame
/// (pageFrame) each time it waits for the person, and takes the page's events
/// as input, each text typed as if by the keyboard. Events already waiting
/// are taken without a frame in between, so a long paste costs one frame.
/// A frame tells the page what is new since the last: the settings once
/// configured, an outcome's details, drawing and values, a refused line,
/// from which the page says in words what a screen reader is to hear.
class WebBackend final : public WindowBackend {
 public:
  /// A backend on `page`, which must outlive it, whose About box names the
  /// keys `keyHelp` names.
  WebBackend(WebPage& page, std::vector<std::string> keyHelp);

  void configure(const WindowSettings& settings) override;
  SurfaceSize surface() const override;
  void show(WindowPicture picture) override;
  WindowInput waitForInput() override;
  void end(const WindowPicture& last, bool closeAtOnce) override;
  /// The page keeps the record, which it saves on request.
  TranscriptOutput* sessionRecord() override { return &record_; }

 private:
  WebPage& page_;
  std::vector<std::string> keyHelp_;
  WindowSettings settings_;
  bool configured_ = false;  ///< settings_ are not yet on the page
  WindowPicture picture_;
  /// The outcome the page shows: none before the first frame.
  int outcomeShown_ = -1;
  /// The latest refused line not yet in a frame.
  RefusedLine refused_;
  /// The notice (cells) the page was last told of.
  std::string noticeTold_;
  PageRecord record_;
};

/// The interactive window on `page`, which must outlive it.
std::unique_ptr<InteractiveWindow> openWebWindow(WebPage& page);

}  // namespace solvance
