/*
 * Builds what a screen reader is told from the rows the grid holds at that moment, and passes
 * transcript text on to the page's record. The report's region is stored when triangles are shown
 * and read when the pass ends, so for a pass with reports trianglesShown must come before
 * passEnded.
 */
#include "app/web/web_announcer.h"

#include <string>
#include <string_view>

#include "app/window/windows1252.h"

namespace solvance {
namespace {

// Rows `first` to `last` of `grid` as UTF-8 lines.
std::string rowsText(const TextGrid& grid, int first, int last) {
  std::string text;
  // Both ends are included; `first` above `last` gives empty text.
  for (int row = first; row <= last; ++row) {
    appendCellsAsUtf8(text, grid.row(row));
    text.push_back('\n');
  }
  return text;
}

}  // namespace

WebAnnouncer::WebAnnouncer(WebPage& page, const TextGrid& grid) : page_(page), grid_(grid) {}

void WebAnnouncer::lineRefused() { page_.announce(rowsText(grid_, 1, 2)); }

void WebAnnouncer::passEnded(const PassRecord& pass) {
  page_.announce(pass.reports.empty() ? cellsToUtf8(pass.message)
                                      : rowsText(grid_, report_.top, report_.bottom));
}

void PageRecord::write(std::string_view text, bool /*flush*/) {
  if (!text.empty()) {
    page_.record(text);
  }
}

}  // namespace solvance
