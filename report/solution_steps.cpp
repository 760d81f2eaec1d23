#include "report/solution_steps.h"

#include <cmath>
#include <utility>

#include "solver/case_selection.h"
#include "solver/units.h"

namespace solvance {
namespace {

// The solver's threshold of its last check, held in single precision as the
// solver holds it.
constexpr double minimumAngleDegrees = 0.0001f;

bool isGiven(const ElementValues& elements, int position) { return elements[position] != 0.0; }

// Replays the solver on a copy of the values, recording each step. Every
// expression below is the solver's own, operand for operand, so that the
// results agree with it to the bit; a change to the solver must be made here
// too, and the bit-for-bit test says where it was forgotten.
class StepRecorder {
 public:
  explicit StepRecorder(const ElementValues& given) : elements_(given) {}

  SolutionSteps take() && { return std::move(result_); }

  void run() {
    int sides = 0;
    int values = 0;
    for (int position = sideAB; position <= angleBAC; ++position) {
      if (isGiven(elements_, position)) {
        ++values;
        sides += position <= sideBC ? 1 : 0;
      }
    }
    if (sides == 0) {
      refuse({NoTriangleKind::noSide});
      return;
    }
    if (sides < 3 && values < 3) {
      refuse({NoTriangleKind::tooFewValues});
      return;
    }
    if (sides == 3) {
      const bool solved = fromSides();
      finish(solved && checkAngles());
      return;
    }
    const CaseRow* row = matchingCaseRow(elements_);
    if (row == nullptr) {
      oneSideTwoAngles();
    } else if (row->operation == CaseOperation::includedAngle) {
      const bool solved =
          includedAngle(row->firstSide, row->secondSide, row->angle, row->thirdSide);
      finish(solved && checkAngles());
    } else {
      ambiguous(*row);
    }
  }

 private:
  SolutionStep& record(StepKind kind, int finds, std::array<int, 4> names,
                       std::vector<double> inputs, double value) {
    SolutionStep step;
    step.kind = kind;
    step.triangle = triangle_;
    step.finds = finds;
    step.names = names;
    step.inputs = std::move(inputs);
    step.value = value;
    result_.steps.push_back(std::move(step));
    return result_.steps.back();
  }

  // The half-angle tangents through the inscribed radius; false when the
  // sides form no triangle.
  bool fromSides() {
    ElementValues& e = elements_;
    const double s = (e[sideAC] + e[sideAB] + e[sideBC]) * 0.5;
    record(StepKind::semiPerimeter, 0, {sideAC, sideAB, sideBC}, {e[sideAC], e[sideAB], e[sideBC]},
           s);
    const double q = (s - e[sideAB]) * (s - e[sideAC]) * (s - e[sideBC]) / s;
    SolutionStep& squared = record(StepKind::inradiusSquared, 0, {sideAB, sideAC, sideBC},
                                   {s, e[sideAB], e[sideAC], e[sideBC]}, q);
    if (!(q > 0.0)) {
      squared.refuses = true;
      return false;
    }
    const double r = std::sqrt(q);
    record(StepKind::inradius, 0, {}, {q}, r);
    for (int side = sideAB; side <= sideBC; ++side) {
      e[side + 3] = 2.0 * std::atan(r / (s - e[side]));
      record(StepKind::halfAngle, side + 3, {side}, {r, s, e[side]}, e[side + 3]);
    }
    return true;
  }

  bool includedAngle(int firstSide, int secondSide, int angle, int target) {
    ElementValues& e = elements_;
    const double a = e[firstSide];
    const double b = e[secondSide];
    const double t = a * a + b * b;
    const double u = (a * 2.0) * b;
    e[target] = std::sqrt(t - std::cos(e[angle]) * u);
    record(StepKind::lawOfCosines, target, {firstSide, secondSide, angle}, {a, b, e[angle]},
           e[target]);
    return fromSides();
  }

