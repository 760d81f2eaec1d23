#pragma once

#include <array>
#include <string>

#include "solver/solver_state.h"

namespace solvance {

// The report's numbers one by one, each exactly as the report prints it but
// without the blanks that pad its field: for a reader that shows or says them
// apart from the report's lines (a table, a screen reader's words).

/// A side: whole feet, the inches beside them, decimal feet ("3", "0.00", "3.0000").
struct SideFields {
  std::string feet;
  std::string inches;
  std::string decimalFeet;
  bool operator==(const SideFields&) const = default;
};

/// An angle: whole degrees, the minutes beside them, decimal degrees, radians.
struct AngleFields {
  std::string degrees;
  std::string minutes;
  std::string decimalDegrees;
  std::string radians;
  bool operator==(const AngleFields&) const = default;
};

/// The area: whole square feet, the square inches beside them, decimal square feet.
struct AreaFields {
  std::string squareFeet;
  std::string squareInches;
  std::string decimalSquareFeet;
  bool operator==(const AreaFields&) const = default;
};

/// Every number of one triangle's report, in the report's order: the sides
/// AB, AC, BC, the angles ACB, ABC, BAC, the area. A field that does not fit
/// is its asterisks, as printed.
struct ReportFields {
  std::array<SideFields, 3> sides;
  std::array<AngleFields, 3> angles;
  AreaFields area;
  bool operator==(const ReportFields&) const = default;
};

/// The numbers of the report of the solved triangle in `state.elements`
/// (see reportLines), field by field.
ReportFields reportFields(const SolverState& state);

}  // namespace solvance
