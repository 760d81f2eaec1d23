#include "app/drawing/dot_canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace solvance {
namespace {

// Braille dot bits by the dot's place in its cell: dots 1, 2, 3 and 7 down
// the left column, 4, 5, 6 and 8 down the right.
constexpr std::array<std::array<std::uint8_t, 4>, 2> brailleBits = {{
    {0x01, 0x02, 0x04, 0x40},
    {0x08, 0x10, 0x20, 0x80},
}};

/// The three UTF-8 bytes of the braille character U+2800 + `dots`.
void appendBraille(std::string& out, std::uint8_t dots) {
  out += static_cast<char>(0xE2);
  out += static_cast<char>(0xA0 | (dots >> 6));
  out += static_cast<char>(0x80 | (dots & 0x3F));
}

/// The dot whose centre is nearest to `coordinate`.
int nearestDot(double coordinate) { return static_cast<int>(std::floor(coordinate + 0.5)); }

/// Floor division, so that dots left of or above the grid fall in negative cells.
int cellOf(int dot, int dotsPerCell) {
  return dot >= 0 ? dot / dotsPerCell : -((-dot + dotsPerCell - 1) / dotsPerCell);
}

// An ASCII line takes the character closest to its true slope, measured on
// the screen (a cell's height is twice its width): '-' up to 25 degrees from
// the horizontal, '|' beyond 70, and '/' or '\' between. A dotted line is
// '.' except where it is steep enough for ':'.
constexpr double flatUpTo = 25.0;
constexpr double steepFrom = 70.0;

char asciiGlyph(double acrossOnScreen, double upOnScreen, LineStyle style) {
  const double degrees =
      std::atan2(std::abs(upOnScreen), std::abs(acrossOnScreen)) * 180.0 / 3.14159265358979323846;
  if (style == LineStyle::dotted) {
    return degrees > steepFrom ? ':' : '.';
  }
  if (degrees <= flatUpTo) {
    return '-';
  }
  if (degrees > steepFrom) {
    return '|';
  }
  // Rising to the right, or falling to the right.
  return (acrossOnScreen >= 0.0) == (upOnScreen >= 0.0) ? '/' : '\\';
}

/// Which ASCII character a cell keeps where lines meet: a solid line over a
/// dotted one, and a steeper solid character over a flatter one, so that a
/// side shorter than a cell still shows beside a long flat one. Among equals
/// the first stays: an apex shows a slash and a backslash, not two backslashes.
int asciiRank(char glyph) {
  switch (glyph) {
    case '|': return 4;
    case '/':
    case '\\': return 3;
    case '-': return 2;
    case ':':
    case '.': return 1;
    default: return 0;
  }
}

}  // namespace

DotCanvas::DotCanvas(int columns, int rows, DotForm form)
    : columns_(std::max(columns, 0)),
      rows_(std::max(rows, 0)),
      form_(form),
      cells_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_)) {}

int DotCanvas::dotsAcrossCell() const { return form_ == DotForm::braille ? 2 : 1; }

int DotCanvas::dotsDownCell() const { return form_ == DotForm::braille ? 4 : 1; }

double DotCanvas::dotAspect() const {
  return cellAspect * dotsDownCell() / static_cast<double>(dotsAcrossCell());
}

void DotCanvas::drawLine(DotPoint from, DotPoint to, LineStyle style) {
  if (!(std::isfinite(from.x) && std::isfinite(from.y) && std::isfinite(to.x) &&
        std::isfinite(to.y))) {
    return;
  }
  // Ends far outside the grid are pulled in to a canvas's width or height of
  // it, which bounds the work; every dot out there is clipped anyway.
  const auto pullIn = [](double coordinate, int size) {
    return std::clamp(coordinate, -1.0 * size, 2.0 * size);
  };
  int x = nearestDot(pullIn(from.x, dotWidth()));
  int y = nearestDot(pullIn(from.y, dotHeight()));
  const int endX = nearestDot(pullIn(to.x, dotWidth()));
  const int endY = nearestDot(pullIn(to.y, dotHeight()));
  // The slope of the line itself, not of its ends rounded to dots.
  const char glyph = asciiGlyph((to.x - from.x) * dotAspect(), from.y - to.y, style);

  // Bresenham's walk from one end to the other, one dot a step.
  const int spanX = std::abs(endX - x);
  const int spanY = -std::abs(endY - y);
  const int stepX = x < endX ? 1 : -1;
  const int stepY = y < endY ? 1 : -1;
  int error = spanX + spanY;
  const bool solid = style == LineStyle::solid;
  for (int step = 0;; ++step) {
    if (solid || form_ == DotForm::ascii || step % 2 == 0) {
      setDot(x, y, glyph);
    }
    if (x == endX && y == endY) {
      break;
    }
    const int doubled = 2 * error;
    if (doubled >= spanY) {
      error += spanY;
      x += stepX;
    }
    if (doubled <= spanX) {
      error += spanX;
      y += stepY;
    }
  }
}

