#pragma once

#include <string>
#include <vector>

#include "app/core/shown_outcome.h"
#include "solver/solver_state.h"

namespace solvance {

/// What a printed page of the last result holds, the same in every window
/// that prints: black on white, without the screen's colours or prompts.
struct PrintedResult {
  /// The page's heading: "Solvance: triangle ABC".
  std::string heading;
  /// What the pass was given, as the command line that solves it again:
  /// "solvance AB=3 AC=4 BC=5".
  std::string given;
  /// The report's lines (both triangles with the "OR" line between them) or
  /// the message, as the window shows them: UTF-8, without the blanks that
  /// end them, from the first line that shows anything to the last.
  std::vector<std::string> report;
  /// The triangles to draw beside or below the report: none after a message.
  std::vector<ElementValues> triangles;
  /// Their details (see ShownOutcome::detailsLines), UTF-8; none after a message.
  std::vector<std::string> details;
};

/// The printed page of `outcome`, or nothing to print before the first pass
/// has ended (an outcome numbered 0): a page with no lines at all.
PrintedResult printedResult(const ShownOutcome& outcome);

}  // namespace solvance
