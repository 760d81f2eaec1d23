/*
 * Computes the details of each triangle of a pass from its values and gathers their lines in one
 * list, telling from the given values, the index and the count how each was found.
 */
#include "app/core/pass_details.h"

#include <utility>

#include "report/details_text.h"
#include "report/triangle_details.h"
#include "solver/units.h"

namespace solvance {

std::vector<std::string> passDetailsLines(const PassRecord& pass) {
  std::vector<std::string> lines;
  const int count = static_cast<int>(pass.triangles.size());
  for (int index = 0; index < count; ++index) {
    // The separator goes before each triangle but the first, so none trails the last.
    if (index > 0) {
      lines.push_back(std::string());
    }
    const ElementValues& triangle = pass.triangles[static_cast<std::size_t>(index)];
    appendDetailsLines(lines, computeDetails(triangle, systemDegreesPerRadian),
                       foundFrom(pass.given, index, count));
  }
  return lines;
}

}  // namespace solvance
