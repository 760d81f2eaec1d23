#pragma once

#include <string>

namespace solvance {

/// The page's opening screen: the frame (pageFrame) a session shows at its
/// first prompt, followed by a line break. The build writes it into the page,
/// which draws it and takes keys while the program loads; the program's own
/// first frame is the same.
std::string openingScreenJson();

}  // namespace solvance
