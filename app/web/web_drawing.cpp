#include "app/web/web_drawing.h"

#include "app/core/pass_details.h"
#include "app/web/web_window.h"

namespace solvance {

WebDrawing::WebDrawing(WebPage& page) : page_(page) {}

PanelSpace WebDrawing::spaceFor(int reportTop) {
  return {WebDrawingUnits::columns * WebDrawingUnits::font.advance,
          WebWindow::shownRowCount * WebDrawingUnits::rowHeight,
          (reportTop - 1) * WebDrawingUnits::rowHeight};
}

void WebDrawing::trianglesShown(std::span<const ElementValues> triangles, TextRegion report) {
  const PanelSpace space = spaceFor(report.top);
  page_.showDrawing(layoutPanelDrawing(triangles, space, WebDrawingUnits::font), space);
}

void WebDrawing::trianglesCleared() { page_.showDrawing(std::nullopt, spaceFor(1)); }

// After a message too: it has no triangles, so no details.
void WebDrawing::passEnded(const PassRecord& pass) {
  if (window_ != nullptr) {
    window_->showDetails(passDetailsLines(pass));
  }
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
