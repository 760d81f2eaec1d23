/*
 * Turns a window's picture into one JSON object by appending to a single string from front to
 * back. pageFrame writes the screen each time, and the window, outcome, refused line and notice
 * only where the news has them. Each helper closes the brackets it opens. Commas are left to
 * appendJsonMemberName and appendJsonSeparator, which are called before the first entry too,
 * except in short fixed arrays. Windows-1252 cells go through appendJsonCells and UTF-8 through
 * appendJsonText; a mix-up would garble characters outside ASCII.
 */
#include "app/web/page_frame.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "app/drawing/drawing_layout.h"
#include "app/web/web_drawing.h"
#include "app/window/json_text.h"
#include "app/window/windows1252.h"
#include "report/details_text.h"
#include "report/field_editors.h"

namespace solvance {
namespace {

// Every string of a frame may stand inside a script element.
constexpr JsonEscapes escapes = JsonEscapes::inScript;

// An empty span gives [], and an empty line keeps its place, so an index in the array is the same
// index in the span.
void appendCellLines(std::string& json, std::span<const std::string> lines) {
  json += '[';
  for (const std::string& line : lines) {
    appendJsonSeparator(json);
    appendJsonCells(json, line, escapes);
  }
  json += ']';
}

// The three numbers stand in a fixed order, so the commas are written by hand: red 0, green 0,
// blue 252 gives [0,0,252].
void appendColour(std::string& json, const Rgb& colour) {
  json += '[';
  appendJsonInteger(json, colour.red);
  json += ',';
  appendJsonInteger(json, colour.green);
  json += ',';
  appendJsonInteger(json, colour.blue);
  json += ']';
}

// The key help comes from the news, not from the settings, and is written as [] when there is
// none.
void appendWindow(std::string& json, const WindowSettings& settings,
                  std::span<const std::string> keyHelp) {
  json += '{';
  appendJsonMemberName(json, "caption");
  appendJsonCells(json, settings.caption, escapes);
  appendJsonMemberName(json, "background");
  appendColour(json, settings.background);
  appendJsonMemberName(json, "text");
  appendColour(json, settings.text);
  appendJsonMemberName(json, "about");
  appendJsonCells(json, settings.aboutText, escapes);
  appendJsonMemberName(json, "keyHelp");
  appendCellLines(json, keyHelp);
  json += '}';
}

// A field as the report wrote it, without the blanks that pad it.
void appendField(std::string& json, std::string_view field) {
  appendJsonText(json, unpadded(field), escapes);
}

void appendTriangle(std::string& json, const TriangleDetails& details, FoundFrom found) {
  json += '{';
  appendJsonMemberName(json, "found");
  appendJsonText(json, foundFromText(found), escapes);
  appendJsonMemberName(json, "angleKind");
  appendJsonText(json, angleKindName(details.angleKind), escapes);
  appendJsonMemberName(json, "sideKind");
  appendJsonText(json, sideKindName(details.sideKind), escapes);
  appendJsonMemberName(json, "lengths");
  json += '[';
  for (const DetailsLength& length : detailsLengths(details)) {
    appendJsonSeparator(json);
    // One call splits the same value both ways, so the feet and inches and the decimal feet
    // describe the same length.
    const LengthFields fields = lengthFields(length.feet);
    json += '{';
    appendJsonMemberName(json, "label");
    appendJsonText(json, length.label, escapes);
    appendJsonMemberName(json, "feet");
    appendField(json, fields.feet);
    appendJsonMemberName(json, "inches");
    appendField(json, fields.inches);
    appendJsonMemberName(json, "decimalFeet");
    appendField(json, fields.decimalFeet);
    json += '}';
  }
  json += "]}";
}

void appendDrawing(std::string& json, const WindowPicture& picture) {
  const PanelSpace space = webDrawingSpace(picture.report().top);
  // Without triangles the layout is not called at all, and it may also return none itself. Both
  // cases end in null, because appendOutcome has already written the member's name and a value
  // must follow.
  const std::optional<PanelDrawing> drawing =
      picture.triangles().empty()
          ? std::nullopt
          : layoutPanelDrawing(picture.triangles(), space, WebDrawingUnits::font);
  if (!drawing) {
    json += "null";
    return;
  }
  // Coordinates are written so that the same double is read back, rather than rounded for display.
  const auto number = [&json](std::string_view name, double value) {
    appendJsonMemberName(json, name);
    appendJsonRoundTrip(json, value);
  };
  json += '{';
  // These are the measures of the space the layout was given; how far the drawing itself reaches
  // is told by bounds.
  number("width", space.width);
  number("height", space.height);
  number("lineWidth", drawing->lineWidth);
  const PanelBox bounds = drawing->bounds();
  appendJsonMemberName(json, "bounds");
  json += '[';
  for (const double edge : {bounds.left, bounds.top, bounds.width, bounds.height}) {
    appendJsonSeparator(json);
    appendJsonRoundTrip(json, edge);
  }
  json += ']';
  appendJsonMemberName(json, "lines");
  json += '[';
  for (const TriangleLine& line : drawing->lines) {
    appendJsonSeparator(json);
    json += '{';
    number("x1", line.from.x);
    number("y1", line.from.y);
    number("x2", line.to.x);
    number("y2", line.to.y);
    appendJsonMemberName(json, "dashed");
    // Every style other than solid counts as dashed, so a style added to LineStyle would reach the
    // page as dashed.
    appendJsonTruth(json, line.style != LineStyle::solid);
    json += '}';
  }
  json += ']';
  appendJsonMemberName(json, "labels");
  json += '[';
  for (const PanelLabel& label : drawing->labels) {
    appendJsonSeparator(json);
    json += '{';
    appendJsonMemberName(json, "text");
    appendJsonText(json, label.text, escapes);
    number("x", label.box.left);
    number("y", label.baseline);
    json += '}';
  }
  json += "]}";
}

// The details and foundFrom run in parallel, entry i of both being the same triangle, so foundFrom
// must be at least as long as details. The given values, lines and number are written even when
// there is no triangle.
void appendOutcome(std::string& json, const WindowPicture& picture) {
  json += '{';
  appendJsonMemberName(json, "triangles");
  json += '[';
  const ShownOutcome& outcome = picture.outcome;
  for (std::size_t i = 0; i < outcome.details.size(); ++i) {
    appendJsonSeparator(json);
    appendTriangle(json, outcome.details[i], outcome.foundFrom[i]);
  }
  json += ']';
  appendJsonMemberName(json, "drawing");
  appendDrawing(json, picture);
  // From which the working, loaded with the details, is told.
  appendJsonMemberName(json, "given");
  json += '[';
  // The loop includes angleBAC and relies on the positions from sideAB on being consecutive.
  // Values that were not given are written too, since only the index tells which element a number
  // belongs to.
  for (int position = sideAB; position <= angleBAC; ++position) {
    appendJsonSeparator(json);
    appendJsonRoundTrip(json, outcome.given[position]);
  }
  json += ']';
  // From which the page's words, its table, its printed page and its link
  // are told after its first prompt, the pass run again on them.
  appendJsonMemberName(json, "lines");
  appendCellLines(json, outcome.givenLines);
  appendJsonMemberName(json, "number");
  appendJsonInteger(json, outcome.number);
  json += '}';
}

void appendScreen(std::string& json, const WindowPicture& picture) {
  // The same view picks the rows and places the cursor, so the cursor's row fits the rows written
  // here.
  const ViewLayout view = pictureLayout(picture, pageRowCount, TextGrid::columnCount, false);
  appendJsonMemberName(json, "rows");
  json += '[';
  for (int shown = 0; shown < view.gridRowsShown; ++shown) {
    appendJsonSeparator(json);
    // Grid rows count from 1 and the vector from 0: grid row 5 is read from rows[4].
    appendJsonCells(json, picture.rows[static_cast<std::size_t>(view.gridRowAt(shown) - 1)],
                    escapes);
  }
  json += ']';
  appendJsonMemberName(json, "cursor");
  // The About box hides only the cursor. The field member further down is still filled, so what
  // was typed is not lost from the frame.
  if (picture.field && picture.cursorVisible && !picture.aboutShown) {
    const TextPosition cursor = picture.field->cursorCell();
    json += '[';
    appendJsonInteger(json, view.terminalRowOf(cursor.row));
    json += ',';
    // Columns count from 1 in the grid and from 0 on the page, so column 21 is written as 20.
    appendJsonInteger(json, cursor.column - 1);
    json += ']';
  } else {
    json += "null";
  }
  appendJsonMemberName(json, "status");
  json += '{';
  appendJsonMemberName(json, "shown");
  appendJsonTruth(json, picture.statusLineShown);
  appendJsonMemberName(json, "text");
  appendJsonCells(json, picture.statusText, escapes);
  json += '}';
  appendJsonMemberName(json, "aboutShown");
  appendJsonTruth(json, picture.aboutShown);

  // Both are views, so the picture's row and the field's text must stay unchanged until they are
  // written below. Without a field they stay empty and the cursor 0.
  std::string_view prompt;
  std::string_view typed;
  std::size_t typedCursor = 0;
  if (picture.field) {
    const TypingField& field = *picture.field;
    // The prompt as a label: without the blanks that indent and follow it.
    const std::string_view before =
        std::string_view(picture.rows[static_cast<std::size_t>(field.at.row - 1)])
            .substr(0, static_cast<std::size_t>(std::max(field.at.column - 1, 0)));
    prompt = unpadded(before);
    typed = field.text;
    typedCursor = field.cursor;
  }
  appendJsonMemberName(json, "field");
  json += '{';
  appendJsonMemberName(json, "prompt");
  appendJsonCells(json, prompt, escapes);
  appendJsonMemberName(json, "typed");
  appendJsonCells(json, typed, escapes);
  appendJsonMemberName(json, "cursor");
  appendJsonInteger(json, static_cast<int>(typedCursor));
  json += '}';
  appendJsonMemberName(json, "detailsShown");
  appendJsonTruth(json, picture.detailsShown);
}

}  // namespace

// The news only says that an outcome is new; its content is read from the picture, which must
// already hold it. The key help is ignored unless the settings are there too.
std::string pageFrame(const WindowPicture& picture, const PageNews& news) {
  std::string json = "{";
  if (news.settings != nullptr) {
    appendJsonMemberName(json, "window");
    appendWindow(json, *news.settings, news.keyHelp);
  }
  // The screen's members go straight into the outer object, which is why appendScreen writes no
  // braces around them.
  appendScreen(json, picture);
  if (news.outcome) {
    appendJsonMemberName(json, "outcome");
    appendOutcome(json, picture);
  }
  if (news.refused != nullptr) {
    appendJsonMemberName(json, "refused");
    json += '[';
    appendJsonCells(json, news.refused->prompt, escapes);
    json += ',';
    appendJsonCells(json, news.refused->line, escapes);
    json += ']';
  }
  if (!news.notice.empty()) {
    appendJsonMemberName(json, "notice");
    appendJsonCells(json, news.notice, escapes);
  }
  json += '}';
  return json;
}

}  // namespace solvance
