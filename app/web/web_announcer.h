#pragma once

#include <span>
#include <string>
#include <string_view>

#include "app/dialogue/solution_observer.h"
#include "app/web/web_page.h"
#include "app/window/text_grid.h"
#include "app/window/transcript_text.h"

namespace solvance {

/// What a screen reader hears on the page: hears from the dialogue how each
/// pass ended and tells the page the report's rows as `grid` shows them, or
/// the message, and after a refused line the reminder that rows 1 and 2 of
/// `grid` now show (the page drops the blanks around each line, and empty
/// lines).
class WebAnnouncer final : public SolutionObserver {
 public:
  /// Tells `page` of what `grid` shows; both must outlive it.
  WebAnnouncer(WebPage& page, const TextGrid& grid);

  void trianglesShown(std::span<const ElementValues>, TextRegion report) override {
    report_ = report;
  }
  void trianglesCleared() override {}
  void lineRefused() override;
  void passEnded(const PassRecord& pass) override;

 private:
  WebPage& page_;
  const TextGrid& grid_;
  TextRegion report_;  ///< where the last triangles' report stands
};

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

}  // namespace solvance