  // True when every angle passes; records the check either way.
  bool checkAngles() {
    const ElementValues& e = elements_;
    failedAngle_ = 0;
    double smallest = 0.0;
    for (int angle = angleACB; angle <= angleBAC; ++angle) {
      const double degrees = e[angle] * systemDegreesPerRadian;
      if (!(degrees > minimumAngleDegrees) && failedAngle_ == 0) {
        failedAngle_ = angle;
      }
      if (angle == angleACB || degrees < smallest) {
        smallest = degrees;
      }
    }
    const bool passes = failedAngle_ == 0;
    SolutionStep& check =
        record(StepKind::angleCheck, 0, {angleACB, angleABC, angleBAC, failedAngle_},
               {e[angleACB], e[angleABC], e[angleBAC]},
               passes ? smallest : e[failedAngle_] * systemDegreesPerRadian);
    check.holds = passes;
    check.refuses = !passes;
    return passes;
  }

  void oneSideTwoAngles() {
    ElementValues& e = elements_;
    // Summed as the solver sums them, the missing angle (0.0) among them;
    // adding 0.0 changes no value, so the formula names the two given.
    const double sum = (e[angleABC] + e[angleACB]) + e[angleBAC];
    const double missing = systemPi - sum;
    std::array<int, 4> addends{};
    int missingAngle = 0;
    std::size_t next = 0;
    for (const int angle : {angleABC, angleACB, angleBAC}) {
      if (isGiven(e, angle)) {
        addends[next++] = angle;
      }
    }
    for (int angle = angleACB; angle <= angleBAC; ++angle) {
      if (!isGiven(e, angle)) {
        e[angle] = missing;
        missingAngle = angle;
      }
    }
    record(StepKind::angleFromHalfTurn, missingAngle, addends, {e[addends[0]], e[addends[1]]},
           missing);
    const int givenSide = isGiven(e, sideAB) ? sideAB : isGiven(e, sideAC) ? sideAC : sideBC;
    const double u = std::sin(e[givenSide + 3]);
    for (int side = sideAB; side <= sideBC; ++side) {
      if (side != givenSide) {
        e[side] = std::sin(e[side + 3]) * e[givenSide] / u;
        record(StepKind::lawOfSines, side, {side + 3, givenSide, givenSide + 3},
               {e[side + 3], e[givenSide], e[givenSide + 3]}, e[side]);
      }
    }
    if (!checkAngles()) {
      NoTriangleReason reason;
      if (!(missing > 0.0)) {
        reason.kind = NoTriangleKind::anglesFillHalfTurn;
        reason.positions = {addends[0], addends[1], 0};
        reason.values = {e[addends[0]], e[addends[1]], 0.0};
        reason.measure = sum;
      } else {
        reason = angleTooSmall();
      }
      refuse(reason);
      return;
    }
    result_.triangles.push_back(e);
  }

  void ambiguous(const CaseRow& row) {
    ElementValues& e = elements_;
    const int opposite = row.firstSide;
    const int other = row.secondSide;
    // The angle opposite the other side: the one angle the row names not.
    const int otherAngle = other + 3;
    const double given = e[row.angle];
    const double x = std::sin(given) * e[other] / e[opposite];
    SolutionStep& sine =
        record(StepKind::sineOfOtherAngle, 0, {row.angle, other, opposite, otherAngle},
               {given, e[other], e[opposite]}, x);
    if (x > 1.0 || !(x > 0.0)) {
      sine.refuses = true;
      NoTriangleReason reason;
      reason.kind = x > 1.0 ? NoTriangleKind::sideTooShort : NoTriangleKind::sineNotPositive;
      reason.positions = {opposite, other, row.angle};
      reason.values = {e[opposite], e[other], given};
      // The least the opposite side must measure to reach the third side.
      reason.measure = x > 1.0 ? e[other] * std::sin(given) : x;
      refuse(reason);
      return;
    }
    const double y = std::asin(x);
    record(StepKind::smallerAngle, 0, {otherAngle}, {x}, y);
    const double firstThird = (systemPi - y) - given;
    const double secondThird = y - given;
    SolutionStep& third = record(StepKind::firstThirdAngle, row.thirdAngle,
                                 {row.angle, otherAngle, row.thirdAngle}, {y, given}, firstThird);
    if (!(firstThird > 0.0)) {
      third.refuses = true;
      NoTriangleReason reason;
      reason.kind = NoTriangleKind::noRoomForThirdAngle;
      reason.positions = {row.angle, otherAngle, row.thirdAngle};
      reason.values = {given, y, firstThird};
      reason.measure = given + y;
      refuse(reason);
      return;
    }
    e[row.thirdAngle] = firstThird;
    const double sum = (systemPi - y) + given;
    const bool two = sum < systemPi;
    record(StepKind::secondTriangleTest, 0, {row.angle, otherAngle}, {y, given}, sum).holds = two;
    if (two) {
      // The first of two is shown whatever its own check says, as the solver shows it.
      triangle_ = 1;
      const bool firstSolved = includedAngle(opposite, other, row.thirdAngle, row.thirdSide);
      result_.triangles.push_back(e);
      triangle_ = 2;
      e[row.thirdAngle] = secondThird;
      record(StepKind::secondThirdAngle, row.thirdAngle, {row.angle, otherAngle, row.thirdAngle},
             {y, given}, secondThird);
      const bool solved = includedAngle(opposite, other, row.thirdAngle, row.thirdSide);
      const bool passes = solved && checkAngles();
      result_.triangles.push_back(e);
      // A first triangle its sides refused leaves the same flag as a second
      // that failed: the solver then shows the first alone.
      result_.secondRefused = !(firstSolved && passes);
      return;
    }
    const bool solved = includedAngle(opposite, other, row.thirdAngle, row.thirdSide);
    finish(solved && checkAngles());
  }

