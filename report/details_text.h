#pragma once

#include <string>
#include <vector>

#include "report/triangle_details.h"

namespace solvance {

/// The details as lines of Windows-1252 cells, each at most 80 wide: how the
/// triangle was found, its kind, then every length in whole feet and inches
/// and in decimal feet, in the report's own fields:
///   " Perimeter       =      12',   0.00"     12.0000"
std::vector<std::string> detailsLines(const TriangleDetails& details, FoundFrom found);

}  // namespace solvance
