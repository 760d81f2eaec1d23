#pragma once

// The words of the working: each step of a solution and each reason why no
// triangle fits, in one table, so that every front end prints the same text.
// Lengths are in feet and inches and angles in degrees and minutes, in the
// report's own fields; every line is Windows-1252 cells.

#include <string>
#include <vector>

#include "report/solution_steps.h"

namespace solvance {

/// A step in words.
struct StepText {
  /// What the step finds: "s, half the perimeter".
  std::string finds;
  /// The formula in symbols: "s = (AC + AB + BC) × 0.5".
  std::string formula;
  /// The formula with the numbers put in: "s = (4' 0.00" + 3' 0.00" + 5' 0.00") × 0.5".
  std::string substituted;
  /// The result, the decimal value beside: "6' 0.00" (6.0000 ft)"; for a
  /// test, the value it compares.
  std::string result;
  /// What a test or a refusal concludes: "below 180º: two triangles"; "" for a
  /// step that only computes.
  std::string says;
};

/// `step` in words.
StepText stepText(const SolutionStep& step);

/// Why no triangle fits, in a sentence or two a person can act on.
std::string noTriangleText(const NoTriangleReason& reason);

/// The working as lines (each at most 80 cells, most within 49): why no
/// triangle fits, if so, then the numbered steps, each as its finding, its
/// formula, the numbers put in and the result, under a heading per triangle
/// where there are two. No line is added for a pass with no steps but the
/// reason.
std::vector<std::string> workingLines(const SolutionSteps& steps);

/// A length in the report's fields, trimmed: "12' 6.00"".
std::string lengthText(double feet);

/// An angle in the report's fields, trimmed: "30º 15.00'".
std::string angleText(double radians);

}  // namespace solvance
