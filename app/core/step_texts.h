#pragma once

// The words of the working: each step of a solution and each reason why no
// triangle fits, in one table, so that every front end prints the same text.
// Lengths are in feet and inches and angles in degrees and minutes, in the
// report's own fields; every line is Windows-1252 cells.

#include <string>
#include <string_view>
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

/// Sets `text` to `step` in words, reusing the room its strings hold: for a
/// window that tells thousands of steps a second.
void setStepText(const SolutionStep& step, StepText& text);

/// Sets the words of `text` that put no number in (finds, formula, says):
/// the same for every step of one kind that finds and names the same
/// elements and concludes alike (holds, refuses).
void setStepWords(const SolutionStep& step, StepText& text);

/// Sets the words of `text` that put the numbers in (substituted, result).
void setStepNumbers(const SolutionStep& step, StepText& text);

/// `step` as the working sets it out, one line each, neither numbered nor
/// indented nor broken: what it finds, the formula, the numbers put in
/// ("= ..." below the formula; for a test, what it compares and its value),
/// the result ("= ..."), then what it says, if anything.
std::vector<std::string> stepLines(const SolutionStep& step);

/// Why no triangle fits, in a sentence or two a person can act on.
std::string noTriangleText(const NoTriangleReason& reason);

/// The working as lines (each at most 80 cells, most within 49): why no
/// triangle fits, if so, then the numbered steps, each as its finding, its
/// formula, the numbers put in and the result, under a heading per triangle
/// where there are two. No line is added for a pass with no steps but the
/// reason.
std::vector<std::string> workingLines(const SolutionSteps& steps);

/// The headings the working's lines stand under.
enum class WorkingHeading {
  noTriangleFits,     ///< "No triangle fits:", above the reason
  howItWasWorkedOut,  ///< "How it was worked out:", above the steps
  firstTriangle,      ///< "The first triangle:", above the steps of the first of two
  secondTriangle,     ///< "The second triangle:", above the steps of the second
  secondNotShown,     ///< "The second triangle is not shown.", after its steps when it failed
};

/// The words of `heading`.
std::string_view workingHeading(WorkingHeading heading);

/// A length in the report's fields, trimmed: "12' 6.00"".
std::string lengthText(double feet);

/// An angle in the report's fields, trimmed: "30º 15.00'".
std::string angleText(double radians);

}  // namespace solvance
