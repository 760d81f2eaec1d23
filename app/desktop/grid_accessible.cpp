#include "app/desktop/grid_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>

#include <algorithm>
#include <string_view>

#include "app/desktop/grid_widget.h"
#include "app/window/windows1252.h"

namespace solvance {
namespace {

// A cell is one UTF-16 unit: every Windows-1252 character lies in the Basic
// Multilingual Plane, so the text's offsets are the cells'. The line breaks
// between rows stay line breaks.
QString textOf(const std::string& cells) {
  QString text;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = cells.find('\n', start);
    text += QString::fromStdString(cellsToUtf8(std::string_view(cells).substr(start, end - start)));
    if (end == std::string::npos) {
      return text;
    }
    text += QLatin1Char('\n');
    start = end + 1;
  }
}

// Where each line of `cells` starts, in characters.
std::vector<int> lineStarts(const std::string& cells) {
  std::vector<int> starts = {0};
  for (std::size_t k = 0; k < cells.size(); ++k) {
    if (cells[k] == '\n') {
      starts.push_back(static_cast<int>(k) + 1);
    }
  }
  return starts;
}

// What says an outcome in words: a notification beside the grid, shown each
// time it has something new to say. Readers speak a notification that is
// shown; its name and its text are the words.
class AnnouncementAccessible final : public QAccessibleInterface, public QAccessibleTextInterface {
 public:
  explicit AnnouncementAccessible(GridWidget& grid) : grid_(grid) {}

  void say(const QString& words) { words_ = words; }
  const QString& words() const { return words_; }

  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return parent()->window(); }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(&grid_);
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? words_ : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return parent()->rect(); }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = words_.isEmpty();
    state.readOnly = true;
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                              : nullptr;
  }

  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int start, int end) const override { return words_.mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(words_.size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

 private:
  GridWidget& grid_;
  QString words_;
};

// The grid: its rows as one editable text, the caret where the line is typed,
// and the notification as its one child.
class GridAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit GridAccessible(GridWidget& grid)
      : QAccessibleWidget(&grid, QAccessible::EditableText), grid_(grid) {
    announcement_ = new AnnouncementAccessible(grid);
    announcementId_ = QAccessible::registerAccessibleInterface(announcement_);
  }
  ~GridAccessible() override { QAccessible::deleteAccessibleInterface(announcementId_); }
  GridAccessible(const GridAccessible&) = delete;
  GridAccessible& operator=(const GridAccessible&) = delete;

  AnnouncementAccessible& announcement() { return *announcement_; }

  QString text(QAccessible::Text kind) const override {
    // Named, as a field is by its label, by what is asked now.
    if (kind == QAccessible::Name) {
      return grid_.prompt().isEmpty() ? QStringLiteral("Solvance") : grid_.prompt();
    }
    if (kind == QAccessible::Value) {
      return textOf(cells());
    }
    return QAccessibleWidget::text(kind);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
  }
  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 ? announcement_ : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child == announcement_ ? 0 : -1;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) {
      return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }

  // The selection dragged with the mouse, when there is one.
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index == 0 && selectionCount() == 1) {
      const CellSelection& selected = grid_.selection();
      *start = offsetOf(selected.first());
      *end = offsetOf(selected.last()) + 1;
    }
  }
  int selectionCount() const override { return grid_.selection().empty() ? 0 : 1; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return grid_.caret(); }
  // The caret is the line editor's: a reader cannot move it.
  void setCursorPosition(int) override {}
  QString text(int start, int end) const override {
    return textOf(cells()).mid(start, end - start);
  }
  int characterCount() const override { return static_cast<int>(cells().size()); }
  QRect characterRect(int offset) const override {
    QRect cell = grid_.rectangleOfCell(cellOf(offset));
    cell.moveTopLeft(grid_.mapToGlobal(cell.topLeft()));
    return cell;
  }
  int offsetAtPoint(const QPoint& point) const override {
    return offsetOf(grid_.cellAtPoint(grid_.mapFromGlobal(QPointF(point))));
  }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

 private:
  const std::string& cells() const { return grid_.accessibleText().cells; }

  // The grid cell at `offset`: the text's line k is grid row k + 1.
  TextPosition cellOf(int offset) const {
    const std::vector<int> starts = lineStarts(cells());
    const auto line = std::upper_bound(starts.begin(), starts.end(), offset) - starts.begin() - 1;
    const int start = starts[static_cast<std::size_t>(std::max<std::ptrdiff_t>(line, 0))];
    return {static_cast<int>(line) + 1, offset - start + 1};
  }
  // The offset of a grid cell, as far as the text holds its row.
  int offsetOf(TextPosition cell) const {
    const std::vector<int> starts = lineStarts(cells());
    const int line = std::clamp(cell.row - 1, 0, static_cast<int>(starts.size()) - 1);
    const int lineEnd = line + 1 < static_cast<int>(starts.size())
                            ? starts[static_cast<std::size_t>(line + 1)] - 1
                            : characterCount();
    return std::min(starts[static_cast<std::size_t>(line)] + cell.column - 1, lineEnd);
  }

  GridWidget& grid_;
  AnnouncementAccessible* announcement_;
  QAccessible::Id announcementId_ = 0;
};

