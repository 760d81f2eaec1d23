#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "solver/solver_state.h"

namespace solvance {

/// A point of a drawing, in dots: x to the right, y downward, and the dot in
/// column i and row j of a canvas at (i, j).
struct DotPoint {
  double x = 0.0;
  double y = 0.0;
  bool operator==(const DotPoint&) const = default;
};

/// The space a drawing is fitted into. A dot may be wider or narrower than it
/// is tall; the drawing keeps its true proportions all the same.
struct DotSpace {
  int width = 0;           ///< dots across
  int height = 0;          ///< dots down
  double dotAspect = 1.0;  ///< the width of one dot over its height
  int marginX = 0;         ///< dots kept free for the labels, left and right
  int marginY = 0;         ///< dots kept free for the labels, above and below
};

/// How a line is drawn: the first triangle solid, the second dotted.
enum class LineStyle { solid, dotted };

/// On which side of its vertex a label stands.
enum class LabelSide { left, right, above, below };

/// One side of a triangle as it is drawn.
struct TriangleLine {
  DotPoint from;
  DotPoint to;
  LineStyle style = LineStyle::solid;
  int triangle = 0;  ///< 0 for the first triangle, 1 for the second
  int side = 0;      ///< the side's element position: sideAB, sideAC or sideBC
};

/// A vertex's name, to be written just outside it.
struct VertexLabel {
  std::string text;  ///< "A", or "B1" and "B2" where two triangles differ in B
  DotPoint vertex;
  LabelSide side = LabelSide::above;
};

/// One or two solved triangles laid out in a space.
struct TriangleLayout {
  /// Each triangle's vertices A, B and C, in the order the triangles were given.
  std::vector<std::array<DotPoint, 3>> vertices;
  /// The lines in drawing order: the second triangle's own sides first, so
  /// that the first triangle's lie on top where the two meet.
  std::vector<TriangleLine> lines;
  std::vector<VertexLabel> labels;
};

/// The least room, inside the margins, in which a drawing is made: a smaller
/// space gives none rather than a smudge.
inline constexpr int smallestDrawingWidth = 8;
inline constexpr int smallestDrawingHeight = 4;

/// A vertex off the base line is kept at least this many dots above it, so
/// that a needle-thin triangle still shows as two lines.
inline constexpr double thinnestApexHeight = 1.0;

/// How many characters the longest vertex label of a drawing of
/// `triangleCount` triangles has: 1 ("A"), or 2 for a pair ("B1").
int longestVertexLabel(std::size_t triangleCount);

/// Lays out one solved triangle, or the two triangles of an ambiguous case in
/// the order they were printed, as large as `space` allows inside its margins,
/// centred, and in true proportions. One triangle stands on its longest side,
/// which is horizontal, the earlier letter at its left end and the third
/// vertex above. Two triangles share two sides and the angle at one end of
/// them; they are overlaid on those: the vertex with the shared angle at the
/// left end of a horizontal base line, the two vertices in which they differ
/// (labelled with 1 and 2) on that line, and the shared apex above it.
/// Gives nothing when the space leaves less than smallestDrawingWidth by
/// smallestDrawingHeight dots inside its margins, or when the values hold no
/// triangle with finite positive sides.
std::optional<TriangleLayout> layoutTriangles(std::span<const ElementValues> triangles,
                                              const DotSpace& space);

}  // namespace solvance
