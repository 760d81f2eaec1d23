#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/core/shown_outcome.h"

namespace solvance {

/// What an interactive window shows of the last finished pass once the
/// dialogue has taken `lines` on the in-memory window, as it tells the
/// window when the pass ends; none when no pass ended. With `withWorking`,
/// its details carry the working (sixteenths), as a terminal shows them.
std::optional<ShownOutcome> lastOutcomeOf(const std::vector<std::string>& lines,
                                          bool withWorking = false);

}  // namespace solvance
