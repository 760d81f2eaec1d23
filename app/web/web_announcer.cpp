#include "app/web/web_announcer.h"

#include <string_view>

#include "app/window/windows1252.h"

namespace solvance {
namespace {

// `lines` (cells, each ended by a line end) as UTF-8 lines without the blanks
// that lead or trail them, and none left empty.
std::string spokenLines(std::string_view lines) {
  std::string spoken;
  while (!lines.empty()) {
    const std::size_t end = lines.find('\n');
    std::string_view line = lines.substr(0, end);
    lines = end == std::string_view::npos ? std::string_view{} : lines.substr(end + 1);
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string_view::npos) {
      continue;
    }
    line = line.substr(first, line.find_last_not_of(' ') - first + 1);
    appendCellsAsUtf8(spoken, line);
    spoken.push_back('\n');
  }
  return spoken;
}

}  // namespace

WebAnnouncer::WebAnnouncer(WebPage& page, const TextGrid& grid) : page_(page), grid_(grid) {}

void WebAnnouncer::lineRefused() { page_.announce(spokenLines(grid_.screen(1, 2))); }

void WebAnnouncer::passEnded(const PassRecord& pass) {
  std::string lines;
  if (pass.reports.empty()) {
    lines.append(pass.message).push_back('\n');
  }
  for (const auto& report : pass.reports) {
    for (const std::string& line : report) {
      lines.append(line).push_back('\n');
    }
  }
  page_.announce(spokenLines(lines));
}

void PageRecord::write(std::string_view text, bool /*flush*/) {
  if (!text.empty()) {
    page_.record(text);
  }
}

}  // namespace solvance
