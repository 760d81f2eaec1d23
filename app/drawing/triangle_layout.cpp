#include "app/drawing/triangle_layout.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

namespace solvance {
namespace {

// Vertices are numbered 0 (A), 1 (B) and 2 (C).
constexpr std::string_view vertexLetters = "ABC";

/// A point of a sketch, in feet, y upward.
struct FootPoint {
  double x = 0.0;
  double y = 0.0;
};

struct SketchLine {
  int triangle;
  int from;  ///< vertex number
  int to;
  LineStyle style;
};

struct SketchLabel {
  std::string text;
  int triangle;
  int vertex;
  LabelSide side;
};

/// The triangles in feet, placed and oriented but not yet scaled: the base
/// line is y = 0 and the apex, the one vertex off it, lies above.
struct Sketch {
  std::vector<std::array<FootPoint, 3>> vertices;
  int apex = 0;
  std::vector<SketchLine> lines;
  std::vector<SketchLabel> labels;
};

/// The side (element position) that lies opposite vertex `vertex`: BC, AC, AB.
int sideOpposite(int vertex) { return sideBC - vertex; }

/// The side between two vertices: the one opposite the third.
int sideBetween(int first, int second) { return sideOpposite(3 - first - second); }

std::string letter(int vertex) { return std::string(1, vertexLetters[vertex]); }

/// The three sides of `values`, indexed by the vertex each lies opposite.
std::array<double, 3> sidesOpposite(const ElementValues& values) {
  return {values[sideOpposite(0)], values[sideOpposite(1)], values[sideOpposite(2)]};
}

/// The height of a triangle over its side `base`, from its area by Kahan's
/// arrangement of Heron's formula, which stays accurate for a needle where the
/// plain formula loses every digit. Sides that fit no triangle give 0.
double heightOver(double base, double left, double right) {
  std::array<double, 3> s{base, left, right};
  std::sort(s.begin(), s.end(), std::greater<>());
  const double a = s[0];
  const double b = s[1];
  const double c = s[2];
  const double product = (a + (b + c)) * (c - (a - b)) * (c + (a - b)) * (a + (b - c));
  const double area = product > 0.0 ? 0.25 * std::sqrt(product) : 0.0;
  return 2.0 * area / base;
}

/// The third vertex of a triangle on the base from (0, 0) to (`base`, 0),
/// `toLeft` from the left end and `toRight` from the right end, above the base.
FootPoint apexOver(double base, double toLeft, double toRight) {
  const double x = (toLeft * toLeft + base * base - toRight * toRight) / (2.0 * base);
  return {x, heightOver(base, toLeft, toRight)};
}

bool holdsSides(const ElementValues& values) {
  for (int side = sideAB; side <= sideBC; ++side) {
    if (!(std::isfinite(values[side]) && values[side] > 0.0)) {
      return false;
    }
  }
  return true;
}

// One triangle stands on its longest side, with BC, then AC, preferred among
// equals, so that an equilateral or isosceles triangle shows A at the top.
Sketch sketchOne(const ElementValues& values) {
  const std::array<double, 3> opposite = sidesOpposite(values);
  int apex = 0;
  for (int vertex = 1; vertex < 3; ++vertex) {
    if (opposite[vertex] > opposite[apex]) {
      apex = vertex;
    }
  }
  const int left = apex == 0 ? 1 : 0;
  const int right = apex == 2 ? 1 : 2;
  const double base = opposite[apex];
  FootPoint top = apexOver(base, opposite[right], opposite[left]);
  // The base is the longest side, so its angles are at most right angles and
  // the apex lies over it; the clamp only absorbs rounding.
  top.x = std::clamp(top.x, 0.0, base);

  Sketch sketch;
  sketch.apex = apex;
  std::array<FootPoint, 3>& vertices = sketch.vertices.emplace_back();
  vertices[left] = {0.0, 0.0};
  vertices[right] = {base, 0.0};
  vertices[apex] = top;
  sketch.lines = {{0, left, right, LineStyle::solid},
                  {0, left, apex, LineStyle::solid},
                  {0, right, apex, LineStyle::solid}};
  sketch.labels = {{letter(left), 0, left, LabelSide::left},
                   {letter(right), 0, right, LabelSide::right},
                   {letter(apex), 0, apex, LabelSide::above}};
  return sketch;
}

// Two triangles of an ambiguous case share two sides: the one opposite the
// given angle (a) and the one beside it (b), and so the apex where a and b
// meet and the vertex with the given angle. Their third sides differ, and
// with them the vertex at the far end of the third side, which swings along
// the line from the given angle. The triangles are told apart by their values
// alone: the apex lies opposite the side that differs most, and of the shared
// sides the shorter is a, opposite the given angle.
Sketch sketchPair(const ElementValues& first, const ElementValues& second) {
  const std::array<double, 3> opposite1 = sidesOpposite(first);
  const std::array<double, 3> opposite2 = sidesOpposite(second);
  int apex = 0;
  for (int vertex = 1; vertex < 3; ++vertex) {
    if (std::abs(opposite1[vertex] - opposite2[vertex]) >
        std::abs(opposite1[apex] - opposite2[apex])) {
      apex = vertex;
    }
  }
  const int earlier = apex == 0 ? 1 : 0;
  const int later = apex == 2 ? 1 : 2;
  const int givenAngle = opposite1[earlier] <= opposite1[later] ? earlier : later;
  const int swinging = 3 - apex - givenAngle;
  const double a = opposite1[givenAngle];
  const double b = opposite1[swinging];
  const double firstThirdSide = opposite1[apex];
  const double secondThirdSide = opposite2[apex];
  const FootPoint top = apexOver(firstThirdSide, b, a);

  Sketch sketch;
  sketch.apex = apex;
  for (const double thirdSide : {firstThirdSide, secondThirdSide}) {
    std::array<FootPoint, 3>& vertices = sketch.vertices.emplace_back();
    vertices[givenAngle] = {0.0, 0.0};
    vertices[swinging] = {thirdSide, 0.0};
    vertices[apex] = top;
  }
  sketch.lines = {{1, swinging, apex, LineStyle::dotted},
                  {1, givenAngle, swinging, LineStyle::dotted},
                  {0, givenAngle, swinging, LineStyle::solid},
                  {0, givenAngle, apex, LineStyle::solid},
                  {0, swinging, apex, LineStyle::solid}};
  sketch.labels = {{letter(givenAngle), 0, givenAngle, LabelSide::left},
                   {letter(apex), 0, apex, LabelSide::above},
                   {letter(swinging) + "1", 0, swinging, LabelSide::below},
                   {letter(swinging) + "2", 1, swinging, LabelSide::below}};
  return sketch;
}

/// Scales the sketch to the space, the same in every direction once the dots'
/// aspect is allowed for, as large as the room inside the margins allows, and
/// centres it there.
TriangleLayout fitToSpace(const Sketch& sketch, const DotSpace& space) {
  double left = 0.0;
  double right = 0.0;
  double top = 0.0;
  for (const std::array<FootPoint, 3>& vertices : sketch.vertices) {
    for (const FootPoint& point : vertices) {
      left = std::min(left, point.x);
      right = std::max(right, point.x);
      top = std::max(top, point.y);
    }
  }
  // The room between the centres of the outermost dots inside the margins.
  const double roomX = space.width - 1 - 2 * space.marginX;
  const double roomY = space.height - 1 - 2 * space.marginY;
  // Dots down per foot; a foot across takes dotsDown / dotAspect dots.
  double dotsDown = roomX * space.dotAspect / (right - left);
  if (top > 0.0) {
    dotsDown = std::min(dotsDown, roomY / top);
  }
  const double dotsAcross = dotsDown / space.dotAspect;
  const double apexHeight = std::max(top * dotsDown, thinnestApexHeight);
  const double originX = space.marginX + (roomX - (right - left) * dotsAcross) / 2.0;
  const double baseY = space.marginY + (roomY - apexHeight) / 2.0 + apexHeight;

  TriangleLayout layout;
  for (const std::array<FootPoint, 3>& vertices : sketch.vertices) {
    std::array<DotPoint, 3>& placed = layout.vertices.emplace_back();
    for (int vertex = 0; vertex < 3; ++vertex) {
      const FootPoint& point = vertices[vertex];
      const double height = vertex == sketch.apex ? std::max(point.y * dotsDown, thinnestApexHeight)
                                                  : point.y * dotsDown;
      placed[vertex] = {originX + (point.x - left) * dotsAcross, baseY - height};
    }
  }
  for (const SketchLine& line : sketch.lines) {
    const std::array<DotPoint, 3>& placed = layout.vertices[line.triangle];
    layout.lines.push_back({placed[line.from], placed[line.to], line.style, line.triangle,
                            sideBetween(line.from, line.to)});
  }
  for (const SketchLabel& label : sketch.labels) {
    layout.labels.push_back(
        {label.text, layout.vertices[label.triangle][label.vertex], label.side});
  }
  return layout;
}

}  // namespace

int longestVertexLabel(std::size_t triangleCount) { return triangleCount == 2 ? 2 : 1; }

std::optional<TriangleLayout> layoutTriangles(std::span<const ElementValues> triangles,
                                              const DotSpace& space) {
  if (triangles.empty() || triangles.size() > 2 ||
      !std::all_of(triangles.begin(), triangles.end(), holdsSides)) {
    return std::nullopt;
  }
  if (space.width - 2 * space.marginX < smallestDrawingWidth ||
      space.height - 2 * space.marginY < smallestDrawingHeight ||
      !(std::isfinite(space.dotAspect) && space.dotAspect > 0.0)) {
    return std::nullopt;
  }
  const Sketch sketch =
      triangles.size() == 1 ? sketchOne(triangles[0]) : sketchPair(triangles[0], triangles[1]);
  return fitToSpace(sketch, space);
}

}  // namespace solvance
