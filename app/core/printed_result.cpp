/*
 * Builds the page from what the outcome already holds, so nothing is solved again: the stored rows
 * become the report's lines, and the stored details are trimmed and turned into UTF-8.
 */
#include "app/core/printed_result.h"

#include <string_view>

#include "app/core/last_result.h"
#include "app/dialogue/given_values.h"
#include "app/window/windows1252.h"

namespace solvance {
namespace {

// Splits at each newline. An inner empty line is kept, but a final newline adds none: "a\n\nb\n"
// gives "a", "" and "b".
std::vector<std::string> linesOf(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.emplace_back(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  }
  return lines;
}

}  // namespace

PrintedResult printedResult(const ShownOutcome& outcome) {
  PrintedResult page;
  if (outcome.number == 0) {
    return page;
  }
  page.heading = "Solvance: triangle ABC";
  page.given = commandLineOf(outcome.givenLines);
  page.report = linesOf(lastResultText(outcome.rows, true));
  page.triangles = outcome.triangles;
  for (const std::string& line : outcome.detailsLines) {
    // A line of blanks only finds no last character and becomes an empty line, so the gap between
    // two triangles stays.
    const std::size_t last = line.find_last_not_of(' ');
    page.details.push_back(
        cellsToUtf8(std::string_view(line).substr(0, last == std::string::npos ? 0 : last + 1)));
  }
  return page;
}

}  // namespace solvance
