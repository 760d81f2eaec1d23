#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/drawing/font_measures.h"
#include "app/drawing/triangle_layout.h"
#include "solver/solver_state.h"

namespace solvance {

// What a drawing of the solved triangles shows, and where, for any canvas: the
// triangles to scale, their vertex labels and each side's length as the
// report prints it (side_length_text.h). The
// desktop window's panel lays it out in its device pixels, so that it is sharp
// at any device pixel ratio; the web page in its own units. x runs
// to the right and y downward.

/// The drawing panel is as wide as this many of the grid's cells, at every zoom.
inline constexpr int drawingPanelColumns = 40;

/// The panel's width in logical pixels beside a grid whose cells are
/// `cellWidth` device pixels wide at `devicePixelRatio`, rounded to the nearest
/// pixel. Example: drawingPanelWidth(14, 2.0) == 280.
int drawingPanelWidth(int cellWidth, double devicePixelRatio);

/// A rectangle of the panel.
struct PanelBox {
  double left = 0.0;
  double top = 0.0;
  double width = 0.0;
  double height = 0.0;

  double right() const { return left + width; }
  double bottom() const { return top + height; }
  /// True when the two share more than an edge.
  bool overlaps(const PanelBox& other) const;
  /// True when the segment from `from` to `to` touches the rectangle.
  bool meets(DotPoint from, DotPoint to) const;
  bool operator==(const PanelBox&) const = default;
};

/// What a label names.
enum class LabelKind { vertex, sideLength };

/// A text of the drawing, in the grid's font.
struct PanelLabel {
  std::string text;  ///< "A", "B1" (two triangles), or a side's length: "9' 11.14\""
  LabelKind kind = LabelKind::vertex;
  int triangle = 0;       ///< 0 for the first triangle, 1 for the second
  int side = 0;           ///< for a side's length, the side's element position
  PanelBox box;           ///< the text's advance across, its ascent and descent down
  double baseline = 0.0;  ///< where the text's baseline runs: a whole pixel
};

/// One or two triangles laid out in the panel, with their labels.
struct PanelDrawing {
  /// Each triangle's vertices A, B and C.
  std::vector<std::array<DotPoint, 3>> vertices;
  /// The sides in drawing order, as triangle_layout.h describes them: the
  /// first triangle solid and on top, the second's own sides dotted, but for
  /// one that lies along a solid side (the base the two share in part).
  std::vector<TriangleLine> lines;
  /// The vertex labels, then the sides' lengths.
  std::vector<PanelLabel> labels;
  /// How thick a line is drawn.
  double lineWidth = 1.0;

  /// The smallest rectangle that holds every vertex and every label.
  PanelBox bounds() const;
};

/// The panel a drawing is laid out in.
struct PanelSpace {
  double width = 0.0;
  double height = 0.0;
  /// Where the drawing's top edge stands: level with the report's first row.
  double top = 0.0;
};

/// Lays out the solved triangles (one, or the two of an ambiguous case in the
/// order printed) in `space`, writing labels in a monospace font that
/// measures `font`. The triangles stand as layoutTriangles stands them,
/// as large as the room below the space's top allows once one cell's advance
/// is kept free at each edge and every label fits; the whole is centred
/// across the panel, its top edge at the space's top (at the panel's top
/// where there is no room below). A vertex label stands on the side of its
/// vertex that the layout gives it; a side's length stands beside the middle
/// of the side, outside the triangle it belongs to, in feet and inches, or in
/// decimal feet where the space has no room for the drawing with those. A
/// label that would come within half an advance of an earlier one, or meet a
/// line, moves further out. Gives nothing when there is no triangle to draw or
/// too little room.
std::optional<PanelDrawing> layoutPanelDrawing(std::span<const ElementValues> triangles,
                                               const PanelSpace& space, const FontMeasures& font);

}  // namespace solvance
