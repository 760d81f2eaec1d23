/*
 * Shows a text grid and turns typing, composed text and pastes into key presses. A picture comes
 * in through setPicture, which keeps it for later painting and reports the change to screen
 * readers; input leaves through the onKeys callback and does not touch the picture here. Placement
 * and view layout are worked out anew on each call from the widget's size and the picture, so
 * painting, hit testing and the panel's alignment agree. They are in device pixels, while Qt's
 * events and rectangles are in logical ones, hence the conversions by devicePixelRatioF.
 */
#include "app/desktop/grid_widget.h"

#include <QClipboard>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/core/copied_text.h"
#include "app/desktop/desktop_keys.h"
#include "app/desktop/grid_accessible.h"
#include "app/window/windows1252.h"

namespace solvance {
namespace {

// DejaVu Sans Mono holds every printable Windows-1252 character, the degree
// mark among them; without it, the platform's fixed font.
QFont chooseFont() {
  const QString preferred = QStringLiteral("DejaVu Sans Mono");
  QFont font(preferred);
  font.setStyleHint(QFont::TypeWriter);
  // Qt substitutes another font without an error when the family is missing; QFontInfo tells which
  // one was really matched.
  if (QFontInfo(font).family() != preferred) {
    font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  }
  font.setKerning(false);
  return font;
}

// The character a cell shows: never a control character.
QChar shownCharacter(char cell) {
  return QChar(static_cast<char16_t>(isControlCell(cell) ? U'?' : codePointOfCell(cell)));
}

QColor colourOf(Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

KeyModifiers modifiersOf(Qt::KeyboardModifiers modifiers) {
#if defined(Q_OS_DARWIN)
  // On a Mac keyboard the toolkit's Control is Command; Control itself is Meta.
  const bool control = modifiers.testFlag(Qt::MetaModifier);
#else
  const bool control = modifiers.testFlag(Qt::ControlModifier);
#endif
  return {control, modifiers.testFlag(Qt::AltModifier)};
}

// The glyphs of one row in one colour, drawn in a single call.
struct GlyphBatch {
  QList<quint32> glyphs;
  QList<QPointF> positions;

  // The positions already hold each glyph's place in the painter's units, so the run is drawn from
  // the origin.
  void draw(QPainter& painter, const QRawFont& font, const QColor& colour) const {
    if (glyphs.isEmpty()) {
      return;
    }
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    painter.setPen(colour);
    painter.drawGlyphRun(QPointF(0, 0), run);
  }
};

}  // namespace

GridWidget::GridWidget(QWidget* parent)
    : QWidget(parent), font_(chooseFont()), rawFont_(QRawFont::fromFont(font_)) {
  // Blank rows at full size, so that painting or reading rows before the first setPicture finds
  // every row it indexes.
  picture_.rows.assign(TextGrid::rowCount, std::string(TextGrid::columnCount, ' '));
  setObjectName(QStringLiteral("grid"));
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled);
  // Qt leaves the background alone, so paintEvent must fill the whole widget, margins included.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::IBeamCursor);
  installGridAccessibility();
  // One glyph index for each byte value, looked up once. Indexes belong to the font and not to its
  // size, so drawRow can use the same table at every zoom.
  std::array<QChar, 256> characters;
  for (int value = 0; value < 256; ++value) {
    characters[static_cast<std::size_t>(value)] = shownCharacter(static_cast<char>(value));
  }
  int count = static_cast<int>(glyphs_.size());
  // The count goes in as the room in glyphs_ and comes back as the number of indexes written.
  rawFont_.glyphIndexesForChars(characters.data(), count, glyphs_.data(), &count);
}

void GridWidget::setColours(Rgb text, Rgb background) {
  text_ = colourOf(text);
  background_ = colourOf(background);
  update();
}

void GridWidget::setCursorShown(bool shown) {
  cursorShown_ = shown;
  update();
}

// The order matters: the selection is checked while the old picture is still there to compare
// with, and screen readers are told last, because their interface reads the caret, prompt and text
// back from this widget.
void GridWidget::setPicture(WindowPicture picture) {
  if (!selectionOutlives(picture_, picture)) {
    selection_ = {};
  }
  AccessibleText before = std::exchange(accessibleText_, solvance::accessibleText(picture));
  // A negative caret means there is none at present; the last one stays, and so does the last
  // prompt when the new one is empty.
  if (accessibleText_.caret >= 0) {
    caret_ = accessibleText_.caret;
  }
  if (!accessibleText_.prompt.empty()) {
    prompt_ = QString::fromStdString(cellsToUtf8(accessibleText_.prompt));
  }
  // Taken out of the picture before it is kept, so that the announcement is passed on once.
  const std::string announcement = std::exchange(picture.announcement, {});
  picture_ = std::move(picture);
  update();
  tellGridChanged(*this, before, accessibleText_, announcement);
}

std::string GridWidget::copyText() const { return copiedText(picture_, selection_, std::nullopt); }

// Pasted text takes the same way as typing, through onKeys; text that yields no key presses is
// dropped.
void GridWidget::paste(const QString& text) {
  const std::vector<KeyPress> presses = keyPressesForTypedText(text.toStdU32String());
  if (!presses.empty() && onKeys) {
    onKeys(presses);
  }
}

QFont GridWidget::fontAt(int pixelSize) const {
  QFont sized = font_;
  sized.setPixelSize(pixelSize);
  return sized;
}

// Cached by pixel size, since placement() runs for every paint and mouse position. The entries
// hold as long as font_ stays the one chosen at construction.
FontMeasures GridWidget::measure(int pixelSize) const {
  const auto known = measures_.find(pixelSize);
  if (known != measures_.end()) {
    return known->second;
  }
  const QFontMetricsF metrics(fontAt(pixelSize));
  const FontMeasures measures{metrics.horizontalAdvance(QLatin1Char('M')), metrics.ascent(),
                              metrics.descent()};
  measures_.emplace(pixelSize, measures);
  return measures;
}

GridPlacement GridWidget::placementFor(int deviceWidth, int deviceHeight) const {
  return placeGrid(deviceWidth, deviceHeight, [this](int size) { return measure(size); });
}

GridPlacement GridWidget::placement() const {
  const qreal ratio = devicePixelRatioF();
  // Rounded down so the grid never counts on a partial pixel: 801 logical pixels at ratio 1.25 are
  // 1001.25, taken as 1001.
  return placementFor(static_cast<int>(std::floor(width() * ratio)),
                      static_cast<int>(std::floor(height() * ratio)));
}

ViewLayout GridWidget::view(const GridPlacement& placement) const {
  return pictureLayout(picture_, placement.rowsShown, TextGrid::columnCount, false);
}

std::vector<std::string> GridWidget::visibleRows() const {
  const GridPlacement shown = placement();
  const ViewLayout layout = view(shown);
  const std::vector<std::string>& rows = picture_.rows;
  std::vector<std::string> visible;
  for (int t = 0; t < shown.rowsShown; ++t) {
    const int gridRow = layout.gridRowAt(t);
    // Grid rows count from 1; a value of 0 or less means no grid row stands here, and the line is
    // blank.
    visible.push_back(gridRow > 0 ? rows[static_cast<std::size_t>(gridRow - 1)]
                                  : std::string(TextGrid::columnCount, ' '));
  }
  return visible;
}

std::optional<int> GridWidget::rowTop(int gridRow) const {
  const GridPlacement shown = placement();
  const int row = view(shown).terminalRowOf(gridRow);
  if (row < 0) {
    return std::nullopt;
  }
  // In device pixels from the widget's top: with the grid at 4, cells 20 high and the row third
  // from the top (index 2), the result is 44.
  return shown.top + row * shown.cell.height;
}

QSize GridWidget::minimumSizeHint() const {
  const auto measured = [this](int size) { return measure(size); };
  const qreal ratio = devicePixelRatioF();
  // Rounded up, or the smallest grid would not fit: 801 device pixels at ratio 2 need 401 logical
  // ones, as 400 give only 800.
  return {static_cast<int>(std::ceil(narrowestGridWidth(measured) / ratio)),
          static_cast<int>(std::ceil(lowestGridHeight(measured) / ratio))};
}

// Points outside the grid give the nearest edge cell, so a drag can leave the widget and still
// select. At ratio 2, with the grid's left at 10 and cells 20 wide, x = 105 becomes 210, lies 10
// whole cells in, and is column 11.
TextPosition GridWidget::cellAtPoint(QPointF point) const {
  const qreal ratio = devicePixelRatioF();
  const GridPlacement shown = placement();
  const ViewLayout layout = view(shown);
  const auto step = [](qreal offset, int size) {
    // The lower bound of 1 avoids a division by zero when the placement has no cell size.
    return static_cast<int>(std::floor(offset / std::max(size, 1)));
  };
  const int column = std::clamp(step(point.x() * ratio - shown.left, shown.cell.width) + 1, 1,
                                TextGrid::columnCount);
  // Kept at 0 or more so that the clamp below has a valid range even when no row is shown.
  const int lastRow = std::max(layout.gridRowsShown - 1, 0);
  const int row = std::clamp(step(point.y() * ratio - shown.top, shown.cell.height), 0, lastRow);
  return {std::max(layout.gridRowAt(row), 1), column};
}

QRect GridWidget::rectangleOfCell(TextPosition cell) const {
  const qreal ratio = devicePixelRatioF();
  const GridPlacement shown = placement();
  const int row = view(shown).terminalRowOf(cell.row);
  if (row < 0) {
    return {};
  }
  const QRectF device(shown.left + (cell.column - 1) * shown.cell.width,
                      shown.top + row * shown.cell.height, shown.cell.width, shown.cell.height);
  // Grown outwards to whole logical pixels, so the cell is covered fully: at ratio 1.5, device
  // pixels 15 to 25 become 10 to 16.67, and then 10 to 17. A cell out of view gave an empty
  // rectangle above.
  return QRectF(device.topLeft() / ratio, device.size() / ratio).toAlignedRect();
}

void GridWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), background_);
  // From here on in device pixels, where every cell starts on a whole pixel.
  const qreal ratio = devicePixelRatioF();
  painter.scale(1 / ratio, 1 / ratio);
  const GridPlacement shown = placement();
  const ViewLayout layout = view(shown);
  const std::vector<std::string>& rows = picture_.rows;
  for (int t = 0; t < layout.gridRowsShown; ++t) {
    const int gridRow = layout.gridRowAt(t);
    drawRow(painter, shown, shown.top + t * shown.cell.height,
            rows[static_cast<std::size_t>(gridRow - 1)], gridRow);
  }
  if (picture_.field && cursorShown_ && !hasFocus()) {
    // Without the keyboard's focus the cursor is an outline, as in a terminal.
    const TextPosition cursor = picture_.field->cursorCell();
    const int row = layout.terminalRowOf(cursor.row);
    if (row >= 0) {
      painter.setPen(text_);
      painter.setBrush(Qt::NoBrush);
      // A one-pixel outline reaches one pixel beyond the size given, so a cell 10 wide is drawn
      // with 9 to stay inside it.
      painter.drawRect(shown.left + (cursor.column - 1) * shown.cell.width,
                       shown.top + row * shown.cell.height, shown.cell.width - 1,
                       shown.cell.height - 1);
    }
  }
}