  // Ends a pass of one triangle: kept when it passed, else explained.
  void finish(bool solved) {
    if (solved) {
      result_.triangles.push_back(elements_);
      return;
    }
    const NoTriangleReason tooLong = sideTooLong();
    // A side not shorter than the other two together explains the failure
    // whichever test found it; otherwise it is an angle too small.
    if (tooLong.measure <= tooLong.values[0] || failedAngle_ == 0) {
      refuse(tooLong);
    } else {
      refuse(angleTooSmall());
    }
  }

  // The side that is longest against the sum of the other two.
  NoTriangleReason sideTooLong() const {
    const ElementValues& e = elements_;
    NoTriangleReason reason;
    reason.kind = NoTriangleKind::sideTooLong;
    bool found = false;
    double excess = 0.0;
    for (int side = sideAB; side <= sideBC; ++side) {
      const int first = side == sideAB ? sideAC : sideAB;
      const int second = side == sideBC ? sideAC : sideBC;
      const double others = e[first] + e[second];
      if (!found || e[side] - others > excess) {
        found = true;
        excess = e[side] - others;
        reason.positions = {side, first, second};
        reason.values = {e[side], e[first], e[second]};
        reason.measure = others;
      }
    }
    return reason;
  }

  NoTriangleReason angleTooSmall() const {
    NoTriangleReason reason;
    reason.kind = NoTriangleKind::angleTooSmall;
    reason.positions = {failedAngle_, 0, 0};
    reason.values = {elements_[failedAngle_], 0.0, 0.0};
    reason.measure = elements_[failedAngle_] * systemDegreesPerRadian;
    return reason;
  }

  void refuse(NoTriangleReason reason) {
    reason.given = given_;
    result_.noTriangle = reason;
  }

  ElementValues elements_;
  const ElementValues given_ = elements_;
  SolutionSteps result_;
  int triangle_ = 0;
  int failedAngle_ = 0;  ///< the first angle the last check refused, or 0
};

}  // namespace

StepQuantity resultQuantity(StepKind kind) {
  switch (kind) {
    case StepKind::semiPerimeter:
    case StepKind::inradius:
    case StepKind::lawOfCosines:
    case StepKind::lawOfSines: return StepQuantity::length;
    case StepKind::inradiusSquared: return StepQuantity::squareFeet;
    case StepKind::sineOfOtherAngle: return StepQuantity::number;
    case StepKind::angleCheck: return StepQuantity::degrees;
    case StepKind::halfAngle:
    case StepKind::smallerAngle:
    case StepKind::firstThirdAngle:
    case StepKind::secondTriangleTest:
    case StepKind::secondThirdAngle:
    case StepKind::angleFromHalfTurn: break;
  }
  return StepQuantity::angle;
}

SolutionSteps solutionSteps(const ElementValues& given) {
  StepRecorder recorder(given);
  recorder.run();
  return std::move(recorder).take();
}

}  // namespace solvance
