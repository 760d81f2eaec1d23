#include "report/triangle_details.h"

#include <cmath>
#include <string>

#include "report/field_editors.h"
#include "report/report_triangle.h"
#include "report/shown_parts.h"

namespace solvance {
namespace {

constexpr int rightDegrees = 90;

// Compares the angle as printed, degrees and minutes field, with 90º 0.00':
// -1 below it, 0 equal, 1 above. Minutes that print as 60.00 beside 89
// degrees are still 89º, as the report shows.
int compareWithRightAngle(double radians, double degreesPerRadian) {
  const ShownAngle shown = shownAngle(radians, degreesPerRadian);
  if (shown.degrees != rightDegrees) {
    return shown.degrees < rightDegrees ? -1 : 1;
  }
  return formatFixed(shown.minutes, 6, 2) == formatFixed(0.0, 6, 2) ? 0 : 1;
}

AngleKind judgeAngles(const ElementValues& elements, double degreesPerRadian) {
  AngleKind kind = AngleKind::acute;
  for (int position = angleACB; position <= angleBAC; ++position) {
    const int comparison = compareWithRightAngle(elements[position], degreesPerRadian);
    if (comparison > 0) {
      return AngleKind::obtuse;
    }
    if (comparison == 0) {
      kind = AngleKind::right;
    }
  }
  return kind;
}

// Whether two lengths print the same decimal feet. Printed values lie within
// half a unit of the last place of what they show, so two lengths further
// apart than a unit cannot print the same; nor can equal ones differ. Only
// the rest, and lengths so large that their field may overflow to
// asterisks, are formatted and compared.
bool printSame(double a, double b) {
  if (a == b) {
    return true;
  }
  constexpr double clearlyApart = 1.1e-4;  // a unit of the fourth decimal, and a margin
  constexpr double fitsTheField = 1e5;
  if (std::abs(a) < fitsTheField && std::abs(b) < fitsTheField && std::abs(a - b) > clearlyApart) {
    return false;
  }
  return formatFixed(a, decimalFeetWidth, decimalFeetDecimals) ==
         formatFixed(b, decimalFeetWidth, decimalFeetDecimals);
}

SideKind judgeSides(const ElementValues& elements) {
  const double ab = elements[sideAB];
  const double ac = elements[sideAC];
  const double bc = elements[sideBC];
  const int equalPairs =
      (printSame(ab, ac) ? 1 : 0) + (printSame(ab, bc) ? 1 : 0) + (printSame(ac, bc) ? 1 : 0);
  // Equal texts are transitive: two equal pairs bring the third.
  if (equalPairs == 3) {
    return SideKind::equilateral;
  }
  return equalPairs > 0 ? SideKind::isosceles : SideKind::scalene;
}

}  // namespace

TriangleDetails computeDetails(const ElementValues& elements, double degreesPerRadian) {
  TriangleDetails details;
  const double ab = elements[sideAB];
  const double ac = elements[sideAC];
  const double bc = elements[sideBC];
  details.perimeter = ab + ac + bc;
  // The report's own area: the heights and radii agree with what it prints.
  details.area = std::sin(elements[angleBAC]) * (ac * ab) * 0.5;
  const double twiceArea = 2.0 * details.area;
  const std::array<double, 3> sides = {ab, ac, bc};
  for (int k = 0; k < 3; ++k) {
    const double side = sides[k];
    const double other1 = sides[(k + 1) % 3];
    const double other2 = sides[(k + 2) % 3];
    details.heights[k] = twiceArea / side;
    details.medians[k] =
        0.5 * std::sqrt(2.0 * other1 * other1 + 2.0 * other2 * other2 - side * side);
    // The angle opposite side k lies between the two other sides.
    const double angle = elements[k + angleACB];
    details.bisectors[k] = 2.0 * other1 * other2 * std::cos(angle / 2.0) / (other1 + other2);
  }
  details.inradius = twiceArea / details.perimeter;
  details.circumradius = ab * ac * bc / (2.0 * twiceArea);
  details.angleKind = judgeAngles(elements, degreesPerRadian);
  details.sideKind = judgeSides(elements);
  return details;
}

FoundFrom foundFrom(const ElementValues& given, int index, int count) {
  int sides = 0;
  int missingSide = 0;
  for (int position = sideAB; position <= sideBC; ++position) {
    if (given[position] != 0.0) {
      ++sides;
    } else {
      missingSide = position;
    }
  }
  if (sides == 3) {
    return FoundFrom::threeSides;
  }
  if (sides == 1) {
    return FoundFrom::sideAndTwoAngles;
  }
  // Two sides: the angle between them is the one opposite the third side.
  if (given[missingSide + angleACB - sideAB] != 0.0) {
    return FoundFrom::twoSidesAndIncludedAngle;
  }
  if (count < 2) {
    return FoundFrom::twoSidesAndOppositeAngle;
  }
  return index == 0 ? FoundFrom::firstOfTwo : FoundFrom::secondOfTwo;
}

std::string_view angleKindName(AngleKind kind) {
  switch (kind) {
    case AngleKind::acute: return "acute";
    case AngleKind::right: return "right";
    case AngleKind::obtuse: return "obtuse";
  }
  return "";
}

std::string_view sideKindName(SideKind kind) {
  switch (kind) {
    case SideKind::scalene: return "scalene";
    case SideKind::isosceles: return "isosceles";
    case SideKind::equilateral: return "equilateral";
  }
  return "";
}

std::string_view foundFromText(FoundFrom found) {
  switch (found) {
    case FoundFrom::threeSides: return "from three sides";
    case FoundFrom::twoSidesAndIncludedAngle: return "from two sides and the angle between them";
    case FoundFrom::twoSidesAndOppositeAngle:
      return "from two sides and an angle opposite one of them, the only triangle";
    case FoundFrom::firstOfTwo:
      return "from two sides and an angle opposite one of them, the first of two";
    case FoundFrom::secondOfTwo:
      return "from two sides and an angle opposite one of them, the second of two";
    case FoundFrom::sideAndTwoAngles: return "from a side and two angles";
  }
  return "";
}

}  // namespace solvance