void GridWidget::drawRow(QPainter& painter, const GridPlacement& placement, int top,
                         const std::string& cells, int gridRow) const {
  // A copy is resized; rawFont_ itself keeps its size.
  QRawFont font = rawFont_;
  font.setPixelSize(placement.pixelSize);
  const CellSize cell = placement.cell;
  // Centres the glyph in its cell by a whole number of pixels: a cell of 12 and an advance of 9.6
  // leave 1.2 on each side, rounded to 1.
  const int glyphOffset =
      static_cast<int>(std::lround((cell.width - measure(placement.pixelSize).advance) / 2));
  // The filled cursor needs the focus; without it paintEvent draws the outline instead.
  const std::optional<TextPosition> cursor = picture_.field && cursorShown_ && hasFocus()
                                                 ? std::optional(picture_.field->cursorCell())
                                                 : std::nullopt;
  // A glyph run has a single colour, so inverted cells are gathered apart. Both batches are drawn
  // after the loop, on top of the filled cells.
  GlyphBatch normal;
  GlyphBatch inverted;
  for (int column = 1; column <= static_cast<int>(cells.size()); ++column) {
    const int left = placement.left + (column - 1) * cell.width;
    // A cell that is both selected and under the cursor is inverted once, not turned back to
    // normal.
    const bool invert = selection_.contains(gridRow, column) ||
                        (cursor && cursor->row == gridRow && cursor->column == column);
    if (invert) {
      painter.fillRect(left, top, cell.width, cell.height, text_);
    }
    const char value = cells[static_cast<std::size_t>(column - 1)];
    // Skipped only after the fill, so that a selected blank or a cursor on a blank still shows.
    if (value == ' ') {
      continue;
    }
    GlyphBatch& batch = invert ? inverted : normal;
    // Without the cast, bytes from 0x80 up would be negative indexes where char is signed: 0xB0
    // would be -80.
    batch.glyphs.push_back(glyphs_[static_cast<unsigned char>(value)]);
    batch.positions.push_back(QPointF(left + glyphOffset, top + cell.baseline));
  }
  normal.draw(painter, font, text_);
  inverted.draw(painter, font, background_);
}