void DotCanvas::setDot(int x, int y, char asciiGlyph) {
  if (x < 0 || y < 0 || x >= dotWidth() || y >= dotHeight()) {
    return;
  }
  Cell& target = cell(x / dotsAcrossCell(), y / dotsDownCell());
  if (form_ == DotForm::braille) {
    target.dots |= brailleBits[x % 2][y % 4];
  } else if (asciiRank(asciiGlyph) > asciiRank(target.glyph)) {
    target.glyph = asciiGlyph;
  }
}

bool DotCanvas::fits(const CellSpan& span) const {
  if (span.row < 0 || span.row >= rows_ || span.column < 0 ||
      span.column + span.length > columns_) {
    return false;
  }
  for (int column = span.column; column < span.column + span.length; ++column) {
    if (cell(column, span.row).label != '\0') {
      return false;
    }
  }
  return true;
}

void DotCanvas::placeLabel(std::string_view text, DotPoint vertex, LabelSide side) {
  if (!(std::isfinite(vertex.x) && std::isfinite(vertex.y))) {
    return;
  }
  text = text.substr(0, static_cast<std::size_t>(columns_));
  if (text.empty() || rows_ == 0) {
    return;
  }
  const int column = cellOf(nearestDot(vertex.x), dotsAcrossCell());
  const int row = cellOf(nearestDot(vertex.y), dotsDownCell());
  const int length = static_cast<int>(text.size());
  const auto spanOn = [&](LabelSide where, int distance) -> CellSpan {
    switch (where) {
      case LabelSide::left: return {column - distance - length + 1, row, length};
      case LabelSide::right: return {column + distance, row, length};
      case LabelSide::above: return {column, row - distance, length};
      case LabelSide::below: return {column, row + distance, length};
    }
    return {column, row, length};
  };

  std::vector<CellSpan> candidates = {spanOn(side, 1), spanOn(side, 2)};
  for (const LabelSide other :
       {LabelSide::above, LabelSide::below, LabelSide::right, LabelSide::left}) {
    if (other != side) {
      candidates.push_back(spanOn(other, 1));
    }
  }
  const auto chosen = std::find_if(candidates.begin(), candidates.end(),
                                   [this](const CellSpan& span) { return fits(span); });
  CellSpan span = chosen != candidates.end() ? *chosen : candidates.front();
  span.column = std::clamp(span.column, 0, columns_ - length);
  span.row = std::clamp(span.row, 0, rows_ - 1);
  for (int i = 0; i < length; ++i) {
    cell(span.column + i, span.row).label = text[static_cast<std::size_t>(i)];
  }
}

std::vector<std::string> DotCanvas::rows() const {
  std::vector<std::string> text(static_cast<std::size_t>(rows_));
  for (int row = 0; row < rows_; ++row) {
    std::string& line = text[static_cast<std::size_t>(row)];
    for (int column = 0; column < columns_; ++column) {
      const Cell& shown = cell(column, row);
      if (shown.label != '\0') {
        line += shown.label;
      } else if (form_ == DotForm::ascii) {
        line += shown.glyph;
      } else if (shown.dots == 0) {
        line += ' ';
      } else {
        appendBraille(line, shown.dots);
      }
    }
  }
  return text;
}

}  // namespace solvance
