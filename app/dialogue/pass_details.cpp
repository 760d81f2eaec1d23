/*
 * Builds a pass's details as one list of text lines, a block per triangle in stored order; a pass
 * without triangles gives an empty list.
 */
#include "app/dialogue/pass_details.h"

#include "report/details_text.h"
#include "report/triangle_details.h"
#include "solver/units.h"

namespace solvance {

std::vector<std::string> passDetailsLines(const PassRecord& pass) {
  std::vector<std::string> lines;
  const int count = static_cast<int>(pass.triangles.size());
  for (int index = 0; index < count; ++index) {
    // Blank lines only separate blocks: one triangle gets none, two get one between them.
    if (index > 0) {
      lines.emplace_back();
    }
    const ElementValues& triangle = pass.triangles[static_cast<std::size_t>(index)];
    std::vector<std::string> details = detailsLines(
        computeDetails(triangle, systemDegreesPerRadian), foundFrom(pass.given, index, count));
    lines.insert(lines.end(), details.begin(), details.end());
  }
  return lines;
}

}  // namespace solvance