void GridWidget::keyPressEvent(QKeyEvent* event) {
  const std::vector<KeyPress> presses =
      keyPressesFor(event->key(), modifiersOf(event->modifiers()), event->text().toStdU32String());
  if (presses.empty() || !onKeys) {
    // The base class ignores the event, which lets it travel on to the parent widget.
    QWidget::keyPressEvent(event);
    return;
  }
  onKeys(presses);
  event->accept();
}

// Only committed text becomes key presses; text still being composed is not shown in the grid.
void GridWidget::inputMethodEvent(QInputMethodEvent* event) {
  const std::vector<KeyPress> presses =
      keyPressesForComposedText(event->commitString().toStdU32String());
  if (!presses.empty() && onKeys) {
    onKeys(presses);
  }
  event->accept();
}

QVariant GridWidget::inputMethodQuery(Qt::InputMethodQuery query) const {
  switch (query) {
    case Qt::ImEnabled: return true;
    case Qt::ImCursorRectangle:
      // Where an input method puts its candidates: at the text cursor.
      return rectangleOfCell(picture_.field ? picture_.field->cursorCell() : picture_.gridCursor);
    case Qt::ImHints: return static_cast<int>(Qt::ImhNoPredictiveText);
    default: return QWidget::inputMethodQuery(query);
  }
}

void GridWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    dragAnchor_ = cellAtPoint(event->position());
    // A new press drops the old selection, so a click without a drag clears it.
    selection_ = {};
    update();
  }
}

void GridWidget::mouseMoveEvent(QMouseEvent* event) {
  // The anchor is set only by a left press on this widget, so a drag begun elsewhere selects
  // nothing.
  if (dragAnchor_ && event->buttons().testFlag(Qt::LeftButton)) {
    selection_ = CellSelection(*dragAnchor_, cellAtPoint(event->position()));
    update();
  }
}

void GridWidget::mouseReleaseEvent(QMouseEvent* event) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (event->button() == Qt::LeftButton) {
    dragAnchor_.reset();
    // X11's custom: what is selected can be pasted with the middle button.
    if (!selection_.empty() && clipboard->supportsSelection()) {
      clipboard->setText(QString::fromStdString(copyText()), QClipboard::Selection);
    }
  } else if (event->button() == Qt::MiddleButton) {
    // Where the platform has no separate selection, the middle button pastes the ordinary
    // clipboard.
    paste(clipboard->text(clipboard->supportsSelection() ? QClipboard::Selection
                                                         : QClipboard::Clipboard));
  }
}

void GridWidget::focusInEvent(QFocusEvent* event) {
  // The cursor changes between filled and outline with the focus, so both focus events repaint.
  update();
  QWidget::focusInEvent(event);
}

void GridWidget::focusOutEvent(QFocusEvent* event) {
  update();
  QWidget::focusOutEvent(event);
}

// Refusing to move the focus lets Tab and Shift+Tab arrive in keyPressEvent like other keys.
bool GridWidget::focusNextPrevChild(bool) { return false; }

}  // namespace solvance
