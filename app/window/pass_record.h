#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "app/window/text_window.h"
#include "report/report_triangle.h"
#include "solver/solver_state.h"

namespace solvance {

/// How a dialogue pass ended.
enum class PassOutcome { triangle, twoTriangles, noSide, tooFewValues, noTriangle };

/// What one finished pass was given and what came of it, as the dialogue
/// tells its window. The views live only as long as the call.
struct PassRecord {
  /// The values as stored from the typed lines: sides in feet, angles in
  /// radians; 0.0 where a value was not given or not asked for.
  ElementValues given{};
  /// The accepted line typed at each prompt (cells), in the prompts' order
  /// (AB, AC, BC, ACB, ABC, BAC); "" where none was asked.
  std::array<std::string, 6> lines{};
  PassOutcome outcome = PassOutcome::noSide;
  /// The message as shown, without the blanks that pad it; "" with a triangle.
  std::string_view message;
  /// The triangles shown, in the order printed; none with a message. After
  /// two triangles fit, the second is left out when it fails the angle check.
  std::span<const ElementValues> triangles;
  /// Where the triangles' report stands in the window.
  TextRegion report;
  /// The report lines written for each of `triangles`, as reportLines
  /// composed them (the area text with its trailing blank).
  std::span<const std::array<std::string, reportLineCount>> reports;
};

}  // namespace solvance
