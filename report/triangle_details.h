#pragma once

#include <array>
#include <string_view>

#include "solver/solver_state.h"

namespace solvance {

/// A triangle's kind by its largest angle, as the report prints the angles.
enum class AngleKind { acute, right, obtuse };

/// A triangle's kind by its sides, as the report prints their decimal feet.
enum class SideKind { scalene, isosceles, equilateral };

/// Which given values a triangle was worked out from.
enum class FoundFrom {
  threeSides,
  twoSidesAndIncludedAngle,
  twoSidesAndOppositeAngle,  ///< the only triangle these values fit
  firstOfTwo,                ///< two sides and an angle opposite one: the first of two
  secondOfTwo,               ///< the second of two
  sideAndTwoAngles,
};

/// More about a solved triangle than the report gives. Lengths in feet; each
/// array is indexed by side position less one (AB, AC, BC).
struct TriangleDetails {
  double perimeter = 0.0;
  /// The height onto each side, from the vertex opposite it.
  std::array<double, 3> heights{};
  /// The median from the vertex opposite each side to its midpoint.
  std::array<double, 3> medians{};
  /// The bisector of the angle opposite each side (ACB, ABC, BAC), to that side.
  std::array<double, 3> bisectors{};
  double inradius = 0.0;
  double circumradius = 0.0;
  /// The area in square feet, by the report's own formula.
  double area = 0.0;
  AngleKind angleKind = AngleKind::acute;
  SideKind sideKind = SideKind::scalene;
};

/// The details of the solved triangle `elements`. The kinds are judged on the
/// values as the report shows them: an angle is right when it prints as
/// 90º 0.00', and sides are equal when their decimal feet print the same.
TriangleDetails computeDetails(const ElementValues& elements, double degreesPerRadian);

/// How the triangle at `index` (0 or 1) of the `count` shown was found from
/// the values `given` (0.0 where not given), which must be three of the six.
FoundFrom foundFrom(const ElementValues& given, int index, int count);

/// "acute", "right" or "obtuse".
std::string_view angleKindName(AngleKind kind);

/// "scalene", "isosceles" or "equilateral".
std::string_view sideKindName(SideKind kind);

/// The sentence on how a triangle was found: "from three sides".
std::string_view foundFromText(FoundFrom found);

}  // namespace solvance
