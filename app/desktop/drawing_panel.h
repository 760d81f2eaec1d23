#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QWidget>

#include <optional>
#include <span>
#include <vector>

#include "app/drawing/drawing_layout.h"
#include "app/window/text_window.h"
#include "solver/solver_state.h"

namespace solvance {

class GridWidget;

/// The panel right of the grid that draws the solved triangles to scale,
/// antialiased, in the window's colours: the lines, the vertex labels and the
/// sides' lengths as the report prints them, laid out by layoutPanelDrawing.
/// Its labels take the grid's font at the grid's size, so that the drawing
/// zooms with the grid.
class DrawingPanel final : public QWidget {
 public:
  /// A panel beside `grid`, which must outlive it.
  explicit DrawingPanel(const GridWidget& grid, QWidget* parent = nullptr);

  void setColours(Rgb text, Rgb background);
  /// Draws these triangles from now on: one, the two of an ambiguous case, or
  /// none (the panel stays empty), level with grid row `reportTop`, where
  /// their report begins.
  void showTriangles(std::span<const ElementValues> triangles, int reportTop);
  /// What the panel draws at its present size, in device pixels: nothing when
  /// it has no triangles or no room for them.
  std::optional<PanelDrawing> drawing() const;
  /// The width the panel asks for beside the grid, in logical pixels. Where
  /// the window has less room, the panel gives way and the grid keeps its
  /// columns: it narrows, down to nothing, and draws what still fits.
  void setWantedWidth(int width);
  int wantedWidth() const { return wantedWidth_; }
  QSize sizeHint() const override { return {wantedWidth_, 0}; }
  QSize minimumSizeHint() const override { return {0, 0}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int labelPixelSize() const;

  const GridWidget& grid_;
  std::vector<ElementValues> triangles_;
  int reportTop_ = 1;
  int wantedWidth_ = 0;
  QColor text_{Qt::yellow};
  QColor background_{Qt::blue};
};

/// Paints `drawing` in `colour`, its labels in `font`, antialiased, in the
/// painter's units as the drawing was laid out: for the panel and for a
/// printed page.
void paintPanelDrawing(QPainter& painter, const PanelDrawing& drawing, const QColor& colour,
                       const QFont& font);

}  // namespace solvance
