#include "app/core/terminal_screen.h"

#include <algorithm>
#include <span>
#include <string>

#include "app/core/line_wrap.h"
#include "app/core/user_texts.h"
#include "app/window/windows1252.h"

namespace solvance {
namespace {

// The About box keeps a frame column and two blank ones on either side of its
// text, and a frame row and a blank one above and below it.
constexpr int aboutBoxSideColumns = 3;
constexpr int aboutBoxEndRows = 2;

// The picture's rows that the view shows, the typed line over its row.
void showGrid(TerminalScreen& screen, const WindowPicture& picture, const ViewLayout& view) {
  for (int t = 0; t < view.gridRowsShown; ++t) {
    const int gridRow = view.gridRowAt(t);
    screen.writeCells(t, 0, picture.rows[static_cast<std::size_t>(gridRow - 1)], CellStyle::window);
  }
}

// The drawing's rows in its box, blanks included, so that it stands
// on the window's background as the report does.
void showDrawing(TerminalScreen& screen, const std::optional<PlacedDrawing>& drawing) {
  if (!drawing) {
    return;
  }
  for (std::size_t i = 0; i < drawing->rows.size(); ++i) {
    screen.write(drawing->box.top + static_cast<int>(i), drawing->box.left, drawing->rows[i],
                 CellStyle::window);
  }
}

// One row as wide as the grid, whatever the length of the text.
void showStatusLine(TerminalScreen& screen, int terminalRow, std::string_view text) {
  std::string cells(text.substr(0, TextGrid::columnCount));
  cells.resize(TextGrid::columnCount, ' ');
  screen.writeCells(terminalRow, 0, cells, CellStyle::reversed);
}

// Where the cursor stands while nothing is typed: hidden, at the grid's own
// cursor when that row is in view.
ScreenCursor cursorWhileWorking(TextPosition gridCursor, const ViewLayout& view) {
  return {std::max(view.terminalRowOf(gridCursor.row), 0), gridCursor.column - 1, false};
}

// In the field, and shown if the settings ask for a cursor; hidden while the
// view is moved away from the field's row.
ScreenCursor cursorInField(const TypingField& field, const ViewLayout& view, bool visible) {
  const TextPosition cell = field.cursorCell();
  const int row = view.terminalRowOf(cell.row);
  return {std::max(row, 0), cell.column - 1, visible && row >= 0};
}

// The box is centred over the grid's columns and the terminal's rows; a short
// terminal cuts the lines that do not fit, one too small for a frame around
// anything gets no box. The cursor rests, hidden, after the last line shown.
void showAboutBox(TerminalScreen& screen, std::span<const std::string> lines,
                  std::string_view heading = "") {
  std::size_t widest = 0;
  for (const std::string& line : lines) {
    widest = std::max(widest, line.size());
  }
  const TerminalSize terminal = screen.size();
  const int areaWidth = std::min(terminal.columns, TextGrid::columnCount);
  const int width = std::min(areaWidth, static_cast<int>(widest) + 2 * aboutBoxSideColumns);
  const int height = std::min(terminal.rows, static_cast<int>(lines.size()) + 2 * aboutBoxEndRows);
  if (width < 3 || height < 3) {
    return;
  }
  const int top = (terminal.rows - height) / 2;
  const int left = (areaWidth - width) / 2;
  const auto inside = static_cast<std::size_t>(width - 2);
  const auto edge = [inside](char32_t first, char32_t middle, char32_t last) {
    return first + std::u32string(inside, middle) + last;
  };
  screen.write(top, left, edge(boxTopLeft, boxHorizontal, boxTopRight), CellStyle::reversed);
  if (!heading.empty() && width > 8) {
    // In the top edge, set off by a blank either side.
    std::string titled(1, ' ');
    titled += heading.substr(0, static_cast<std::size_t>(width - 8));
    titled += ' ';
    screen.writeCells(top, left + aboutBoxSideColumns, titled, CellStyle::reversed);
  }
  for (int row = top + 1; row < top + height - 1; ++row) {
    screen.write(row, left, edge(boxVertical, U' ', boxVertical), CellStyle::reversed);
  }
  screen.write(top + height - 1, left, edge(boxBottomLeft, boxHorizontal, boxBottomRight),
               CellStyle::reversed);

  ScreenCursor cursor{top, left, false};
  const auto textWidth = static_cast<std::size_t>(std::max(width - 2 * aboutBoxSideColumns, 0));
  for (int i = 0; i < static_cast<int>(lines.size()) && i + aboutBoxEndRows < height - 1; ++i) {
    const std::string_view text =
        std::string_view(lines[static_cast<std::size_t>(i)]).substr(0, textWidth);
    const int row = top + aboutBoxEndRows + i;
    screen.writeCells(row, left + aboutBoxSideColumns, text, CellStyle::reversed);
    cursor = {row, left + aboutBoxSideColumns + static_cast<int>(text.size()), false};
  }
  screen.setCursor(cursor);
}

// The details from the top row down, from the second column right of the
// grid, in the window's colours, as far as the terminal reaches; when it
// does not reach them all, the last row says how to see the rest.
void showDetailsBeside(TerminalScreen& screen, std::span<const std::string> details) {
  const int left = TextGrid::columnCount + 1;
  const int width = detailsColumnsBeside(screen.size().columns);
  std::vector<std::string> lines = wrappedLines(details, static_cast<std::size_t>(width));
  const int rows = screen.size().rows;
  if (static_cast<int>(lines.size()) > rows && rows > 0) {
    const auto hidden = lines.size() - static_cast<std::size_t>(rows - 1);
    lines.resize(static_cast<std::size_t>(rows - 1));
    std::string more = "(";
    more += std::to_string(hidden);
    more += " more lines: F4 shows them all)";
    lines.push_back(std::move(more));
  }
  for (int row = 0; row < screen.size().rows && row < static_cast<int>(lines.size()); ++row) {
    std::string cells = lines[static_cast<std::size_t>(row)];
    cells.resize(static_cast<std::size_t>(width), ' ');
    screen.writeCells(row, left, cells, CellStyle::window);
  }
}

// The details as a box over the window, as About shows, or a word that there
// are none. A terminal too short for them all shows as many as it can from
// line `top` on, and the keys that move through them.
void showDetailsBox(TerminalScreen& screen, std::span<const std::string> details, int top,
                    std::string_view heading) {
  std::vector<std::string> lines = details.empty()
                                       ? std::vector<std::string>{"No triangle is shown."}
                                       : wrappedLines(details, detailsBoxTextColumns);
  const int count = static_cast<int>(lines.size());
  const int room = detailsBoxLinesShown(screen.size().rows);
  std::string keys = "Press any key to return.";
  if (count > room) {
    const int first = std::clamp(top, 0, count - room);
    lines.erase(lines.begin() + first + room, lines.end());
    lines.erase(lines.begin(), lines.begin() + first);
    keys = "Lines ";
    keys += std::to_string(first + 1);
    keys += '-';
    keys += std::to_string(first + room);
    keys += " of ";
    keys += std::to_string(count);
    keys += ": Up, Down, PgUp, PgDn for more; any other key returns.";
  }
  lines.emplace_back();
  lines.push_back(std::move(keys));
  showAboutBox(screen, lines, heading);
}

// The notice from the top row down, as far as the terminal reaches; the
// cursor rests, hidden, after it.
void showNarrowNotice(TerminalScreen& screen) {
  const TerminalSize terminal = screen.size();
  const std::vector<std::string> lines = narrowTerminalNotice(terminal.columns);
  const int shown = std::min(static_cast<int>(lines.size()), terminal.rows);
  for (int row = 0; row < shown; ++row) {
    screen.writeCells(row, 0, lines[static_cast<std::size_t>(row)], CellStyle::plain);
  }
  if (shown > 0) {
    const int end = static_cast<int>(lines[static_cast<std::size_t>(shown - 1)].size());
    screen.setCursor({shown - 1, std::min(end, terminal.columns - 1), false});
  }
}

}  // namespace

TerminalScreen::TerminalScreen(TerminalSize size)
    : size_{std::max(size.rows, 0), std::max(size.columns, 0)},
      rows_(static_cast<std::size_t>(size_.rows),
            std::vector<ScreenCell>(static_cast<std::size_t>(size_.columns))) {}

void TerminalScreen::write(int row, int column, std::u32string_view characters, CellStyle style) {
  if (row < 0 || row >= size_.rows) {
    return;
  }
  std::vector<ScreenCell>& cells = rows_[static_cast<std::size_t>(row)];
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const int at = column + static_cast<int>(i);
    if (at >= 0 && at < size_.columns) {
      cells[static_cast<std::size_t>(at)] = {characters[i], style};
    }
  }
}

