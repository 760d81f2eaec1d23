#include "app/drawing/drawing_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/drawing/side_length_text.h"
#include "solver/case_selection.h"
#include "solver/three_sides.h"
#include "tests/support/solver_values.h"

namespace solvance {
namespace {

// DejaVu Sans Mono at 12 pixels, the grid's font in a window of 570 pixels, at
// device pixel ratios 1 and 2, and at the smallest size.
constexpr FontMeasures font12{7.224609375, 11.138671875, 2.830078125};
// Twice font12 in each measure, to match the doubled panel at ratio 2.
constexpr FontMeasures font24{14.44921875, 22.27734375, 5.66015625};
constexpr FontMeasures font6{3.612304688, 5.569335938, 1.415039063};

// Wraps the single solution in a vector, since the layout takes one or two triangles in the same
// form.
std::vector<ElementValues> fromSides(double ab, double ac, double bc) {
  return {solvedFromSides(ab, ac, bc)};
}

// The angle lies opposite the first side given. Two solutions need that side to be shorter than
// the one beside the angle but longer than that one times the sine of the angle: for 5, 8 and 30
// degrees, 4 < 5 < 8.
std::vector<ElementValues> ambiguousPair(int opposite, double oppositeValue, int beside,
                                         double besideValue, int angle, double degrees) {
  std::vector<ElementValues> pair =
      solvedTwoSidesAndAngle(opposite, oppositeValue, beside, besideValue, angle, degrees);
  EXPECT_EQ(pair.size(), 2U);
  return pair;
}

struct Shape {
  const char* name;
  std::vector<ElementValues> triangles;
};

// Chosen to strain the layout. In the flat triangle 10 + 5 barely exceeds 14.9, and the thin pair
// is close to a single right triangle, as 9.9 sin 30 = 4.95 is just under 5, which brings B1 and
// B2 near each other.
std::vector<Shape> shapes() {
  return {
      {"right 3 4 5", fromSides(3, 4, 5)},
      {"obtuse 3 4 6", fromSides(3, 4, 6)},
      {"equilateral", fromSides(5, 5, 5)},
      {"needle 100 100 0.5", fromSides(100, 100, 0.5)},
      {"flat 10 5 14.9", fromSides(10, 5, 14.9)},
      {"long labels", fromSides(12345, 12345, 20000)},
      {"pair AB 5 AC 8 ACB 30", ambiguousPair(sideAB, 5, sideAC, 8, angleACB, 30)},
      {"pair BC 5 AB 8 BAC 30", ambiguousPair(sideBC, 5, sideAB, 8, angleBAC, 30)},
      {"thin pair AB 5 AC 9.9 ACB 30", ambiguousPair(sideAB, 5, sideAC, 9.9, angleACB, 30)},
  };
}

struct Space {
  const char* name;
  // Width, height and the level where the drawing should start, in the same pixels as the font
  // measures.
  PanelSpace space;
  FontMeasures font;
};

// The panel beside a grid of 570 pixels at ratios 1 and 2, and at the smallest zoom.
const Space spaces[] = {
    {"ratio 1", {280, 400, 45}, font12},
    {"ratio 2", {560, 800, 90}, font24},
    {"smallest", {160, 240, 24}, font6},
};

// Which side of the line through `from` and `to` a point lies on, in pixels:
// the sign tells the side, the size the distance.
double signedDistance(DotPoint point, DotPoint from, DotPoint to) {
  const double dx = to.x - from.x;
  const double dy = to.y - from.y;
  // The cross product over the length of the line. For the line from (0, 0) to (10, 0) the point
  // (5, 3) gives -3. The two ends must differ, or this divides by zero.
  return ((point.x - from.x) * dy - (point.y - from.y) * dx) / std::hypot(dx, dy);
}

// Four corners are enough to place a whole box: if they all lie on one side of a line, so does
// everything between them.
std::vector<DotPoint> cornersOf(const PanelBox& box) {
  return {{box.left, box.top},
          {box.right(), box.top},
          {box.left, box.bottom()},
          {box.right(), box.bottom()}};
}

TEST(DrawingPanelWidth, IsFortyGridCellsInLogicalPixels) {
  struct Case {
    int cellWidth;
    double ratio;
    int expected;
  };
  // Forty cells divided by the ratio, rounded to the nearest pixel: 400 / 1.5 = 266.67 gives 267,
  // and 440 / 1.5 = 293.33 gives 293.
  const Case cases[] = {
      {7, 1.0, 280}, {6, 1.0, 240}, {8, 1.0, 320}, {14, 2.0, 280}, {10, 1.5, 267}, {11, 1.5, 293},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cellWidth << " px at " << c.ratio);
    EXPECT_EQ(drawingPanelWidth(c.cellWidth, c.ratio), c.expected);
  }
}

TEST(PanelBox, OverlapsOnlyWhereItsInsideIsShared) {
  const PanelBox box{10, 10, 20, 10};
  struct Case {
    const char* name;
    PanelBox other;
    bool expected;
  };
  // The box spans 10 to 30 across and 10 to 20 down. A neighbour that starts exactly at 30 or 20
  // shares only an edge, so labels may stand flush against each other.
  const Case cases[] = {
      {"inside", {12, 12, 2, 2}, true},
      {"across the right edge", {29, 12, 5, 2}, true},
      {"sharing the right edge", {30, 10, 5, 10}, false},
      {"sharing the bottom edge", {10, 20, 20, 5}, false},
      {"apart", {40, 40, 5, 5}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(box.overlaps(c.other), c.expected);
    // The answer must not depend on which box is asked.
    EXPECT_EQ(c.other.overlaps(box), c.expected);
  }
}

TEST(PanelBox, MeetsASegmentThatTouchesIt) {
  const PanelBox box{10, 10, 20, 10};
  struct Case {
    const char* name;
    DotPoint from;
    DotPoint to;
    bool expected;
  };
  // Here contact counts, unlike in overlaps. The diagonal from (20, 0) touches the corner (30, 10)
  // and meets the box; the one from (25, 0) is already at y = 5 when it reaches x = 30 and passes
  // by. A segment of no length is treated as a point.
  const Case cases[] = {
      {"across", {0, 15}, {40, 15}, true},
      {"ending inside", {0, 0}, {15, 15}, true},
      {"wholly inside", {12, 12}, {14, 14}, true},
      {"diagonal past a corner", {25, 0}, {40, 15}, false},
      {"diagonal through a corner", {20, 0}, {40, 20}, true},
      {"stopping short", {0, 15}, {9, 15}, false},
      {"beside, parallel", {0, 21}, {40, 21}, false},
      {"a point outside", {5, 5}, {5, 5}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(box.meets(c.from, c.to), c.expected);
    EXPECT_EQ(box.meets(c.to, c.from), c.expected);
  }
}

TEST(LayoutPanelDrawing, NamesTheVerticesAndEverySideDrawn) {
  const std::vector<ElementValues> one = fromSides(3, 4, 5);
  const std::optional<PanelDrawing> right = layoutPanelDrawing(one, spaces[0].space, font12);
  ASSERT_TRUE(right);
  std::vector<std::string> texts;
  for (const PanelLabel& label : right->labels) {
    texts.push_back(label.text);
  }
  // B and C at the ends of BC, the longest side, A above; then BC, AB, AC,
  // in feet and inches as the report prints them.
  EXPECT_EQ(texts,
            (std::vector<std::string>{"B", "C", "A", "5' 0.00\"", "3' 0.00\"", "4' 0.00\""}));

  const std::vector<ElementValues> two = ambiguousPair(sideAB, 5, sideAC, 8, angleACB, 30);
  const std::optional<PanelDrawing> pair = layoutPanelDrawing(two, spaces[0].space, font12);
  ASSERT_TRUE(pair);
  ASSERT_EQ(pair->vertices.size(), 2u);
  std::vector<std::string> vertexLabels;
  for (const PanelLabel& label : pair->labels) {
    if (label.kind == LabelKind::vertex) {
      vertexLabels.push_back(label.text + (label.triangle == 1 ? " of the second" : ""));
    } else {
      SCOPED_TRACE(label.text);
      EXPECT_EQ(label.text,
                sideLengthText(two[label.triangle][label.side], LengthForm::feetAndInches));
    }
  }
  EXPECT_EQ(vertexLabels, (std::vector<std::string>{"C", "A", "B1", "B2 of the second"}));
  // The second triangle's side from B2 to A is dashed; the part of BC the two
  // share is drawn once, solid.
  int dotted = 0;
  for (const TriangleLine& line : pair->lines) {
    dotted += line.style == LineStyle::dotted ? 1 : 0;
  }
  EXPECT_EQ(pair->lines.size(), 4u);
  EXPECT_EQ(dotted, 1);
  EXPECT_EQ(pair->labels.size(), 4u + 5u) << "every side's length, the shared ones once";
}

TEST(LayoutPanelDrawing, PutsEachLengthBesideTheMiddleOfItsSideOutsideItsTriangle) {
  for (const Space& space : spaces) {
    for (const Shape& shape : shapes()) {
      SCOPED_TRACE(testing::Message() << shape.name << ", " << space.name);
      const std::optional<PanelDrawing> drawing =
          layoutPanelDrawing(shape.triangles, space.space, space.font);
      // The drawing is dereferenced below, so the test has to stop here if there is none.
      ASSERT_TRUE(drawing);
      for (const PanelLabel& label : drawing->labels) {
        if (label.kind != LabelKind::sideLength) {
          continue;
        }
        SCOPED_TRACE(label.text);
        // The side's ends, and the third vertex, opposite the side.
        const std::array<DotPoint, 3>& vertices = drawing->vertices[label.triangle];
        // Vertices are stored as A, B, C and sides numbered AB, AC, BC, so this difference gives
        // the vertex a side does not touch: 2 (C) for AB, 1 (B) for AC, 0 (A) for BC. Renumbering
        // the sides would break it.
        const int opposite = sideBC - label.side;
        // The ends are the two remaining vertices in rising order: for AB, opposite is 2, which
        // gives 0 and 1.
        const DotPoint from = vertices[opposite == 0 ? 1 : 0];
        const DotPoint to = vertices[opposite == 2 ? 1 : 2];
        const DotPoint third = vertices[opposite];
        // Outside: every corner on the other side of the line from the third vertex.
        const bool thirdBelow = signedDistance(third, from, to) > 0;
        // The sign is turned so that a positive distance means away from the third vertex. Zero
        // fails too: a label may not even touch the line of its side.
        for (const DotPoint& corner : cornersOf(label.box)) {
          EXPECT_GT(
              thirdBelow ? -signedDistance(corner, from, to) : signedDistance(corner, from, to),
              0.0);
        }
        // Beside the middle: it moves straight out from there (and to whole pixels).
        const DotPoint centre{label.box.left + label.box.width / 2,
                              label.box.top + label.box.height / 2};
        const DotPoint middle{(from.x + to.x) / 2, (from.y + to.y) / 2};
        // The offset from the middle, projected onto the direction of the side. Rounding shifts a
        // label by up to half a pixel each way, about 0.71 along a diagonal, which is why 1.0 is
        // allowed.
        const double along =
            ((centre.x - middle.x) * (to.x - from.x) + (centre.y - middle.y) * (to.y - from.y)) /
            std::hypot(to.x - from.x, to.y - from.y);
        EXPECT_LE(std::abs(along), 1.0);
      }
    }
  }
}

TEST(LayoutPanelDrawing, KeepsLabelsApartOffTheLinesAndInsideThePanel) {
  for (const Space& space : spaces) {
    for (const Shape& shape : shapes()) {
      SCOPED_TRACE(testing::Message() << shape.name << ", " << space.name);
      const std::optional<PanelDrawing> drawing =
          layoutPanelDrawing(shape.triangles, space.space, space.font);
      ASSERT_TRUE(drawing);
      const std::vector<PanelLabel>& labels = drawing->labels;
      for (std::size_t i = 0; i < labels.size(); ++i) {
        SCOPED_TRACE(labels[i].text);
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
          EXPECT_FALSE(labels[i].box.overlaps(labels[j].box)) << labels[j].text;
        }
        for (const TriangleLine& line : drawing->lines) {
          EXPECT_FALSE(labels[i].box.meets(line.from, line.to));
        }
        // Sharp text: the baseline and the left edge on whole pixels.
        EXPECT_EQ(labels[i].baseline, std::round(labels[i].baseline));
        EXPECT_EQ(labels[i].box.left, std::round(labels[i].box.left));
        EXPECT_EQ(labels[i].box.width,
                  static_cast<double>(labels[i].text.size()) * space.font.advance);
      }
      // An advance free at each edge; the top level with the report's first
      // row; centred across; and as large as the room allows.
      const PanelBox bounds = drawing->bounds();
      const double pad = space.font.advance;
      const PanelSpace& panel = space.space;
      EXPECT_GE(bounds.left, pad - 0.5);
      EXPECT_LE(bounds.right(), panel.width - pad + 0.5);
      EXPECT_NEAR(bounds.top, panel.top, 0.5);
      EXPECT_LE(bounds.bottom(), panel.height - pad + 0.5);
      EXPECT_NEAR(bounds.left - pad, panel.width - pad - bounds.right(), 1.0);
      const double roomWidth = panel.width - 2 * pad;
      const double roomHeight = panel.height - panel.top - pad;
      EXPECT_TRUE(bounds.width >= roomWidth - 3 || bounds.height >= roomHeight - 3)
          << bounds.width << " x " << bounds.height << " in " << roomWidth << " x " << roomHeight;
    }
  }
}

TEST(LayoutPanelDrawing, KeepsANeedleThinButOpen) {
  const std::vector<ElementValues> needle = fromSides(100, 100, 0.5);
  const std::optional<PanelDrawing> drawing = layoutPanelDrawing(needle, spaces[0].space, font12);
  ASSERT_TRUE(drawing);
  // B, the apex over the base AC, stands apart from C though the side
  // between them is a 200th of the others.
  const std::array<DotPoint, 3>& v = drawing->vertices[0];
  // B stands about 0.5 above a base of 100, so at true scale a base of 200 pixels would leave it
  // only about 1 pixel high. The height must reach the minimum, yet stay under 3 so that the
  // triangle still looks like a needle.
  EXPECT_GE(std::abs(signedDistance(v[1], v[0], v[2])), thinnestApexHeight);
  EXPECT_LT(std::abs(signedDistance(v[1], v[0], v[2])), 3.0);
  EXPECT_GT(std::hypot(v[2].x - v[0].x, v[2].y - v[0].y), 150.0) << "drawn long, not dropped";
}

TEST(LayoutPanelDrawing, GivesNothingWithoutATriangleOrRoom) {
  const std::vector<ElementValues> one = fromSides(3, 4, 5);
  EXPECT_FALSE(layoutPanelDrawing({}, spaces[0].space, font12));
  EXPECT_FALSE(layoutPanelDrawing(one, {0, 0, 0}, font12));
  // Less an advance on each side, 60 leaves about 45 pixels, while "5.0000 ft" alone takes 9
  // advances, about 65.
  EXPECT_FALSE(layoutPanelDrawing(one, {60, 400, 0}, font12)) << "too narrow for the labels";
  EXPECT_FALSE(layoutPanelDrawing(one, {280, 20, 0}, font12)) << "too low for the labels";
}

TEST(LayoutPanelDrawing, WritesDecimalFeetWhereTheFeetAndInchesHaveNoRoom) {
  // Only lengths of a million feet and more take more room in feet and
  // inches ("12345678' 10.80\"", 16 advances) than in the report's decimal
  // feet, whose field then shows its asterisks (14).
  const std::vector<ElementValues> long3 = fromSides(12345678.9, 12345678.9, 12345678.9);
  struct Case {
    double width;
    std::string length;
  };
  const Case cases[] = {{280, "12345678' 10.80\""}, {240, "*********** ft"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    const std::optional<PanelDrawing> drawing =
        layoutPanelDrawing(long3, {c.width, 400, 0}, font12);
    ASSERT_TRUE(drawing);
    EXPECT_EQ(drawing->labels.back().text, c.length);
  }
}

TEST(LayoutPanelDrawing, UsesThePanelsTopWhenTheReportLeavesNoRoomBelow) {
  const std::vector<ElementValues> one = fromSides(3, 4, 5);
  // Below level 110 only 120 - 110 - 7.22 = 2.78 pixels remain. The layout then gives up lining up
  // with the report and starts one advance below the panel's top instead of returning nothing.
  const std::optional<PanelDrawing> drawing = layoutPanelDrawing(one, {280, 120, 110}, font12);
  ASSERT_TRUE(drawing);
  EXPECT_NEAR(drawing->bounds().top, font12.advance, 0.5);
}

}  // namespace
}  // namespace solvance
