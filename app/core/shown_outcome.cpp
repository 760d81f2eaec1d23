/*
 * Takes a copy of a finished pass and, on request, extends its details with the working.
 * shownOutcome must come first: it fills the triangles, details, foundFrom and given values from
 * which addWorking writes detailsLines anew. The numbers are kept beside the text for this reason,
 * so another inch fraction needs neither the pass nor the grid.
 */
#include "app/core/shown_outcome.h"

#include "app/core/step_texts.h"
#include "report/details_text.h"
#include "solver/units.h"

namespace solvance {

ShownOutcome shownOutcome(const PassRecord& pass, int number, const TextGrid& grid) {
  ShownOutcome outcome;
  outcome.number = number;
  outcome.givenLines = pass.lines;
  outcome.given = pass.given;
  outcome.triangles.assign(pass.triangles.begin(), pass.triangles.end());
  const int count = static_cast<int>(pass.triangles.size());
  for (int index = 0; index < count; ++index) {
    const ElementValues& triangle = outcome.triangles[static_cast<std::size_t>(index)];
    // details, foundFrom and triangles grow in step, one entry per triangle; addWorking reads all
    // three with the same index.
    outcome.details.push_back(computeDetails(triangle, systemDegreesPerRadian));
    outcome.foundFrom.push_back(foundFrom(pass.given, index, count));
    if (index > 0) {
      outcome.detailsLines.emplace_back();
    }
    appendDetailsLines(outcome.detailsLines, outcome.details.back(), outcome.foundFrom.back());
  }
  outcome.report = pass.report;
  // A message stands on the cleared window's first row.
  const int first = count > 0 ? pass.report.top : 1;
  const int last = count > 0 ? pass.report.bottom : 1;
  // Both ends are included, so a report from row 5 to row 9 gives five rows. After a message first
  // and last are both 1, which gives one.
  for (int row = first; row <= last; ++row) {
    outcome.rows.emplace_back(grid.row(row));
  }
  return outcome;
}

void addWorking(ShownOutcome& outcome, int inchFraction) {
  outcome.inchFraction = inchFraction;
  outcome.workingShown = true;

  // The lines are built apart and replace the old ones at the end, so a second call with another
  // fraction doesn't add the working twice.
  std::vector<std::string> lines;
  for (std::size_t index = 0; index < outcome.triangles.size(); ++index) {
    if (index > 0) {
      lines.emplace_back();
    }
    appendDetailsLines(lines, outcome.details[index], outcome.foundFrom[index]);
    lines.emplace_back();
    appendTradeLengthLines(lines, outcome.triangles[index], outcome.details[index], inchFraction);
  }
  const std::vector<std::string> working = workingLines(solutionSteps(outcome.given));
  // After a message there are no triangle lines, so the reason starts the list without an empty
  // line above it.
  if (!lines.empty() && !working.empty()) {
    lines.emplace_back();
  }
  lines.insert(lines.end(), working.begin(), working.end());
  outcome.detailsLines = std::move(lines);
}

}  // namespace solvance
