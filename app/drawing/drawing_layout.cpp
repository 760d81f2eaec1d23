#include "app/drawing/drawing_layout.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/drawing/side_length_text.h"

namespace solvance {
namespace {

/// A direction in the panel, of length 1.
struct Direction {
  double x = 0.0;
  double y = 0.0;
};

/// How many steps a label moves out at most to clear the labels and lines
/// before it; beyond that it stays where it first stood.
constexpr int furthestMove = 40;

/// Attempts at fitting the labels around the triangles before giving up.
constexpr int fittingAttempts = 16;

Direction awayFrom(LabelSide side) {
  switch (side) {
    case LabelSide::left: return {-1.0, 0.0};
    case LabelSide::right: return {1.0, 0.0};
    case LabelSide::above: return {0.0, -1.0};
    case LabelSide::below: return {0.0, 1.0};
  }
  return {0.0, -1.0};
}

/// The vertex opposite a side, as the layout numbers vertices: 0 (A), 1 (B), 2 (C).
int vertexOpposite(int side) { return sideBC - side; }

/// The perpendicular to `line` that points away from `third`, the triangle's
/// vertex off the line.
Direction outwardNormal(const TriangleLine& line, DotPoint third) {
  const double dx = line.to.x - line.from.x;
  const double dy = line.to.y - line.from.y;
  const double length = std::hypot(dx, dy);
  if (!(length > 0.0)) {
    return {0.0, -1.0};
  }
  Direction normal{dy / length, -dx / length};
  if (normal.x * (third.x - line.from.x) + normal.y * (third.y - line.from.y) > 0.0) {
    normal = {-normal.x, -normal.y};
  }
  return normal;
}

/// How far `point` lies from the segment from `from` to `to`.
double distanceToSegment(DotPoint point, DotPoint from, DotPoint to) {
  const double dx = to.x - from.x;
  const double dy = to.y - from.y;
  const double lengthSquared = dx * dx + dy * dy;
  const double along =
      lengthSquared > 0.0
          ? std::clamp(((point.x - from.x) * dx + (point.y - from.y) * dy) / lengthSquared, 0.0,
                       1.0)
          : 0.0;
  return std::hypot(point.x - (from.x + along * dx), point.y - (from.y + along * dy));
}

/// True when both ends of `line` lie on `other`, within a tenth of a pixel.
bool liesAlong(const TriangleLine& line, const TriangleLine& other) {
  constexpr double onLine = 0.1;
  return distanceToSegment(line.from, other.from, other.to) <= onLine &&
         distanceToSegment(line.to, other.from, other.to) <= onLine;
}

PanelBox shifted(PanelBox box, Direction direction, double distance) {
  box.left += direction.x * distance;
  box.top += direction.y * distance;
  return box;
}

/// The triangle a vertex belongs to: the second only for a vertex the first lacks.
int triangleOf(const PanelDrawing& drawing, DotPoint vertex) {
  const auto ofFirst = [&](const DotPoint& point) { return point == vertex; };
  return drawing.vertices.size() == 2 &&
                 std::none_of(drawing.vertices[0].begin(), drawing.vertices[0].end(), ofFirst)
             ? 1
             : 0;
}

/// `box` grown by `margin` on every side.
PanelBox grown(PanelBox box, double margin) {
  return {box.left - margin, box.top - margin, box.width + 2.0 * margin, box.height + 2.0 * margin};
}

/// Places labels one after another where none comes within `clearance` of an
/// earlier one or meets a line.
class LabelPlacer {
 public:
  LabelPlacer(const std::vector<TriangleLine>& lines, double step, double clearance)
      : lines_(lines), step_(step), clearance_(clearance) {}

  /// `first`, or the first place further `away` that is clear; `first` when
  /// none is within furthestMove steps.
  PanelBox place(const PanelBox& first, Direction away) {
    for (int steps = 0; steps <= furthestMove; ++steps) {
      const PanelBox candidate = shifted(first, away, steps * step_);
      if (isClear(candidate)) {
        taken_.push_back(candidate);
        return candidate;
      }
    }
    taken_.push_back(first);
    return first;
  }

 private:
  bool isClear(const PanelBox& box) const {
    // A label stands a gap off its own line, so half of that is kept from
    // every line: enough to keep a line out of the text at any slope.
    const PanelBox spaced = grown(box, clearance_);
    const PanelBox lined = grown(box, clearance_ / 2.0);
    return std::none_of(taken_.begin(), taken_.end(),
                        [&](const PanelBox& other) { return spaced.overlaps(other); }) &&
           std::none_of(lines_.begin(), lines_.end(),
                        [&](const TriangleLine& line) { return lined.meets(line.from, line.to); });
  }

