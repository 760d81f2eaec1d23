#pragma once

#include <QColor>
#include <QFont>
#include <QRawFont>
#include <QWidget>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/core/accessible_text.h"
#include "app/core/cell_metrics.h"
#include "app/core/cell_selection.h"
#include "app/core/keys.h"
#include "app/core/window_picture.h"
#include "app/window/text_grid.h"
#include "app/window/view_layout.h"

namespace solvance {

/// The grid on screen: the interactive window's picture in its colours (the
/// grid with the line being typed over it), the text cursor, and a selection
/// dragged with the mouse.
///
/// Each character is drawn in its own cell of whole device pixels, in the
/// largest font size whose 80 cells fit the widget's width, so nothing drifts
/// and nothing blurs at any device pixel ratio. The rows that fit are shown;
/// when they are fewer than the grid's, the view follows the cursor as the
/// terminal's does. Keys typed, text committed by an input method and text
/// pasted with the middle button go to `onKeys`. Screen readers read its rows
/// as text and hear each outcome in words (see grid_accessible.h).
class GridWidget final : public QWidget {
 public:
  /// A widget showing a blank grid until it is given a picture.
  explicit GridWidget(QWidget* parent = nullptr);

  /// Receives the keys typed or pasted, in order.
  std::function<void(const std::vector<KeyPress>&)> onKeys;

  void setColours(Rgb text, Rgb background);
  /// Whether the text cursor is drawn while a line is typed.
  void setCursorShown(bool shown);
  /// Shows `picture` from now on, and tells screen readers what changed and
  /// its announcement. The selection goes when the grid under it changed,
  /// and stays while only the line being typed changes (selectionOutlives).
  void setPicture(WindowPicture picture);
  /// The picture shown.
  const WindowPicture& picture() const { return picture_; }
  /// The rows as a screen reader reads them.
  const AccessibleText& accessibleText() const { return accessibleText_; }
  /// Where a screen reader's caret stands: in the line being typed, or where
  /// it last stood while the dialogue works.
  int caret() const { return caret_; }
  /// What the line being typed asks for, or what it asked for last while the
  /// dialogue works: a screen reader's name for it.
  const QString& prompt() const { return prompt_; }

  /// What Edit > Copy takes from the grid, in UTF-8: the selection, or with
  /// nothing selected the whole window's text.
  std::string copyText() const;
  /// Types `text` as a paste: its lines fill the following prompts in turn.
  void paste(const QString& text);

  /// The family of the font the cells are drawn in.
  QString fontFamily() const { return font_.family(); }
  /// The cells' font at `pixelSize` device pixels, and how it measures there.
  QFont fontAt(int pixelSize) const;
  FontMeasures measure(int pixelSize) const;
  /// Where the grid stands at the widget's present size, in device pixels.
  GridPlacement placement() const;
  /// The rows on screen from the top, 80 cells each as the window shows them
  /// (a row below the grid's last is blank).
  std::vector<std::string> visibleRows() const;
  /// The selection, in grid rows and columns.
  const CellSelection& selection() const { return selection_; }
  /// Where grid row `gridRow` begins, in device pixels from the widget's top,
  /// or nothing when the view does not show it.
  std::optional<int> rowTop(int gridRow) const;
  /// The grid cell under a point of the widget, kept inside the rows shown.
  TextPosition cellAtPoint(QPointF point) const;
  /// The rectangle of a grid cell in the widget, in logical pixels, or an
  /// empty one when out of view.
  QRect rectangleOfCell(TextPosition cell) const;
  /// As narrow as all 80 columns allow in the smallest font, and as low as
  /// a whole pass's rows allow in it: a smaller grid would cut its rows off
  /// at the right, or a report off at the top.
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  /// Tab is a key like any other here, not a move to another widget.
  bool focusNextPrevChild(bool next) override;

 private:
  GridPlacement placementFor(int deviceWidth, int deviceHeight) const;
  ViewLayout view(const GridPlacement& placement) const;
  void drawRow(QPainter& painter, const GridPlacement& placement, int top, const std::string& cells,
               int gridRow) const;

  QFont font_;
  QRawFont rawFont_;
  std::array<quint32, 256> glyphs_{};  ///< the font's glyph for each cell value
  mutable std::map<int, FontMeasures> measures_;
  QColor text_{Qt::yellow};
  QColor background_{Qt::blue};
  bool cursorShown_ = true;
  WindowPicture picture_;
  AccessibleText accessibleText_;
  int caret_ = 0;
  QString prompt_;
  CellSelection selection_;
  std::optional<TextPosition> dragAnchor_;
};

}  // namespace solvance
