/*
 * Draws the solved triangles beside the grid, working out their layout afresh on each paint. The
 * setters only store state and ask for a repaint; paintEvent then takes a layout in device pixels
 * from drawing() and hands it to paintPanelDrawing. Label size and the report's height come from
 * the grid's current placement, so the grid must still be alive whenever the panel paints.
 */
#include "app/desktop/drawing_panel.h"

#include <QPainter>

#include <cmath>

#include "app/desktop/grid_widget.h"

namespace solvance {
namespace {

QColor colourOf(Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

QPointF pointOf(DotPoint point) { return {point.x, point.y}; }

}  // namespace

DrawingPanel::DrawingPanel(const GridWidget& grid, QWidget* parent) : QWidget(parent), grid_(grid) {
  setObjectName(QStringLiteral("drawing"));
  // Qt no longer clears the background, so paintEvent has to fill the whole panel even when there
  // is nothing to draw.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The keyboard stays with the grid.
  setFocusPolicy(Qt::NoFocus);
}

void DrawingPanel::setColours(Rgb text, Rgb background) {
  text_ = colourOf(text);
  background_ = colourOf(background);
  update();
}

void DrawingPanel::showTriangles(std::span<const ElementValues> triangles, int reportTop) {
  // Copied, because painting happens later, when the caller's array may be gone.
  triangles_.assign(triangles.begin(), triangles.end());
  reportTop_ = reportTop;
  update();
}

void DrawingPanel::setWantedWidth(int width) {
  wantedWidth_ = width;
  setMaximumWidth(width);
  updateGeometry();
}

int DrawingPanel::labelPixelSize() const { return grid_.placement().pixelSize; }

std::optional<PanelDrawing> DrawingPanel::drawing() const {
  if (triangles_.empty()) {
    return std::nullopt;
  }
  // Level with the report beside it, as long as the report is in view.
  const qreal ratio = devicePixelRatioF();
  // A report row scrolled out of view has no top, and the drawing then starts from the panel's
  // upper edge.
  const PanelSpace space{width() * ratio, height() * ratio,
                         static_cast<double>(grid_.rowTop(reportTop_).value_or(0))};
  return layoutPanelDrawing(triangles_, space, grid_.measure(labelPixelSize()));
}

void DrawingPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), background_);
  const std::optional<PanelDrawing> shown = drawing();
  if (!shown) {
    return;
  }
  // From here on in device pixels, as the drawing was laid out.
  const qreal ratio = devicePixelRatioF();
  painter.scale(1 / ratio, 1 / ratio);
  paintPanelDrawing(painter, *shown, text_, grid_.fontAt(labelPixelSize()));
}

void paintPanelDrawing(QPainter& painter, const PanelDrawing& drawing, const QColor& colour,
                       const QFont& font) {
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  QPen solid(colour, drawing.lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  QPen dashed = solid;
  // Round caps would lengthen each dash by half a line width at both ends, shrinking the gap of 3
  // widths to 2.
  dashed.setCapStyle(Qt::FlatCap);
  // Dashes and gaps in line widths: long enough to read as dashes at any zoom.
  dashed.setDashPattern({4.0, 3.0});
  for (const TriangleLine& line : drawing.lines) {
    painter.setPen(line.style == LineStyle::solid ? solid : dashed);
    painter.drawLine(pointOf(line.from), pointOf(line.to));
  }
  painter.setFont(font);
  painter.setPen(colour);
  for (const PanelLabel& label : drawing.labels) {
    painter.drawText(QPointF(label.box.left, label.baseline), QString::fromStdString(label.text));
  }
}

}  // namespace solvance
