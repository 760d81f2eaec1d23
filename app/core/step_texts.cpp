#include "app/core/step_texts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/dialogue/given_values.h"
#include "report/field_editors.h"
#include "report/shown_parts.h"
#include "solver/units.h"

namespace solvance {
namespace {

// In the table below, a few ASCII stand-ins keep the words readable and are
// turned into Windows-1252 cells as they are composed: '*' is "×", '%' is
// "÷", '^' is "²" and '~' is the degree mark "º". "@0" to "@3" are the
// names the step's formula names (element labels), "#0" to "#3" the values
// put in, "$" the element the step finds.

/// How a value is written.
enum class Unit : char {
  length = 'L',   ///< feet: 4' 0.00"
  angle = 'A',    ///< radians: 36º 52.19'
  squared = 'Q',  ///< square feet: 1.0000 sq ft
  number = 'N',   ///< a plain number: 0.8000000
  degrees = 'D',  ///< degrees: 0.0000500º
};

struct StepWords {
  StepKind kind;
  std::string_view finds;
  std::string_view formula;
  /// The formula with the values put in; its left side is the formula's.
  std::string_view substituted;
  /// The unit of each value put in, in order.
  std::string_view inputUnits;
  /// What the step concludes when it holds, and when it refuses ("" for none).
  std::string_view holds;
  std::string_view refuses;
};

// The one table of the steps' words, in the order the solver takes them.
constexpr std::array<StepWords, 13> stepWords = {{
    {StepKind::semiPerimeter, "s, half the perimeter", "s = (@0 + @1 + @2) * 0.5",
     "s = (#0 + #1 + #2) * 0.5", "LLL", "", ""},
    {StepKind::inradiusSquared, "q, the inradius squared", "q = (s - @0) * (s - @1) * (s - @2) % s",
     "q = (#0 - #1) * (#0 - #2) * (#0 - #3) % #0", "LLLL", "",
     "not above 0: the sides form no triangle"},
    {StepKind::inradius, "r, the inradius", "r = sqrt(q)", "r = sqrt(#0)", "Q", "", ""},
    {StepKind::halfAngle, "$, from the half-angle tangent", "$ = 2 * atan(r % (s - @0))",
     "$ = 2 * atan(#0 % (#1 - #2))", "LLL", "", ""},
    {StepKind::lawOfCosines, "$, by the law of cosines",
     "$ = sqrt(@0^ + @1^ - cos(@2) * ((@0 * 2) * @1))",
     "$ = sqrt(#0^ + #1^ - cos(#2) * ((#0 * 2) * #1))", "LLA", "", ""},
    {StepKind::sineOfOtherAngle, "x, the sine of @3", "x = sin(@0) * @1 % @2",
     "x = sin(#0) * #1 % #2", "ALL", "between 0 and 1: @3 can be Y or 180~ - Y",
     "not between 0 and 1: no angle @3 fits"},
    {StepKind::smallerAngle, "Y, the smaller angle @0 can be", "Y = asin(x)", "Y = asin(#0)", "N",
     "", ""},
    {StepKind::firstThirdAngle, "$, with @1 = Y", "$ = (180~ - Y) - @0", "$ = (180~ - #0) - #1",
     "AA", "", "not above 0: no room for $"},
    {StepKind::secondTriangleTest, "Whether a second triangle fits, with @1 = 180~ - Y",
     "(180~ - Y) + @0 < 180~", "(180~ - #0) + #1", "AA",
     "below 180~: two triangles, since @0 and 180~ - Y still leave room",
     "not below 180~: one triangle"},
    {StepKind::secondThirdAngle, "$ of the second triangle, with @1 = 180~ - Y", "$ = Y - @0",
     "$ = #0 - #1", "AA", "", ""},
    {StepKind::angleFromHalfTurn, "$, from the half turn", "$ = 180~ - (@0 + @1)",
     "$ = 180~ - (#0 + #1)", "AA", "", ""},
    {StepKind::lawOfSines, "$, by the law of sines", "$ = sin(@0) * @1 % sin(@2)",
     "$ = sin(#0) * #1 % sin(#2)", "ALA", "", ""},
    {StepKind::angleCheck, "The last check: every angle above 0.0001~", "@0, @1, @2 > 0.0001~",
     "#0, #1, #2", "AAA", "all above: the triangle stands", "@3 is not above 0.0001~: no triangle"},
}};

struct ReasonWords {
  NoTriangleKind kind;
  /// "@0" to "@2" name the reason's positions, "#0" to "#2" their values,
  /// "#m" its measure; "#g" lists the values given, "#n" how many more are
  /// needed and "#w" of which.
  std::string_view text;
};

constexpr std::array<ReasonWords, 8> reasonWords = {{
    {NoTriangleKind::noSide,
     "No side was given, and every triangle needs one. Enough: three sides, two sides and an "
     "angle, or one side and two angles."},
    {NoTriangleKind::tooFewValues, "Given: #g. A triangle needs three values: give #n more of #w."},
    {NoTriangleKind::sideTooLong,
     "@0, #0, is not shorter than @1 + @2 = #1 + #2 = #m: each side must be shorter than the "
     "other two together."},
    {NoTriangleKind::sideTooShort,
     "@0, #0, is too short to reach the third side: with @1 #1 and @2 #2 it must be at least #m "
     "(x is above 1)."},
    {NoTriangleKind::sineNotPositive,
     "x = #m is not above 0: @2, #2, must lie between 0~ and 180~, and @0 and @1 must both be "
     "above 0."},
    {NoTriangleKind::anglesFillHalfTurn,
     "@0 + @1 = #0 + #1 = #m: the two angles given already fill half a turn (180~) or more."},
    {NoTriangleKind::noRoomForThirdAngle,
     "@0, #0, and the smallest @1 these sides allow, #1, make #m: half a turn or more, so no "
     "room is left for @2."},
    {NoTriangleKind::angleTooSmall, "@0 comes out at #0 (#m), not above 0.0001~."},
}};

std::string_view nameOf(int position) {
  return position >= sideAB && position <= angleBAC ? elementNames[position - 1] : "";
}

// Appends what `append` writes into `out` without the blanks that pad a
// field on its left.
template <typename Append>
void appendTrimmed(std::string& out, const Append& append) {
  const std::size_t at = out.size();
  append(out);
  const std::size_t first = out.find_first_not_of(' ', at);
  out.erase(at, (first == std::string::npos ? out.size() : first) - at);
}

void appendTrimmedFixed(std::string& out, double value, int width, int decimals) {
  appendTrimmed(out, [&](std::string& field) { appendFixed(field, value, width, decimals); });
}

void appendTrimmedInteger(std::string& out, std::int32_t value, int width) {
  appendTrimmed(out, [&](std::string& field) { appendInteger(field, value, width); });
}

// The table's ASCII stand-ins as the cells they stand for; the words between
// them are copied whole.
void appendWords(std::string& out, std::string_view words) {
  const auto isStandIn = [](char c) { return c == '*' || c == '%' || c == '^' || c == '~'; };
  auto from = words.begin();
  for (auto standIn = std::find_if(from, words.end(), isStandIn); standIn != words.end();
       standIn = std::find_if(from, words.end(), isStandIn)) {
    out.append(from, standIn);
    switch (*standIn) {
      case '*': out += '\xD7'; break;
      case '%': out += '\xF7'; break;
      case '^': out += '\xB2'; break;
      default: out += '\xBA'; break;
    }
    from = standIn + 1;
  }
  out.append(from, words.end());
}

void appendLengthText(std::string& out, double feet) {
  const ShownLength shown = shownLength(feet);
  appendTrimmedInteger(out, shown.feet, 8);
  out += "' ";
  appendTrimmedFixed(out, shown.inches, 6, 2);
  out += '"';
}

void appendAngleText(std::string& out, double radians) {
  const ShownAngle shown = shownAngle(radians, systemDegreesPerRadian);
  appendTrimmedInteger(out, shown.degrees, 4);
  out += "\xBA ";
  appendTrimmedFixed(out, shown.minutes, 6, 2);
  out += '\'';
}

void appendDegreesText(std::string& out, double degrees) {
  appendTrimmedFixed(out, degrees, 16, 7);
  out += '\xBA';
}

std::string degreesText(double degrees) {
  std::string text;
  appendDegreesText(text, degrees);
  return text;
}

void appendValueText(std::string& out, double value, Unit unit) {
  switch (unit) {
    case Unit::length: appendLengthText(out, value); break;
    case Unit::angle: appendAngleText(out, value); break;
    case Unit::squared:
      appendTrimmedFixed(out, value, 20, 4);
      out += " sq ft";
      break;
    case Unit::number: appendTrimmedFixed(out, value, 16, 7); break;
    case Unit::degrees: appendDegreesText(out, value); break;
  }
}

std::string valueText(double value, Unit unit) {
  std::string text;
  appendValueText(text, value, unit);
  return text;
}

// A result with its decimal value beside, as the report gives both.
void appendResultText(std::string& out, double value, Unit unit) {
  appendValueText(out, value, unit);
  if (unit == Unit::length) {
    out += " (";
    appendTrimmedFixed(out, value, 20, 4);
    out += " ft)";
  } else if (unit == Unit::angle) {
    out += " (";
    appendTrimmedFixed(out, systemDegreesPerRadian * value, 16, 4);
    out += "\xBA)";
  }
}

// Fills a template: names, values and the element found; the words between
// them are copied whole.
void appendFilled(std::string& out, std::string_view words, const SolutionStep& step,
                  std::string_view units) {
  const auto isSlot = [](char c) { return c == '@' || c == '#' || c == '$'; };
  while (!words.empty()) {
    const auto slot =
        static_cast<std::size_t>(std::find_if(words.begin(), words.end(), isSlot) - words.begin());
    appendWords(out, words.substr(0, slot));
    if (slot == words.size()) {
      return;
    }
    const char c = words[slot];
    words.remove_prefix(slot + 1);
    if (c == '$') {
      out += nameOf(step.finds);
    } else if (!words.empty() && words.front() >= '0' && words.front() <= '3') {
      const auto k = static_cast<std::size_t>(words.front() - '0');
      words.remove_prefix(1);
      if (c == '@') {
        out += nameOf(step.names[k]);
      } else if (k < step.inputs.size() && k < units.size()) {
        appendValueText(out, step.inputs[k], static_cast<Unit>(units[k]));
      }
    } else {
      out += c;  // a mark that names nothing stands for itself
    }
  }
}

Unit unitOf(StepQuantity quantity) {
  switch (quantity) {
    case StepQuantity::length: return Unit::length;
    case StepQuantity::squareFeet: return Unit::squared;
    case StepQuantity::angle: return Unit::angle;
    case StepQuantity::number: return Unit::number;
    case StepQuantity::degrees: return Unit::degrees;
  }
  return Unit::number;
}

const StepWords& wordsOf(StepKind kind) {
  for (const StepWords& words : stepWords) {
    if (words.kind == kind) {
      return words;
    }
  }
  return stepWords.front();
}

bool isTest(StepKind kind) {
  return kind == StepKind::secondTriangleTest || kind == StepKind::angleCheck;
}

// "AB 3' 0.00", ACB 30º 0.00'" for the values given.
std::string givenList(const ElementValues& given, int& count) {
  std::string text;
  count = 0;
  for (int position = sideAB; position <= angleBAC; ++position) {
    if (given[position] != 0.0) {
      text += count++ > 0 ? ", " : "";
      text += nameOf(position);
      text += ' ';
      text += position <= sideBC ? lengthText(given[position]) : angleText(given[position]);
    }
  }
  return count == 0 ? std::string("nothing") : text;
}

std::string missingList(const ElementValues& given) {
  std::string text;
  for (int position = sideAB; position <= angleBAC; ++position) {
    if (given[position] == 0.0) {
      text += text.empty() ? "" : ", ";
      text += nameOf(position);
    }
  }
  return text;
}

std::string reasonValue(const NoTriangleReason& reason, std::size_t k) {
  const int position = reason.positions[k];
  return position <= sideBC ? lengthText(reason.values[k]) : angleText(reason.values[k]);
}

std::string reasonMeasure(const NoTriangleReason& reason) {
  switch (reason.kind) {
    case NoTriangleKind::sideTooLong:
    case NoTriangleKind::sideTooShort: return lengthText(reason.measure);
    case NoTriangleKind::sineNotPositive: return valueText(reason.measure, Unit::number);
    case NoTriangleKind::anglesFillHalfTurn:
    case NoTriangleKind::noRoomForThirdAngle: return angleText(reason.measure);
    case NoTriangleKind::angleTooSmall: return degreesText(reason.measure);
    case NoTriangleKind::noSide:
    case NoTriangleKind::tooFewValues: break;
  }
  return "";
}

// The longest line the working writes; a longer one goes on below, broken
// at a blank and indented further.
constexpr std::size_t workingLineWidth = 78;

// Where a formula too long for a line is best broken: at the last blank
// before an operator that fits, so that no value is cut in two; npos in plain words.
std::size_t breakBefore(const std::string& line, std::size_t indent) {
  for (std::size_t at = workingLineWidth; at > indent; --at) {
    const bool operatorFollows =
        at + 2 < line.size() && line[at] == ' ' && line[at + 2] == ' ' &&
        std::string_view("\xD7\xF7+-").find(line[at + 1]) != std::string_view::npos;
    if (operatorFollows) {
      return at;
    }
  }
  return std::string::npos;
}

void appendWrapped(std::vector<std::string>& lines, std::string line, std::size_t further) {
  const std::size_t first = line.find_first_not_of(' ');
  const std::size_t indent = (first == std::string::npos ? 0 : first) + further;
  while (line.size() > workingLineWidth) {
    // Formulas break before an operator, prose at any blank.
    std::size_t cut = further > 0 ? breakBefore(line, indent) : std::string::npos;
    if (cut == std::string::npos) {
      cut = line.rfind(' ', workingLineWidth);
    }
    if (cut == std::string::npos || cut <= indent) {
      cut = workingLineWidth;
    }
    lines.push_back(line.substr(0, cut));
    const std::size_t next = line.find_first_not_of(' ', cut);
    line = std::string(indent, ' ') + (next == std::string::npos ? "" : line.substr(next));
  }
  lines.push_back(std::move(line));
}

// The step's lines, numbered and indented: the finding after its number,
// the formula below it, and the rest indented further below the formula.
void appendStepLines(std::vector<std::string>& lines, const SolutionStep& step, int number) {
  const std::size_t further = 4;
  const std::vector<std::string> parts = stepLines(step);
  for (std::size_t k = 0; k < parts.size(); ++k) {
    std::string line;
    if (k == 0) {
      line = number < 10 ? "  " : " ";
      line += std::to_string(number);
      line += ". ";
    } else {
      line = k == 1 ? "     " : "       ";
    }
    line += parts[k];
    appendWrapped(lines, std::move(line), further);
  }
}

}  // namespace

std::string lengthText(double feet) {
  std::string text;
  appendLengthText(text, feet);
  return text;
}

std::string angleText(double radians) {
  std::string text;
  appendAngleText(text, radians);
  return text;
}

namespace {

// Sets `into` to `template_` filled in for `step`.
void setFilled(std::string& into, std::string_view template_, const SolutionStep& step) {
  into.clear();
  appendFilled(into, template_, step, wordsOf(step.kind).inputUnits);
}

}  // namespace

void setStepWords(const SolutionStep& step, StepText& text) {
  const StepWords& words = wordsOf(step.kind);
  setFilled(text.finds, words.finds, step);
  setFilled(text.formula, words.formula, step);
  setFilled(text.says, step.refuses || !step.holds ? words.refuses : words.holds, step);
}

void setStepNumbers(const SolutionStep& step, StepText& text) {
  setFilled(text.substituted, wordsOf(step.kind).substituted, step);
  text.result.clear();
  appendResultText(text.result, step.value, unitOf(resultQuantity(step.kind)));
}

void setStepText(const SolutionStep& step, StepText& text) {
  setStepWords(step, text);
  setStepNumbers(step, text);
}

StepText stepText(const SolutionStep& step) {
  StepText text;
  setStepText(step, text);
  return text;
}

std::vector<std::string> stepLines(const SolutionStep& step) {
  const StepText text = stepText(step);
  std::vector<std::string> lines = {text.finds, text.formula};
  if (step.kind == StepKind::angleCheck) {
    lines.push_back(text.substituted);
  } else if (isTest(step.kind)) {
    lines.push_back(text.substituted + " = " + text.result);
  } else {
    // The formula's left side stands on the line above.
    const std::size_t equals = text.substituted.find(" = ");
    lines.push_back(text.substituted.substr(equals + 1));
    lines.push_back("= " + text.result);
  }
  if (!text.says.empty()) {
    lines.push_back(text.says);
  }
  return lines;
}

std::string noTriangleText(const NoTriangleReason& reason) {
  std::string_view words;
  for (const ReasonWords& entry : reasonWords) {
    if (entry.kind == reason.kind) {
      words = entry.text;
    }
  }
  int givenCount = 0;
  const std::string given = givenList(reason.given, givenCount);
  std::string out;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const char c = words[i];
    const char next = i + 1 < words.size() ? words[i + 1] : '\0';
    if (c == '@' && next >= '0' && next <= '2') {
      out += nameOf(reason.positions[static_cast<std::size_t>(next - '0')]);
      ++i;
    } else if (c == '#' && next >= '0' && next <= '2') {
      out += reasonValue(reason, static_cast<std::size_t>(next - '0'));
      ++i;
    } else if (c == '#' && next == 'm') {
      out += reasonMeasure(reason);
      ++i;
    } else if (c == '#' && next == 'g') {
      out += given;
      ++i;
    } else if (c == '#' && next == 'n') {
      out += std::to_string(3 - givenCount);
      ++i;
    } else if (c == '#' && next == 'w') {
      out += missingList(reason.given);
      ++i;
    } else {
      appendWords(out, std::string_view(&words[i], 1));
    }
  }
  return out;
}

