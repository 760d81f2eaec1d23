#pragma once

#include <array>
#include <optional>
#include <vector>

#include "solver/solver_state.h"

namespace solvance {

/// What one step of a solution works out, and so which formula it follows.
/// The names of the values it uses (element positions) and the values put in
/// are listed in the order the formula names them; see each kind.
enum class StepKind {
  /// s = (AC + AB + BC) × 0.5. Names AC, AB, BC; puts in AC, AB, BC.
  semiPerimeter,
  /// q = (s - AB) × (s - AC) × (s - BC) ÷ s, the inradius squared. Names AB,
  /// AC, BC; puts in s, AB, AC, BC. Refuses when q is not above 0.
  inradiusSquared,
  /// r = sqrt(q), the inradius. Puts in q.
  inradius,
  /// An angle = 2 × atan(r ÷ (s - the side opposite it)). Names the side;
  /// puts in r, s and the side.
  halfAngle,
  /// A side = sqrt(a × a + b × b - cos(C) × ((a × 2) × b)). Names a, b and C
  /// (the angle between them); puts in their values.
  lawOfCosines,
  /// x = sin(G) × b ÷ a, the sine of the angle opposite b. Names G, b, a and
  /// the angle opposite b; puts in G, b, a. Refuses when x is above 1 or not above 0.
  sineOfOtherAngle,
  /// Y = asin(x), the smaller angle opposite b. Names that angle; puts in x.
  smallerAngle,
  /// The third angle of the first triangle = (180º - Y) - G. Names G and the
  /// angle opposite b; puts in Y and G. Refuses when it is not above 0.
  firstThirdAngle,
  /// (180º - Y) + G < 180º: whether a second triangle fits. Names G and the
  /// angle opposite b; puts in Y and G. The value is the sum.
  secondTriangleTest,
  /// The third angle of the second triangle = Y - G. Names G and the angle
  /// opposite b; puts in Y and G.
  secondThirdAngle,
  /// The missing angle = 180º - (the two given, summed in the solver's
  /// order). Names the two given angles; puts in their values.
  angleFromHalfTurn,
  /// A side = sin(the angle opposite it) × the given side ÷ sin(the angle
  /// opposite that). Names those three; puts in their values.
  lawOfSines,
  /// Every angle above 0.0001º. Names ACB, ABC, BAC and, when one fails, the
  /// first that fails; puts in their values. The value is that angle in
  /// degrees, else the smallest.
  angleCheck,
};

/// What a step's value measures.
enum class StepQuantity {
  length,      ///< feet
  squareFeet,  ///< the inradius squared
  angle,       ///< radians
  number,      ///< x, a sine
  degrees,     ///< the last check's angle, in degrees as it compares them
};

/// What the value of a step of `kind` measures.
StepQuantity resultQuantity(StepKind kind);

/// One step: the formula it follows with the values put in, and its result,
/// each computed with the solver's own operations in the solver's order.
struct SolutionStep {
  StepKind kind = StepKind::semiPerimeter;
  /// Which triangle it works on: 0 for the one triangle, or for the steps
  /// before two are told apart; 1 or 2 for the first or second of two.
  int triangle = 0;
  /// The element position it works out (1 to 6), or 0 for a working value.
  int finds = 0;
  /// The element positions the formula names, in its order; 0 past the last.
  std::array<int, 4> names{};
  /// The values put in, in the formula's order.
  std::vector<double> inputs;
  /// The result: feet, square feet, radians, or a plain number (x).
  double value = 0.0;
  /// For the tests (the angle check, the second triangle): whether it holds.
  bool holds = true;
  /// The pass (or, for the second of two, that triangle) ends here without a triangle.
  bool refuses = false;
};

/// Why a pass showed a message in place of a triangle.
enum class NoTriangleKind {
  noSide,           ///< no side was given
  tooFewValues,     ///< fewer than three values were given
  sideTooLong,      ///< a side is not shorter than the sum of the other two
  sideTooShort,     ///< the side opposite the given angle cannot reach the other side (x above 1)
  sineNotPositive,  ///< x is not above 0: the given angle is 180º or more, or a side is negative
  anglesFillHalfTurn,   ///< the two given angles fill half a turn or more
  noRoomForThirdAngle,  ///< the given angle and the smaller angle that fits fill half a turn
  angleTooSmall,        ///< an angle comes out at or below 0.0001º
};

/// The reason behind a message, with the values it names.
struct NoTriangleReason {
  NoTriangleKind kind = NoTriangleKind::noSide;
  /// The element positions it names, in the order its sentence names them:
  /// sideTooLong the long side and the two others; sideTooShort and
  /// sineNotPositive the side opposite the angle, the other side and the
  /// angle; anglesFillHalfTurn the two angles given; noRoomForThirdAngle the
  /// angle given, the angle opposite the other side and the third angle;
  /// angleTooSmall the angle. 0 past the last.
  std::array<int, 3> positions{};
  /// The values of those positions as the pass had them.
  std::array<double, 3> values{};
  /// What the sentence measures: the sum of the two other sides (feet); the
  /// length the opposite side needs at least (feet); x; the two angles'
  /// sum or the given angle plus Y (radians); the angle (degrees).
  double measure = 0.0;
  /// The values given (0.0 where not): the messages about missing values
  /// name them and what would be enough.
  ElementValues given{};
};

/// How a pass was solved, step by step, or why it was not.
struct SolutionSteps {
  std::vector<SolutionStep> steps;
  /// The triangles the steps worked out, as the solver left each: one, two,
  /// or none when the pass ended in a message. When the second of two fails
  /// the last check it is still here, and `secondRefused` is set.
  std::vector<ElementValues> triangles;
  bool secondRefused = false;
  /// Set when the pass showed a message.
  std::optional<NoTriangleReason> noTriangle;
};

/// The steps of a pass given `given` (sides in feet, angles in radians, 0.0
/// where not given), as the dialogue and the solver take them: each value
/// computed with the same operations in the same order, so each result is
/// bit for bit the solver's.
SolutionSteps solutionSteps(const ElementValues& given);

}  // namespace solvance
