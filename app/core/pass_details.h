#pragma once

#include <string>
#include <vector>

#include "app/window/pass_record.h"

namespace solvance {

/// The details of the triangles a pass showed, as an interactive window shows
/// them: each triangle's detailsLines, an empty line between two; none after
/// a message.
std::vector<std::string> passDetailsLines(const PassRecord& pass);

}  // namespace solvance