void TerminalScreen::writeCells(int row, int column, std::string_view cells, CellStyle style) {
  std::u32string characters;
  characters.reserve(cells.size());
  for (const char cell : cells) {
    characters.push_back(codePointOfCell(cell));
  }
  write(row, column, characters, style);
}

ViewLayout screenLayout(const WindowPicture& picture, TerminalSize terminal) {
  return pictureLayout(picture, terminal.rows, terminal.columns, true);
}

TerminalScreen composeScreen(const WindowPicture& picture, TerminalSize terminal, DotForm form) {
  TerminalScreen screen(terminal);
  const ViewLayout view = screenLayout(picture, terminal);
  if (view.tooNarrow) {
    showNarrowNotice(screen);
    return screen;
  }
  showGrid(screen, picture, view);
  const std::span<const ElementValues> shown = picture.triangles();
  const TerminalDrawing triangles{{shown.begin(), shown.end()}, form, picture.report()};
  const bool detailsBeside = picture.detailsShown && !picture.detailsInBox &&
                             terminal.columns >= narrowestTerminalWithDetails;
  if (detailsBeside) {
    showDetailsBeside(screen, picture.details());
  } else {
    showDrawing(screen, placeDrawing(triangles, terminal.columns, view));
  }
  if (view.statusRow >= 0) {
    showStatusLine(screen, view.statusRow, picture.statusText);
  }
  screen.setCursor(picture.field ? cursorInField(*picture.field, view, picture.cursorVisible)
                                 : cursorWhileWorking(picture.gridCursor, view));
  if (picture.aboutShown) {
    std::vector<std::string> lines = {std::string(picture.aboutText), ""};
    lines.insert(lines.end(), picture.keyHelp.begin(), picture.keyHelp.end());
    showAboutBox(screen, lines);
  } else if (picture.detailsShown && !detailsBeside) {
    showDetailsBox(screen, picture.details(), picture.detailsBoxTop,
                   detailsHeading(picture.triangles().size(), picture.outcome.workingShown));
  }
  return screen;
}

}  // namespace solvance
