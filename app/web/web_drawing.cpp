#include "app/web/web_drawing.h"

#include "app/web/web_backend.h"

namespace solvance {

PanelSpace webDrawingSpace(int reportTop) {
  return {WebDrawingUnits::columns * WebDrawingUnits::font.advance,
          pageRowCount * WebDrawingUnits::rowHeight, (reportTop - 1) * WebDrawingUnits::rowHeight};
}

FlatDrawing flattenDrawing(const PanelDrawing& drawing, const PanelSpace& space) {
  FlatDrawing flat;
  const PanelBox bounds = drawing.bounds();
  flat.numbers = {space.width,       space.height,  space.top,
                  drawing.lineWidth, bounds.left,   bounds.top,
                  bounds.width,      bounds.height, static_cast<double>(drawing.lines.size())};
  for (const TriangleLine& line : drawing.lines) {
    flat.numbers.insert(flat.numbers.end(), {line.from.x, line.from.y, line.to.x, line.to.y,
                                             line.style == LineStyle::solid ? 0.0 : 1.0});
  }
  flat.numbers.push_back(static_cast<double>(drawing.labels.size()));
  for (const PanelLabel& label : drawing.labels) {
    flat.numbers.insert(flat.numbers.end(), {label.box.left, label.baseline});
    flat.labels += label.text;
    flat.labels.push_back('\n');
  }
  return flat;
}

}  // namespace solvance
