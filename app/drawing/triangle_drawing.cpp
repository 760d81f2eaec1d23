/*
 * Lays the triangles out in the canvas's dots, then draws sides and labels onto that canvas and
 * returns its rows.
 */
#include "app/drawing/triangle_drawing.h"

#include "app/drawing/triangle_layout.h"

namespace solvance {

std::optional<std::vector<std::string>> drawTriangles(std::span<const ElementValues> triangles,
                                                      int columns, int rows, DotForm form) {
  DotCanvas canvas(columns, rows, form);
  // Margins count dots, not cells: a pair has two-character labels such as B1, so marginX is twice
  // dotsAcrossCell.
  const DotSpace space{
      .width = canvas.dotWidth(),
      .height = canvas.dotHeight(),
      .dotAspect = canvas.dotAspect(),
      .marginX = longestVertexLabel(triangles.size()) * canvas.dotsAcrossCell(),
      .marginY = canvas.dotsDownCell(),
  };
  const std::optional<TriangleLayout> layout = layoutTriangles(triangles, space);
  if (!layout) {
    return std::nullopt;
  }
  // Keep this order: a pair's dotted sides come first, the solid ones after.
  for (const TriangleLine& line : layout->lines) {
    canvas.drawLine(line.from, line.to, line.style);
  }
  for (const VertexLabel& label : layout->labels) {
    canvas.placeLabel(label.text, label.vertex, label.side);
  }
  return canvas.rows();
}

}  // namespace solvance