std::string_view workingHeading(WorkingHeading heading) {
  switch (heading) {
    case WorkingHeading::noTriangleFits: return "No triangle fits:";
    case WorkingHeading::howItWasWorkedOut: return "How it was worked out:";
    case WorkingHeading::firstTriangle: return "The first triangle:";
    case WorkingHeading::secondTriangle: return "The second triangle:";
    case WorkingHeading::secondNotShown: return "The second triangle is not shown.";
  }
  return "";
}

std::vector<std::string> workingLines(const SolutionSteps& steps) {
  std::vector<std::string> lines;
  const auto heading = [&lines](WorkingHeading kind) {
    lines.push_back(" ");
    lines.back() += workingHeading(kind);
  };
  if (steps.noTriangle) {
    heading(WorkingHeading::noTriangleFits);
    appendWrapped(lines, "  " + noTriangleText(*steps.noTriangle), 0);
  }
  if (steps.steps.empty()) {
    return lines;
  }
  if (!lines.empty()) {
    lines.emplace_back();
  }
  heading(WorkingHeading::howItWasWorkedOut);
  int shownTriangle = 0;
  int number = 0;
  for (const SolutionStep& step : steps.steps) {
    if (step.triangle != shownTriangle) {
      shownTriangle = step.triangle;
      heading(shownTriangle == 1 ? WorkingHeading::firstTriangle : WorkingHeading::secondTriangle);
    }
    appendStepLines(lines, step, ++number);
  }
  if (steps.secondRefused) {
    heading(WorkingHeading::secondNotShown);
  }
  return lines;
}

}  // namespace solvance
