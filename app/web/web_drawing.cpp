/*
 * Sizes the page's drawing: with reportTop 3 and 20-unit rows, its top edge lies at 40.
 */
#include "app/web/web_drawing.h"

#include "app/web/page_frame.h"

namespace solvance {

PanelSpace webDrawingSpace(int reportTop) {
  return {WebDrawingUnits::columns * WebDrawingUnits::font.advance,
          pageRowCount * WebDrawingUnits::rowHeight, (reportTop - 1) * WebDrawingUnits::rowHeight};
}

}  // namespace solvance