QAccessibleInterface* gridAccessibleFactory(const QString&, QObject* object) {
  if (auto* grid = dynamic_cast<GridWidget*>(object)) {
    return new GridAccessible(*grid);
  }
  return nullptr;
}

}  // namespace

void installGridAccessibility() { QAccessible::installFactory(gridAccessibleFactory); }

void tellGridChanged(GridWidget& grid, const AccessibleText& before, const AccessibleText& after,
                     const std::string& announcement) {
  // Only the part between what stayed at the start and what stayed at the
  // end changed: a typed character is one character inserted, as readers
  // expect of typing.
  const QString old = textOf(before.cells);
  const QString now = textOf(after.cells);
  qsizetype same = 0;
  while (same < old.size() && same < now.size() && old[same] == now[same]) {
    ++same;
  }
  qsizetype sameEnd = 0;
  while (sameEnd < old.size() - same && sameEnd < now.size() - same &&
         old[old.size() - 1 - sameEnd] == now[now.size() - 1 - sameEnd]) {
    ++sameEnd;
  }
  const QString removed = old.mid(same, old.size() - same - sameEnd);
  const QString inserted = now.mid(same, now.size() - same - sameEnd);
  const int position = static_cast<int>(same);
  const int caret = grid.caret();
  if (!removed.isEmpty() && !inserted.isEmpty()) {
    QAccessibleTextUpdateEvent event(&grid, position, removed, inserted);
    event.setCursorPosition(caret);
    QAccessible::updateAccessibility(&event);
  } else if (!inserted.isEmpty()) {
    QAccessibleTextInsertEvent event(&grid, position, inserted);
    event.setCursorPosition(caret);
    QAccessible::updateAccessibility(&event);
  } else if (!removed.isEmpty()) {
    QAccessibleTextRemoveEvent event(&grid, position, removed);
    event.setCursorPosition(caret);
    QAccessible::updateAccessibility(&event);
  }
  // A new prompt renames the line; a reader says the name of the field it is in.
  if (!after.prompt.empty() && after.prompt != before.prompt) {
    QAccessibleEvent named(&grid, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
  }
  // While the dialogue works there is no caret; it stays where it was.
  if (after.caret >= 0 && before.caret != after.caret) {
    QAccessibleTextCursorEvent event(&grid, caret);
    QAccessible::updateAccessibility(&event);
  }
  if (announcement.empty()) {
    return;
  }
  auto* accessible = static_cast<GridAccessible*>(QAccessible::queryAccessibleInterface(&grid));
  AnnouncementAccessible& notification = accessible->announcement();
  const QString words = QString::fromStdString(announcement);
  // Hidden and shown again, so that a reader hears it even when the words
  // are the same as last time.
  if (!notification.words().isEmpty()) {
    const QString said = notification.words();
    notification.say({});
    QAccessibleTextRemoveEvent cleared(&notification, 0, said);
    QAccessible::updateAccessibility(&cleared);
    QAccessibleEvent hidden(&notification, QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&hidden);
  }
  notification.say(words);
  QAccessibleEvent named(&notification, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&named);
  QAccessibleTextInsertEvent spoken(&notification, 0, words);
  QAccessible::updateAccessibility(&spoken);
  QAccessibleEvent shown(&notification, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

}  // namespace solvance