  const std::vector<TriangleLine>& lines_;
  double step_;
  double clearance_;
  std::vector<PanelBox> taken_;
};

/// The layout with its labels placed around it.
PanelDrawing labelled(TriangleLayout layout, std::span<const ElementValues> triangles,
                      const FontMeasures& font, LengthForm lengths) {
  const double gap = font.advance / 2.0;
  const double textHeight = font.ascent + font.descent;
  const auto sized = [&](const std::string& text) {
    return PanelBox{0.0, 0.0, static_cast<double>(text.size()) * font.advance, textHeight};
  };

  PanelDrawing drawing;
  drawing.vertices = std::move(layout.vertices);
  drawing.lines = std::move(layout.lines);
  drawing.lineWidth = std::max(1.0, font.advance / 5.0);
  LabelPlacer placer(drawing.lines, gap, gap);

  for (const VertexLabel& label : layout.labels) {
    PanelBox box = sized(label.text);
    const DotPoint v = label.vertex;
    switch (label.side) {
      case LabelSide::left: box.left = v.x - gap - box.width; break;
      case LabelSide::right: box.left = v.x + gap; break;
      case LabelSide::above:
      case LabelSide::below: box.left = v.x - box.width / 2.0; break;
    }
    switch (label.side) {
      case LabelSide::above: box.top = v.y - gap - box.height; break;
      case LabelSide::below: box.top = v.y + gap; break;
      case LabelSide::left:
      case LabelSide::right: box.top = v.y - box.height / 2.0; break;
    }
    drawing.labels.push_back({label.text, LabelKind::vertex, triangleOf(drawing, v), 0,
                              placer.place(box, awayFrom(label.side)), 0.0});
  }

  // The first triangle's lengths take the nearest places.
  std::vector<TriangleLine> sides = drawing.lines;
  std::stable_sort(sides.begin(), sides.end(), [](const TriangleLine& a, const TriangleLine& b) {
    return a.triangle < b.triangle;
  });
  for (const TriangleLine& line : sides) {
    const std::string text = sideLengthText(triangles[line.triangle][line.side], lengths);
    const DotPoint third = drawing.vertices[line.triangle][vertexOpposite(line.side)];
    const Direction out = outwardNormal(line, third);
    PanelBox box = sized(text);
    // Just clear of the line: the box's nearest corner or edge a gap away.
    const double reach =
        gap + std::abs(out.x) * box.width / 2.0 + std::abs(out.y) * box.height / 2.0;
    box.left = (line.from.x + line.to.x) / 2.0 + out.x * reach - box.width / 2.0;
    box.top = (line.from.y + line.to.y) / 2.0 + out.y * reach - box.height / 2.0;
    drawing.labels.push_back(
        {text, LabelKind::sideLength, line.triangle, line.side, placer.place(box, out), 0.0});
  }
  // A dotted side that lies along a solid one would only roughen its edges.
  const std::vector<TriangleLine> laidOut = drawing.lines;
  std::erase_if(drawing.lines, [&](const TriangleLine& line) {
    return line.style == LineStyle::dotted &&
           std::any_of(laidOut.begin(), laidOut.end(), [&](const TriangleLine& solid) {
             return solid.style == LineStyle::solid && liesAlong(line, solid);
           });
  });
  return drawing;
}

PanelBox boundsOfVertices(const PanelDrawing& drawing) {
  PanelDrawing vertices;
  vertices.vertices = drawing.vertices;
  return vertices.bounds();
}

/// Moves the whole drawing by (`dx`, `dy`), then puts each label's baseline
/// and left edge on whole pixels, where text is sharpest.
void moveBy(PanelDrawing& drawing, double dx, double dy, const FontMeasures& font) {
  const auto moved = [&](DotPoint& point) {
    point.x += dx;
    point.y += dy;
  };
  for (std::array<DotPoint, 3>& vertices : drawing.vertices) {
    std::for_each(vertices.begin(), vertices.end(), moved);
  }
  for (TriangleLine& line : drawing.lines) {
    moved(line.from);
    moved(line.to);
  }
  for (PanelLabel& label : drawing.labels) {
    label.box.left = std::round(label.box.left + dx);
    label.baseline = std::round(label.box.top + dy + font.ascent);
    label.box.top = label.baseline - font.ascent;
  }
}

/// The drawing, as large as fits `room` with its labels, centred across the
/// room and at its top.
std::optional<PanelDrawing> fitted(std::span<const ElementValues> triangles, const PanelBox& room,
                                   const FontMeasures& font, LengthForm lengths) {
  if (!(room.width >= 1.0 && room.height >= 1.0)) {
    return std::nullopt;
  }
  struct Attempt {
    PanelDrawing drawing;
    PanelBox whole;  ///< the drawing's bounds
    PanelBox shape;  ///< the triangles' bounds
    bool widthFits = false;
    bool heightFits = false;
  };
  const auto attempt = [&](const DotSpace& space) -> std::optional<Attempt> {
    std::optional<TriangleLayout> layout = layoutTriangles(triangles, space);
    if (!layout) {
      return std::nullopt;
    }
    Attempt made{labelled(std::move(*layout), triangles, font, lengths), {}, {}};
    made.whole = made.drawing.bounds();
    made.shape = boundsOfVertices(made.drawing);
    made.widthFits = made.whole.width <= room.width;
    made.heightFits = made.whole.height <= room.height;
    return made;
  };

  // The labels keep their size while the triangles shrink, so the room they
  // take around the triangles is found by trying: each attempt keeps as much
  // room around the triangles as the labels took in the last one (the
  // layout keeps its margins on both sides, and one dot besides).
  DotSpace space{static_cast<int>(room.width), static_cast<int>(room.height), 1.0, 0, 0};
  const auto marginFor = [](double labelsTake, int before) {
    return std::max(before + 1, static_cast<int>(std::ceil((labelsTake + 1.0) / 2.0)));
  };
  std::optional<Attempt> made = attempt(space);
  for (int tries = 1; made && !(made->widthFits && made->heightFits); ++tries) {
    if (tries == fittingAttempts) {
      return std::nullopt;
    }
    if (!made->widthFits) {
      space.marginX = marginFor(made->whole.width - made->shape.width, space.marginX);
    }
    if (!made->heightFits) {
      space.marginY = marginFor(made->whole.height - made->shape.height, space.marginY);
    }
    made = attempt(space);
  }
  if (!made) {
    return std::nullopt;
  }
  // Those steps may overshoot by a pixel or two: give back what still fits.
  for (int* margin : {&space.marginX, &space.marginY}) {
    while (*margin > 0) {
      --*margin;
      std::optional<Attempt> larger = attempt(space);
      if (!larger || !(larger->widthFits && larger->heightFits)) {
        ++*margin;
        break;
      }
      made = std::move(larger);
    }
  }
  PanelDrawing& drawing = made->drawing;
  moveBy(drawing, room.left + (room.width - made->whole.width) / 2.0 - made->whole.left,
         room.top - made->whole.top, font);
  return std::move(drawing);
}

}  // namespace

int drawingPanelWidth(int cellWidth, double devicePixelRatio) {
  return static_cast<int>(std::lround(drawingPanelColumns * cellWidth / devicePixelRatio));
}

bool PanelBox::overlaps(const PanelBox& other) const {
  return left < other.right() && other.left < right() && top < other.bottom() &&
         other.top < bottom();
}

bool PanelBox::meets(DotPoint from, DotPoint to) const {
  // Clips the segment to the rectangle, one edge after another (Liang and Barsky).
  const double dx = to.x - from.x;
  const double dy = to.y - from.y;
  const std::array<std::pair<double, double>, 4> edges{{
      {-dx, from.x - left},
      {dx, right() - from.x},
      {-dy, from.y - top},
      {dy, bottom() - from.y},
  }};
  double enter = 0.0;
  double leave = 1.0;
  for (const auto& [towards, room] : edges) {
    if (towards == 0.0) {
      if (room < 0.0) {
        return false;
      }
    } else if (towards < 0.0) {
      enter = std::max(enter, room / towards);
    } else {
      leave = std::min(leave, room / towards);
    }
    if (enter > leave) {
      return false;
    }
  }
  return true;
}

PanelBox PanelDrawing::bounds() const {
  double left = INFINITY;
  double top = INFINITY;
  double right = -INFINITY;
  double bottom = -INFINITY;
  const auto include = [&](double x0, double y0, double x1, double y1) {
    left = std::min(left, x0);
    top = std::min(top, y0);
    right = std::max(right, x1);
    bottom = std::max(bottom, y1);
  };
  for (const std::array<DotPoint, 3>& triangle : vertices) {
    for (const DotPoint& point : triangle) {
      include(point.x, point.y, point.x, point.y);
    }
  }
  for (const PanelLabel& label : labels) {
    include(label.box.left, label.box.top, label.box.right(), label.box.bottom());
  }
  if (left > right) {
    return {};
  }
  return {left, top, right - left, bottom - top};
}

std::optional<PanelDrawing> layoutPanelDrawing(std::span<const ElementValues> triangles,
                                               const PanelSpace& space, const FontMeasures& font) {
  // One cell's advance stays free at each edge, beside the grid too.
  const double pad = font.advance;
  const double top = std::max(space.top, pad);
  const PanelBox belowTop{pad, top, space.width - 2.0 * pad, space.height - top - pad};
  const PanelBox whole{pad, pad, space.width - 2.0 * pad, space.height - 2.0 * pad};
  for (const LengthForm lengths : {LengthForm::feetAndInches, LengthForm::decimalFeet}) {
    if (std::optional<PanelDrawing> drawing = fitted(triangles, belowTop, font, lengths)) {
      return drawing;
    }
    if (top > pad) {
      if (std::optional<PanelDrawing> drawing = fitted(triangles, whole, font, lengths)) {
        return drawing;
      }
    }
  }
  return std::nullopt;
}

}  // namespace solvance
