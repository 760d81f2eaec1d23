#include "app/drawing/terminal_drawing.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "app/drawing/triangle_drawing.h"
#include "app/window/text_grid.h"
#include "app/window/utf8_decoder.h"

namespace solvance {
namespace {

// A blank column keeps the drawing off the grid's right edge, and another
// keeps it off the terminal's, where some terminals wrap or draw a scroll bar.
constexpr int gutterColumns = 1;

// TERM prefixes of consoles whose fonts have no braille: the Linux console
// (linux, linux-16color...), DEC terminals and their emulations (vt100,
// vt220...), and the BSD console (cons25...).
constexpr std::string_view consolesWithoutBraille[] = {"linux", "vt", "cons"};

// Whether a locale name's character set, between the point and any "@",
// is UTF-8 however it is spelt ("UTF-8", "utf8").
bool namesUtf8(std::string_view locale) {
  const std::size_t point = locale.find('.');
  if (point == std::string_view::npos) {
    return false;
  }
  std::string_view codeset = locale.substr(point + 1);
  codeset = codeset.substr(0, codeset.find('@'));
  std::string letters;
  for (const char c : codeset) {
    if (c != '-') {
      letters += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
  }
  return letters == "utf8";
}

std::u32string decodeUtf8(std::string_view text) {
  Utf8Decoder decoder;
  std::u32string characters;
  for (const char byte : text) {
    for (const char32_t c : decoder.feed(static_cast<unsigned char>(byte))) {
      characters.push_back(c);
    }
  }
  return characters;
}

}  // namespace

std::optional<DrawingBox> drawingBox(int terminalColumns, const ViewLayout& view,
                                     const TextRegion& report) {
  if (terminalColumns < narrowestTerminalWithDrawing) {
    return std::nullopt;
  }
  // The report's rows in view follow one another: a short terminal cuts some
  // off at the top, behind the pinned rows, or at the bottom.
  int top = -1;
  int bottom = -1;
  for (int gridRow = report.top; gridRow <= report.bottom; ++gridRow) {
    const int terminalRow = view.terminalRowOf(gridRow);
    if (terminalRow >= 0) {
      top = top < 0 ? terminalRow : top;
      bottom = terminalRow;
    }
  }
  if (top < 0) {
    return std::nullopt;
  }
  const int left = TextGrid::columnCount + gutterColumns;
  return DrawingBox{top, left, bottom - top + 1, terminalColumns - gutterColumns - left};
}

std::optional<PlacedDrawing> placeDrawing(const TerminalDrawing& drawing, int terminalColumns,
                                          const ViewLayout& view) {
  if (drawing.triangles.empty()) {
    return std::nullopt;
  }
  const std::optional<DrawingBox> box = drawingBox(terminalColumns, view, drawing.report);
  if (!box) {
    return std::nullopt;
  }
  const std::optional<std::vector<std::string>> rows =
      drawTriangles(drawing.triangles, box->columns, box->rows, drawing.form);
  if (!rows) {
    return std::nullopt;
  }
  PlacedDrawing placed{*box, {}};
  for (const std::string& row : *rows) {
    placed.rows.push_back(decodeUtf8(row));
  }
  return placed;
}

DotForm drawingDotForm(bool terminalTakesUtf8, std::string_view term, std::string_view locale) {
  const bool consoleFont =
      std::any_of(std::begin(consolesWithoutBraille), std::end(consolesWithoutBraille),
                  [term](std::string_view prefix) { return term.starts_with(prefix); });
  return terminalTakesUtf8 && namesUtf8(locale) && !consoleFont ? DotForm::braille : DotForm::ascii;
}

std::string_view characterLocale(const char* lcAll, const char* lcCtype, const char* lang) {
  for (const char* name : {lcAll, lcCtype, lang}) {
    if (name != nullptr && name[0] != '\0') {
      return name;
    }
  }
  return "C";
}

DotForm drawingDotFormOfEnvironment(bool terminalTakesUtf8) {
  const char* term = std::getenv("TERM");
  return drawingDotForm(
      terminalTakesUtf8, term != nullptr ? term : "",
      characterLocale(std::getenv("LC_ALL"), std::getenv("LC_CTYPE"), std::getenv("LANG")));
}

}  // namespace solvance
