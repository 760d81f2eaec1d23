#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/shown_outcome.h"
#include "app/window/text_grid.h"
#include "app/window/text_window.h"
#include "app/window/view_layout.h"

namespace solvance {

/// The line being typed, shown over the grid from where the wait for it began
/// until Enter writes it into the grid.
struct TypingField {
  TextPosition at;         ///< its first cell, in grid rows and columns
  std::string text;        ///< the cells typed so far
  std::size_t cursor = 0;  ///< cells in front of the text cursor

  /// The cell the text cursor stands on, in grid rows and columns, kept inside the grid.
  TextPosition cursorCell() const;
  bool operator==(const TypingField&) const = default;
};

/// A line value entry refused: the prompt it was typed behind and the line,
/// as cells. A refused line is never empty, so an empty one stands for none.
struct RefusedLine {
  std::string prompt;
  std::string line;
  bool empty() const { return line.empty(); }
  bool operator==(const RefusedLine&) const = default;
};

/// What an interactive window shows at one moment, the same for every
/// platform: each backend lays it out on its own surface.
struct WindowPicture {
  /// Every grid row, 80 Windows-1252 cells each, with the line being typed
  /// drawn over its row.
  std::vector<std::string> rows;
  /// The line being typed; none while the dialogue works.
  std::optional<TypingField> field;
  /// The grid's own cursor, in grid rows and columns: followed while nothing is typed.
  TextPosition gridCursor;
  /// Whether the settings ask for a text cursor in the field.
  bool cursorVisible = true;
  bool statusLineShown = false;
  /// The status line's text (cells): what the window is doing now, or the
  /// notice once there is one.
  std::string statusText;
  /// What went wrong beside the window that the person must learn of (a
  /// record given up), as a line of cells, or "": the status line shows it
  /// from the moment it came, along with the bell and the announcement.
  std::string notice;
  bool aboutShown = false;
  /// The About box's text (cells) and the lines below it that name the keys;
  /// they belong to the window that made the picture and live as long as it.
  std::string_view aboutText;
  std::span<const std::string> keyHelp;
  /// How many rows the view stands above the rows it usually shows, on a
  /// surface too short for the grid (PgUp); 0 follows the cursor.
  int viewOffset = 0;
  /// What the last finished pass showed: its triangles (one, the two of an
  /// ambiguous case, or none after a message), their details and where their
  /// report stands; number 0 before the first pass ends.
  ShownOutcome outcome;
  /// Whether the details are asked for: beside the grid, in a panel, or as a
  /// box over the window that the next key closes.
  bool detailsShown = false;
  /// The details stand in that box; it shows them from line `detailsBoxTop`
  /// on, as far as there is room (see detailsBoxLinesShown).
  bool detailsInBox = false;
  int detailsBoxTop = 0;
  /// Whether the drawing panel beside the grid is asked for (a desktop
  /// window's; a terminal and the page draw the triangles wherever they have
  /// room).
  bool drawingShown = false;
  /// The zoom asked for, in the surface's steps from the settings' size (see
  /// SurfaceSize::zoom); 0 for a surface that does not zoom.
  int zoom = 0;
  /// The fraction of an inch the working's lengths are rounded to (16 for
  /// sixteenths), which a desktop window's View menu ticks; the outcome's
  /// details are rounded so where they carry the working.
  int inchFraction = defaultInchFraction;
  /// Ring the bell along with this picture: a line was refused since the
  /// last picture shown.
  bool bell = false;
  /// What a screen reader is to hear along with this picture, in words
  /// (UTF-8, see spoken_text.h): the outcome of the pass that ended, or why
  /// a line was refused, since the last picture shown; else "".
  std::string announcement;
  /// The line refused since the last picture shown, if one was (else
  /// empty): for a backend that has the words said elsewhere.
  RefusedLine refused;

  /// The grid row the view follows: the field's, else the grid cursor's.
  int followedRow() const { return field ? field->at.row : gridCursor.row; }
  /// The solved triangles shown: none before the first report and after a message.
  const std::vector<ElementValues>& triangles() const { return outcome.triangles; }
  /// Where the triangles' report stands in the grid.
  TextRegion report() const { return outcome.report; }
  /// The details of the triangles shown, as lines of cells.
  const std::vector<std::string>& details() const { return outcome.detailsLines; }
};

/// The width of the details' lines in a box over the window: the grid's
/// columns but a frame column and two blank ones either side.
inline constexpr std::size_t detailsBoxTextColumns = TextGrid::columnCount - 6;

/// How many lines of the details a box over a surface of `rows` rows shows:
/// all but its frame, a blank row inside it above and below, and a blank line
/// and the line of keys under the details. At least one.
int detailsBoxLinesShown(int rows);

/// The picture of `grid` with `field` being typed, or none: its rows with the
/// field drawn over its row, the cursors and the status text the window's
/// settings give for what it is doing. Nothing else is shown: no status line,
/// no About box, no view offset, no outcome.
WindowPicture pictureOfGrid(const TextGrid& grid, std::optional<TypingField> field);

/// Which grid rows a surface of `rows` by `columns` shows of `picture`, with
/// a status line among those rows when `statusLineInRows` (a terminal's; a
/// desktop window's status bar stands apart), moved up by the picture's view
/// offset as far as the grid's top.
ViewLayout pictureLayout(const WindowPicture& picture, int rows, int columns,
                         bool statusLineInRows);

/// The view offset after moving `pages` pages up the grid (or down, when
/// negative) from `offset`, where `following` is the layout that follows the
/// cursor (no offset); a page is the rows that move with the view. It stays
/// between 0 and the offset that shows the grid's top rows.
int pagedViewOffset(const ViewLayout& following, int offset, int pages);

}  // namespace solvance
