#include "app/web/page_frame.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "app/drawing/drawing_layout.h"
#include "app/web/web_drawing.h"
#include "app/window/json_text.h"
#include "app/window/windows1252.h"
#include "report/details_text.h"

namespace solvance {
namespace {

// Every string of a frame may stand inside a script element.
constexpr JsonEscapes escapes = JsonEscapes::inScript;

// The comma between two members or items: none right after the bracket
// that opens them.
void separate(std::string& json) {
  if (json.back() != '{' && json.back() != '[') {
    json += ',';
  }
}

// Appends a member's `"name":`.
void appendName(std::string& json, std::string_view name) {
  separate(json);
  appendJsonText(json, name);
  json += ':';
}

void appendCellLines(std::string& json, std::span<const std::string> lines) {
  json += '[';
  for (const std::string& line : lines) {
    separate(json);
    appendJsonCells(json, line, escapes);
  }
  json += ']';
}

void appendColour(std::string& json, const Rgb& colour) {
  json += '[';
  appendJsonInteger(json, colour.red);
  json += ',';
  appendJsonInteger(json, colour.green);
  json += ',';
  appendJsonInteger(json, colour.blue);
  json += ']';
}

void appendWindow(std::string& json, const WindowSettings& settings,
                  std::span<const std::string> keyHelp) {
  json += '{';
  appendName(json, "caption");
  appendJsonCells(json, settings.caption, escapes);
  appendName(json, "background");
  appendColour(json, settings.background);
  appendName(json, "text");
  appendColour(json, settings.text);
  appendName(json, "about");
  appendJsonCells(json, settings.aboutText, escapes);
  appendName(json, "keyHelp");
  appendCellLines(json, keyHelp);
  json += '}';
}

// A field as the report wrote it, without the blanks that pad it (on the
// left of a number, on the right of a word such as NaN).
void appendField(std::string& json, std::string_view field) {
  const std::size_t first = field.find_first_not_of(' ');
  appendJsonText(json,
                 first == std::string_view::npos
                     ? ""
                     : field.substr(first, field.find_last_not_of(' ') + 1 - first),
                 escapes);
}

void appendTriangle(std::string& json, const TriangleDetails& details, FoundFrom found) {
  json += '{';
  appendName(json, "found");
  appendJsonText(json, foundFromText(found), escapes);
  appendName(json, "angleKind");
  appendJsonText(json, angleKindName(details.angleKind), escapes);
  appendName(json, "sideKind");
  appendJsonText(json, sideKindName(details.sideKind), escapes);
  appendName(json, "lengths");
  json += '[';
  for (const DetailsLength& length : detailsLengths(details)) {
    separate(json);
    const LengthFields fields = lengthFields(length.feet);
    json += '{';
    appendName(json, "label");
    appendJsonText(json, length.label, escapes);
    appendName(json, "feet");
    appendField(json, fields.feet);
    appendName(json, "inches");
    appendField(json, fields.inches);
    appendName(json, "decimalFeet");
    appendField(json, fields.decimalFeet);
    json += '}';
  }
  json += "]}";
}

void appendDrawing(std::string& json, const WindowPicture& picture) {
  const PanelSpace space = webDrawingSpace(picture.report().top);
  const std::optional<PanelDrawing> drawing =
      picture.triangles().empty()
          ? std::nullopt
          : layoutPanelDrawing(picture.triangles(), space, WebDrawingUnits::font);
  if (!drawing) {
    json += "null";
    return;
  }
  const auto number = [&json](std::string_view name, double value) {
    appendName(json, name);
    appendJsonRoundTrip(json, value);
  };
  json += '{';
  number("width", space.width);
  number("height", space.height);
  number("lineWidth", drawing->lineWidth);
  const PanelBox bounds = drawing->bounds();
  appendName(json, "bounds");
  json += '[';
  for (const double edge : {bounds.left, bounds.top, bounds.width, bounds.height}) {
    separate(json);
    appendJsonRoundTrip(json, edge);
  }
  json += ']';
  appendName(json, "lines");
  json += '[';
  for (const TriangleLine& line : drawing->lines) {
    separate(json);
    json += '{';
    number("x1", line.from.x);
    number("y1", line.from.y);
    number("x2", line.to.x);
    number("y2", line.to.y);
    appendName(json, "dashed");
    appendJsonTruth(json, line.style != LineStyle::solid);
    json += '}';
  }
  json += ']';
  appendName(json, "labels");
  json += '[';
  for (const PanelLabel& label : drawing->labels) {
    separate(json);
    json += '{';
    appendName(json, "text");
    appendJsonText(json, label.text, escapes);
    number("x", label.box.left);
    number("y", label.baseline);
    json += '}';
  }
  json += "]}";
}

void appendOutcome(std::string& json, const WindowPicture& picture) {
  json += '{';
  appendName(json, "triangles");
  json += '[';
  const ShownOutcome& outcome = picture.outcome;
  for (std::size_t i = 0; i < outcome.details.size(); ++i) {
    separate(json);
    appendTriangle(json, outcome.details[i], outcome.foundFrom[i]);
  }
  json += ']';
  appendName(json, "drawing");
  appendDrawing(json, picture);
  // From which the working, loaded with the details, is told.
  appendName(json, "given");
  json += '[';
  for (int position = sideAB; position <= angleBAC; ++position) {
    separate(json);
    appendJsonRoundTrip(json, outcome.given[position]);
  }
  json += ']';
  // From which the page's words, its table, its printed page and its link
  // are told after its first prompt, the pass run again on them.
  appendName(json, "lines");
  appendCellLines(json, outcome.givenLines);
  appendName(json, "number");
  appendJsonInteger(json, outcome.number);
  json += '}';
}

void appendScreen(std::string& json, const WindowPicture& picture) {
  const ViewLayout view = pictureLayout(picture, pageRowCount, TextGrid::columnCount, false);
  appendName(json, "rows");
  json += '[';
  for (int shown = 0; shown < view.gridRowsShown; ++shown) {
    separate(json);
    appendJsonCells(json, picture.rows[static_cast<std::size_t>(view.gridRowAt(shown) - 1)],
                    escapes);
  }
  json += ']';
  appendName(json, "cursor");
  if (picture.field && picture.cursorVisible && !picture.aboutShown) {
    const TextPosition cursor = picture.field->cursorCell();
    json += '[';
    appendJsonInteger(json, view.terminalRowOf(cursor.row));
    json += ',';
    appendJsonInteger(json, cursor.column - 1);
    json += ']';
  } else {
    json += "null";
  }
  appendName(json, "status");
  json += '{';
  appendName(json, "shown");
  appendJsonTruth(json, picture.statusLineShown);
  appendName(json, "text");
  appendJsonCells(json, picture.statusText, escapes);
  json += '}';
  appendName(json, "aboutShown");
  appendJsonTruth(json, picture.aboutShown);

  std::string_view prompt;
  std::string_view typed;
  std::size_t typedCursor = 0;
  if (picture.field) {
    const TypingField& field = *picture.field;
    // The prompt as a label: without the blanks that indent and follow it.
    const std::string_view before =
        std::string_view(picture.rows[static_cast<std::size_t>(field.at.row - 1)])
            .substr(0, static_cast<std::size_t>(std::max(field.at.column - 1, 0)));
    const std::size_t first = before.find_first_not_of(' ');
    if (first != std::string_view::npos) {
      prompt = before.substr(first, before.find_last_not_of(' ') + 1 - first);
    }
    typed = field.text;
    typedCursor = field.cursor;
  }
  appendName(json, "field");
  json += '{';
  appendName(json, "prompt");
  appendJsonCells(json, prompt, escapes);
  appendName(json, "typed");
  appendJsonCells(json, typed, escapes);
  appendName(json, "cursor");
  appendJsonInteger(json, static_cast<int>(typedCursor));
  json += '}';
  appendName(json, "detailsShown");
  appendJsonTruth(json, picture.detailsShown);
}

}  // namespace

std::string pageFrame(const WindowPicture& picture, const PageNews& news) {
  std::string json = "{";
  if (news.settings != nullptr) {
    appendName(json, "window");
    appendWindow(json, *news.settings, news.keyHelp);
  }
  appendScreen(json, picture);
  if (news.outcome) {
    appendName(json, "outcome");
    appendOutcome(json, picture);
  }
  if (news.refused != nullptr) {
    appendName(json, "refused");
    json += '[';
    appendJsonCells(json, news.refused->prompt, escapes);
    json += ',';
    appendJsonCells(json, news.refused->line, escapes);
    json += ']';
  }
  if (!news.notice.empty()) {
    appendName(json, "notice");
    appendJsonCells(json, news.notice, escapes);
  }
  json += '}';
  return json;
}

}  // namespace solvance
