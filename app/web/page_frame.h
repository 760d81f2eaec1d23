#pragma once

#include <span>
#include <string>

#include "app/core/window_picture.h"
#include "app/window/text_window.h"

namespace solvance {

/// How many grid rows the page shows: the rows a dialogue pass uses; a
/// cursor lower down takes the view with it, as on a short terminal.
inline constexpr int pageRowCount = 26;

/// What a frame tells the page besides the picture's screen: each part only
/// in the first frame that has it to tell.
struct PageNews {
  /// The window's settings and the About box's lines that name the keys
  /// (cells; an empty line ends a paragraph), once they were configured;
  /// else none.
  const WindowSettings* settings = nullptr;
  std::span<const std::string> keyHelp;
  /// The picture's outcome is not yet on the page: its triangles' details
  /// and their drawing go along.
  bool outcome = false;
  /// The line refused since the last frame, if one was: its words come from
  /// the page (see spoken_text.h).
  const RefusedLine* refused = nullptr;
  /// A notice (cells) new since the last frame, which a screen reader
  /// hears as it stands (a record given up); else empty.
  std::string_view notice;
};

/// The page's frame of `picture` with `news`: everything the page shows, as
/// one JSON object, which page.js draws and the build writes into the page as
/// its opening screen. Text is UTF-8 and no '<' is written as itself, so that
/// the frame can stand inside a script element. Its members:
///
///   window        only with news.settings: {caption, background, text, about,
///                 keyHelp}, the colours as [red, green, blue], keyHelp an
///                 array of lines
///   rows          the grid rows shown, each 80 characters
///   cursor        [row, column] of the block cursor, an index into rows and
///                 a column from 0; null for none
///   status        {shown, text}: the status line
///   aboutShown    whether the About box is up
///   field         {prompt, typed, cursor}: the prompt in front of the line
///                 being typed without the blanks around it, what is typed,
///                 and how many characters stand before the text cursor; all
///                 empty while nothing is typed
///   detailsShown  whether the details are asked for
///   outcome       only with news.outcome: {triangles, drawing, given}; for each
///                 triangle shown {found, angleKind, sideKind, lengths}, found
///                 as "from three sides", each length {label, feet, inches,
///                 decimalFeet}, its fields as a details line writes them
///                 without their padding; the drawing (null for none)
///                 {width, height, lineWidth, bounds: [left, top, width,
///                 height], lines: [{x1, y1, x2, y2, dashed}], labels:
///                 [{text, x, y}]}, x a label's left edge and y its baseline,
///                 in the units of web_drawing.h; given the pass's six values
///                 as it was given them (0 where not), in element order, each
///                 the same double read back, from which the working is told;
///                 and lines, the line accepted at each prompt ("" where none
///                 was asked), from which the page's words, table, printed
///                 page and link are told after its first prompt, and number,
///                 the pass's (0 before the first has ended)
///   refused       only when a line was refused: [prompt, line]
///   notice        only with news.notice: the notice, which the live region says
std::string pageFrame(const WindowPicture& picture, const PageNews& news);

}  // namespace solvance
