/*
 * Measures the geometry layoutTriangles gives one or two solved triangles in a frame of dots:
 * scale, angles, orientation, centring, labels, order of lines, and the input that gets no
 * picture. The triangles are solved from sides or angles, laid out, and the resulting points are
 * measured again and compared with the solved values. Lengths count in dot heights, so that square
 * and narrow dots are judged alike, and the scale is read off the picture itself. Vertices are
 * indexed A, B, C from 0, and y grows downwards.
 */
#include "app/drawing/triangle_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "solver/case_selection.h"
#include "solver/three_sides.h"
#include "tests/support/solver_values.h"

namespace solvance {
namespace {

// These numbers index a layout's vertices, but they also feed the arithmetic of sideBetween and
// angleAt and pick letters out of "ABC", so neither values nor order can change on their own.
constexpr int vertexA = 0;
constexpr int vertexB = 1;
constexpr int vertexC = 2;

// The side between two vertices, and the angle at one, as element positions.
int sideBetween(int first, int second) { return sideBC - (3 - first - second); }
// Both rely on the elements standing in a row as AB, AC, BC and as ACB, ABC, BAC. For A and C,
// sideBetween takes 3 - 0 - 2 = 1 off sideBC and lands on AC, whichever vertex comes first;
// angleAt(vertexC) goes two back from BAC to ACB.
int angleAt(int vertex) { return angleBAC - vertex; }

// The order is AB, AC, BC, so 3, 4, 5 puts the right angle at A, opposite BC.
ElementValues fromSides(double ab, double ac, double bc) { return solvedFromSides(ab, ac, bc); }

// Two sides and an angle not between them: the two triangles in the order printed.
std::vector<ElementValues> ambiguousPair(int firstSide, double firstValue, int secondSide,
                                         double secondValue, int angle, double degrees) {
  std::vector<ElementValues> pair =
      solvedTwoSidesAndAngle(firstSide, firstValue, secondSide, secondValue, angle, degrees);
  // An ASSERT_ macro needs a function that returns void, so a wrong count is only recorded here;
  // the checks on the layout then end the test before a missing second triangle is read.
  EXPECT_EQ(pair.size(), 2U);
  return pair;
}

// A braille canvas of 30 x 12 cells, and an ASCII one of 30 x 24.
constexpr DotSpace brailleFrame{60, 48, 1.0, 4, 4};
// Dots half as wide as high, against the square ones above: a layout that ignored the aspect would
// pass in braille and fail here.
constexpr DotSpace asciiFrame{30, 24, 0.5, 2, 1};

// Lengths as they appear on the screen, in dot heights.
double screenLength(DotPoint from, DotPoint to, double dotAspect) {
  // Only x is scaled: at an aspect of 0.5, 6 dots across and 4 down measure hypot(3, 4) = 5.
  return std::hypot((to.x - from.x) * dotAspect, to.y - from.y);
}

// The angle at `at` between the lines to `p` and `q`, as it appears on the screen.
double screenAngle(DotPoint at, DotPoint p, DotPoint q, double dotAspect) {
  const double px = (p.x - at.x) * dotAspect;
  const double py = p.y - at.y;
  const double qx = (q.x - at.x) * dotAspect;
  const double qy = q.y - at.y;
  // Cross and dot product both carry the product of the two lengths, so atan2 needs no
  // normalising, and it stays exact near 0 and 180 degrees, where an arc cosine loses digits.
  // Dropping the sign lets p and q come in either order. The result is in radians, as the solved
  // angles are.
  return std::abs(std::atan2(px * qy - py * qx, px * qx + py * qy));
}

struct Bounds {
  // The limits start the wrong way round, so that the first point replaces all four.
  double left = 1e300;
  double right = -1e300;
  double top = 1e300;
  double bottom = -1e300;
};

// Labels are not taken in, only the points the lines run between; label texts may stand in the
// margins.
Bounds boundsOf(const TriangleLayout& picture) {
  Bounds bounds;
  for (const auto& vertices : picture.vertices) {
    for (const DotPoint& point : vertices) {
      bounds.left = std::min(bounds.left, point.x);
      bounds.right = std::max(bounds.right, point.x);
      bounds.top = std::min(bounds.top, point.y);
      bounds.bottom = std::max(bounds.bottom, point.y);
    }
  }
  return bounds;
}

// Keeps the layout's own order, since the caller compares that as well as the texts.
std::vector<std::string> labelTexts(const TriangleLayout& picture) {
  std::vector<std::string> texts;
  for (const VertexLabel& label : picture.labels) {
    texts.push_back(label.text);
  }
  return texts;
}

struct ShapeCase {
  const char* name;
  ElementValues triangle;
};

// The obtuse case has 25 + 42.4 for the squares of AC and BC, short of AB's 100. The tall
// isosceles lies on a side of 10: in the ASCII frame that is 25 dots, or 12.5 dot heights, so its
// apex is about 1.25 dots up. Were thinnestApexHeight raised above that, the apex would be lifted
// and the angles no longer true.
const std::vector<ShapeCase>& shapes() {
  static const std::vector<ShapeCase> cases = {
      {"right 3 4 5", fromSides(3, 4, 5)},
      {"obtuse at C", fromSides(10, 5, 6.513878188659973)},
      {"equilateral", fromSides(2, 2, 2)},
      {"scalene, AC longest", fromSides(7, 9, 8)},
      {"tall isosceles", fromSides(10, 10, 1)},
  };
  return cases;
}

TEST(LayoutTrianglePicture, DrawsEverySideToOneScaleAndEveryAngleTrue) {
  for (const ShapeCase& shape : shapes()) {
    for (const DotSpace& frame : {brailleFrame, asciiFrame}) {
      SCOPED_TRACE(testing::Message() << shape.name << ", dot aspect " << frame.dotAspect);
      const auto picture = layoutTriangles(std::span(&shape.triangle, 1), frame);
      ASSERT_TRUE(picture.has_value());
      ASSERT_EQ(picture->vertices.size(), 1U);
      const auto& v = picture->vertices[0];
      // Dot heights per unit of length, taken from BC; the other two sides must agree with it. For
      // 3 4 5 in braille, 51 dots between the margins over 5 make 10.2, so AB must measure 30.6
      // and AC 40.8.
      const double scale =
          screenLength(v[vertexB], v[vertexC], frame.dotAspect) / shape.triangle[sideBC];
      for (const auto& [from, to] : {std::pair{vertexA, vertexB}, std::pair{vertexA, vertexC}}) {
        const double side = shape.triangle[sideBetween(from, to)];
        EXPECT_NEAR(screenLength(v[from], v[to], frame.dotAspect), side * scale, 1e-9 * scale);
      }
      for (int vertex = vertexA; vertex <= vertexC; ++vertex) {
        SCOPED_TRACE(testing::Message() << "angle at vertex " << vertex);
        // The remainder wraps round to the other two vertices: for C, 3 and 4 become A and B.
        EXPECT_NEAR(
            screenAngle(v[vertex], v[(vertex + 1) % 3], v[(vertex + 2) % 3], frame.dotAspect),
            shape.triangle[angleAt(vertex)], 1e-9);
      }
    }
  }
}

TEST(LayoutTrianglePicture, StandsOnTheLongestSideWithTheThirdVertexAbove) {
  struct OrientationCase {
    const char* name;
    ElementValues triangle;
    int left;
    int right;
    int apex;
  };
  const OrientationCase cases[] = {
      {"BC longest", fromSides(3, 4, 5), vertexB, vertexC, vertexA},
      {"AB longest", fromSides(10, 5, 6.513878188659973), vertexA, vertexB, vertexC},
      {"AC longest", fromSides(7, 9, 8), vertexA, vertexC, vertexB},
      // among equal longest sides BC is preferred, then AC
      {"equilateral", fromSides(2, 2, 2), vertexB, vertexC, vertexA},
      {"AB and AC equal", fromSides(5, 5, 3), vertexA, vertexC, vertexB},
  };
  for (const OrientationCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto picture = layoutTriangles(std::span(&c.triangle, 1), brailleFrame);
    ASSERT_TRUE(picture.has_value());
    const auto& v = picture->vertices[0];
    // Compared exactly: a difference in the last digit could round the two ends into different
    // rows.
    EXPECT_EQ(v[c.left].y, v[c.right].y) << "the base is horizontal";
    EXPECT_LT(v[c.left].x, v[c.right].x);
    EXPECT_LT(v[c.apex].y, v[c.left].y) << "the apex is above the base";
    // Both angles at the longest side are acute, so the apex cannot overhang the base; on a
    // shorter side an obtuse triangle's apex could.
    EXPECT_GE(v[c.apex].x, v[c.left].x);
    EXPECT_LE(v[c.apex].x, v[c.right].x);
    const std::string letters = "ABC";
    ASSERT_EQ(picture->labels.size(), 3U);
    for (const VertexLabel& label : picture->labels) {
      // A label's place in "ABC" is its vertex index. This works for a single triangle, whose
      // labels carry no digit.
      const int vertex = static_cast<int>(letters.find(label.text));
      const LabelSide expected = vertex == c.left    ? LabelSide::left
                                 : vertex == c.right ? LabelSide::right
                                                     : LabelSide::above;
      EXPECT_EQ(label.side, expected) << label.text;
      // The label's `vertex` is a point, not an index, and must be the very point the lines meet
      // in.
      EXPECT_EQ(label.vertex, v[vertex]) << label.text;
    }
  }
}

TEST(LayoutTrianglePicture, FillsTheRoomInsideTheMarginsAndCentresTheRest) {
  struct FitCase {
    const char* name;
    DotSpace frame;
    bool fillsTheWidth;
  };
  // On its side of 5, a 3 4 5 triangle is 2.4 high. In the 200 x 40 frame, 31 dots down allow a
  // scale of 31 / 2.4 = 12.9 and 191 across would allow 38.2, so the height decides. In the 20 x
  // 20 ASCII frame, 15 dots across count as 7.5 dot heights: 7.5 / 5 = 1.5 against 17 / 2.4 = 7.1,
  // so the width decides.
  const FitCase cases[] = {
      {"wide braille frame: the height limits", {200, 40, 1.0, 4, 4}, false},
      {"tall braille frame: the width limits", {40, 200, 1.0, 4, 4}, true},
      {"ASCII frame of 100 x 20 cells", {100, 20, 0.5, 2, 1}, false},
      {"ASCII frame of 20 x 20 cells", {20, 20, 0.5, 2, 1}, true},
  };
  const ElementValues triangle = fromSides(3, 4, 5);
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto picture = layoutTriangles(std::span(&triangle, 1), c.frame);
    ASSERT_TRUE(picture.has_value());
    const Bounds bounds = boundsOf(*picture);
    const double leftEdge = c.frame.marginX;
    // Dots count from 0: with a width of 200 the last is 199, and a margin of 4 leaves 195 as the
    // edge.
    const double rightEdge = c.frame.width - 1 - c.frame.marginX;
    const double topEdge = c.frame.marginY;
    const double bottomEdge = c.frame.height - 1 - c.frame.marginY;
    // centred both ways: as much room on either side
    EXPECT_NEAR(bounds.left - leftEdge, rightEdge - bounds.right, 1e-9);
    EXPECT_NEAR(bounds.top - topEdge, bottomEdge - bounds.bottom, 1e-9);
    if (c.fillsTheWidth) {
      EXPECT_NEAR(bounds.left, leftEdge, 1e-9);
      // The slack must lie in the other direction, which shows that the expected limit was the one
      // at work.
      EXPECT_GT(bounds.top, topEdge);
    } else {
      EXPECT_NEAR(bounds.top, topEdge, 1e-9);
      EXPECT_GT(bounds.left, leftEdge);
    }
  }
}

// With AB 5, AC 8 and ACB 30 degrees, A stands 8 sin 30 = 4 above the base and BC is 8 cos 30 plus
// or minus 3, so 9.93 or 3.93. C, A and the side AC are common to both triangles; only B moves
// along the base.
TEST(LayoutTrianglePicture, OverlaysTwoTrianglesOnTheirSharedSidesAndAngle) {
  // Every row of the case table that can give two triangles, with the vertex
  // of the given angle, the apex where the two given sides meet, and the
  // vertex in which the triangles differ.
  struct PairCase {
    const char* name;
    std::vector<ElementValues> pair;
    int givenAngle;
    int apex;
    int swinging;
  };
  const PairCase cases[] = {
      {"AB 5, AC 8, ACB 30", ambiguousPair(sideAB, 5, sideAC, 8, angleACB, 30), vertexC, vertexA,
       vertexB},
      {"AC 5, AB 8, ABC 30", ambiguousPair(sideAC, 5, sideAB, 8, angleABC, 30), vertexB, vertexA,
       vertexC},
      {"AB 5, BC 8, ACB 30", ambiguousPair(sideAB, 5, sideBC, 8, angleACB, 30), vertexC, vertexB,
       vertexA},
      {"BC 5, AB 8, BAC 30", ambiguousPair(sideBC, 5, sideAB, 8, angleBAC, 30), vertexA, vertexB,
       vertexC},
      {"AC 5, BC 8, ABC 30", ambiguousPair(sideAC, 5, sideBC, 8, angleABC, 30), vertexB, vertexC,
       vertexA},
      {"BC 5, AC 8, BAC 30", ambiguousPair(sideBC, 5, sideAC, 8, angleBAC, 30), vertexA, vertexC,
       vertexB},
      // x rounds to just below 1: two right triangles that differ only far
      // behind the decimal point
      {"AB 1, AC 2, ACB 30", ambiguousPair(sideAB, 1, sideAC, 2, angleACB, 30), vertexC, vertexA,
       vertexB},
  };
  const std::string letters = "ABC";
  for (const PairCase& c : cases) {
    for (const DotSpace& frame : {brailleFrame, asciiFrame}) {
      SCOPED_TRACE(testing::Message() << c.name << ", dot aspect " << frame.dotAspect);
      const auto picture = layoutTriangles(c.pair, frame);
      ASSERT_TRUE(picture.has_value());
      ASSERT_EQ(picture->vertices.size(), 2U);
      const auto& first = picture->vertices[0];
      const auto& second = picture->vertices[1];
      // Exact equality again: shared vertices a hair apart could draw the shared side twice.
      EXPECT_EQ(first[c.givenAngle], second[c.givenAngle]);
      EXPECT_EQ(first[c.apex], second[c.apex]);
      // the given angle's vertex and both swinging ones on one horizontal line
      const double base = first[c.givenAngle].y;
      EXPECT_EQ(first[c.swinging].y, base);
      EXPECT_EQ(second[c.swinging].y, base);
      EXPECT_LT(first[c.apex].y, base);
      EXPECT_LT(first[c.givenAngle].x, second[c.swinging].x);
      // Equal positions are allowed for the last case, where sin B = 2 sin 30 / 1 = 1 and both
      // triangles have all but the same B.
      EXPECT_LE(second[c.swinging].x, first[c.swinging].x) << "the second has the shorter side";
      // both to one scale
      const double scale = screenLength(first[c.givenAngle], first[c.apex], frame.dotAspect) /
                           c.pair[0][sideBetween(c.givenAngle, c.apex)];
      // The scale came from the side both share, so the second triangle is held to the first one's
      // scale, not to one of its own.
      for (int t = 0; t < 2; ++t) {
        const auto& v = picture->vertices[t];
        for (const auto& [from, to] :
             {std::pair{c.givenAngle, c.swinging}, std::pair{c.apex, c.swinging}}) {
          EXPECT_NEAR(screenLength(v[from], v[to], frame.dotAspect),
                      c.pair[t][sideBetween(from, to)] * scale, 1e-9 * scale)
              << "triangle " << t + 1;
        }
      }
      const std::string swinging(1, letters[c.swinging]);
      // For the first case this is C, A, B1, B2: the shared vertices keep bare letters, and the
      // number follows the order of the pair.
      EXPECT_EQ(labelTexts(*picture),
                (std::vector<std::string>{std::string(1, letters[c.givenAngle]),
                                          std::string(1, letters[c.apex]), swinging + "1",
                                          swinging + "2"}));
      // the second triangle's own sides, dotted, come before the first's
      ASSERT_EQ(picture->lines.size(), 5U);
      // Two lines for the second triangle and three for the first make five, as the shared side is
      // drawn once. `triangle` counts from 0, so 1 is the second.
      for (std::size_t i = 0; i < picture->lines.size(); ++i) {
        const TriangleLine& line = picture->lines[i];
        EXPECT_EQ(line.triangle, i < 2 ? 1 : 0);
        EXPECT_EQ(line.style, i < 2 ? LineStyle::dotted : LineStyle::solid);
      }
    }
  }
}

TEST(LayoutTrianglePicture, KeepsANeedleThinButVisible) {
  struct NeedleCase {
    const char* name;
    ElementValues triangle;
  };
  // Across 51 braille dots, the first needle would be only 0.5 x 51 / 100 = 0.26 dots high. In the
  // last, 50 + 49.9999 equals the third side, so there is no height at all and the apex has to be
  // lifted.
  const NeedleCase cases[] = {
      {"100, 100, 0.5", fromSides(100, 100, 0.5)},
      {"100, 100, 0.001", fromSides(100, 100, 0.001)},
      {"flat: 50, 49.9999, 99.9999", fromSides(50, 49.9999, 99.9999)},
  };
  for (const NeedleCase& c : cases) {
    for (const DotSpace& frame : {brailleFrame, asciiFrame}) {
      SCOPED_TRACE(testing::Message() << c.name << ", dot aspect " << frame.dotAspect);
      const auto picture = layoutTriangles(std::span(&c.triangle, 1), frame);
      ASSERT_TRUE(picture.has_value());
      const Bounds bounds = boundsOf(*picture);
      EXPECT_NEAR(bounds.left, frame.marginX, 1e-9) << "the long side fills the width";
      EXPECT_NEAR(bounds.right, frame.width - 1 - frame.marginX, 1e-9);
      EXPECT_GE(bounds.bottom - bounds.top, thinnestApexHeight) << "the apex is off the base";
      // lifted by less than a dot, so every side is still within a dot of its length
      const auto& v = picture->vertices[0];
      // Taken from the base, which keeps its true length. A short side such as BC 0.5 is changed
      // by the lift and would give a wrong scale.
      const double scale = (bounds.right - bounds.left) * frame.dotAspect /
                           std::max({c.triangle[sideAB], c.triangle[sideAC], c.triangle[sideBC]});
      for (const auto& [from, to] : {std::pair{vertexA, vertexB}, std::pair{vertexA, vertexC},
                                     std::pair{vertexB, vertexC}}) {
        EXPECT_NEAR(screenLength(v[from], v[to], frame.dotAspect),
                    c.triangle[sideBetween(from, to)] * scale, 1.0);
      }
    }
  }
}

TEST(LayoutTrianglePicture, GivesNoPictureWithoutRoomOrWithoutATriangle) {
  const ElementValues triangle = fromSides(3, 4, 5);
  struct FrameCase {
    const char* name;
    DotSpace frame;
    bool drawn;
  };
  // The least room is 8 dots by 4 once both margins are off: 16 - 2 x 4 = 8 and 12 - 2 x 4 = 4. An
  // aspect that is not a number has its own case because every ordering comparison with it is
  // false, so a plain test for "0 or less" would let it through.
  const FrameCase frames[] = {
      {"8 x 4 dots inside the margins", {16, 12, 1.0, 4, 4}, true},
      {"7 dots across inside the margins", {15, 12, 1.0, 4, 4}, false},
      {"3 dots down inside the margins", {16, 11, 1.0, 4, 4}, false},
      {"no margins, 8 x 4 dots", {8, 4, 0.5, 0, 0}, true},
      {"margins wider than the frame", {8, 4, 0.5, 5, 0}, false},
      {"empty frame", {0, 0, 1.0, 0, 0}, false},
      {"no dot aspect", {60, 48, 0.0, 4, 4}, false},
      {"dot aspect not a number", {60, 48, std::nan(""), 4, 4}, false},
  };
  for (const FrameCase& c : frames) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(layoutTriangles(std::span(&triangle, 1), c.frame).has_value(), c.drawn);
  }

  // Each copy differs from a triangle that can be drawn in one side only, and brailleFrame has
  // ample room, so a refusal can only come from that side.
  ElementValues zeroSide = triangle;
  zeroSide[sideAC] = 0.0;
  ElementValues notANumber = triangle;
  notANumber[sideBC] = std::nan("");
  ElementValues infinite = triangle;
  infinite[sideAB] = INFINITY;
  struct ValuesCase {
    const char* name;
    std::vector<ElementValues> triangles;
  };
  // One or two triangles are the accepted counts. The infinite side sits in the second, so
  // checking the first alone would not be enough.
  const ValuesCase values[] = {
      {"no triangle", {}},
      {"three triangles", {triangle, triangle, triangle}},
      {"a side of 0", {zeroSide}},
      {"a side that is not a number", {notANumber}},
      {"an infinite side in the second of two", {triangle, infinite}},
  };
  for (const ValuesCase& c : values) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(layoutTriangles(c.triangles, brailleFrame).has_value());
  }
}

}  // namespace
}  // namespace solvance
