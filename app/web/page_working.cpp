/*
 * Builds the JSON from which the page tells how a pass was worked out: the measures of each
 * triangle shown, the steps in numbered groups, and the reason when no triangle fits. pageWorking
 * works everything out again from the given values through solutionSteps, then passes the result
 * to helpers that append to one string. Parts with nothing to tell are written as null, so the
 * outer members are the same in every result. Strings are written without the script-element
 * escapes that page_frame.cpp asks for.
 */
#include "app/web/page_working.h"

#include <array>
#include <string_view>
#include <vector>

#include "app/core/step_texts.h"
#include "app/window/json_text.h"
#include "report/details_text.h"
#include "report/field_editors.h"
#include "report/solution_steps.h"
#include "report/trade_lengths.h"
#include "report/triangle_details.h"
#include "solver/units.h"

namespace solvance {
namespace {

// A field as the details write it, without the blanks that pad it.
void appendField(std::string& json, std::string_view field) {
  appendJsonCells(json, unpadded(field));
}

// A length's metres and fraction of an inch, and what the rounding left, as
// the details' working writes them.
void appendTradeMembers(std::string& json, double feet, int resolution) {
  appendJsonMemberName(json, "metres");
  appendJsonCells(json, metresText(metresOfFeet(feet)));
  // The fraction and the remainder are both told from this one value, so the remainder belongs to
  // the fraction shown.
  const InchFraction fraction = inchFraction(feet, resolution);
  appendJsonMemberName(json, "fraction");
  appendJsonCells(json, inchFractionText(fraction));
  appendJsonMemberName(json, "remainder");
  appendJsonCells(json, remainderText(fraction));
}

// The entries of lengths carry no label, so only their order tells which length is meant. The
// frame's lengths in page_frame.cpp are listed through detailsLengths as well; a change of order
// here alone would part the two.
void appendTriangle(std::string& json, const ElementValues& triangle, int resolution) {
  const TriangleDetails details = computeDetails(triangle, systemDegreesPerRadian);
  json += "{";
  appendJsonMemberName(json, "lengths");
  json += '[';
  for (const DetailsLength& length : detailsLengths(details)) {
    appendJsonSeparator(json);
    json += '{';
    appendTradeMembers(json, length.feet, resolution);
    json += '}';
  }
  json += ']';
  appendJsonMemberName(json, "sides");
  json += '[';
  constexpr std::array<std::string_view, 3> labels = {"Side AB", "Side AC", "Side BC"};
  for (int position = sideAB; position <= sideBC; ++position) {
    appendJsonSeparator(json);
    const LengthFields fields = lengthFields(triangle[position]);
    json += '{';
    appendJsonMemberName(json, "label");
    // The label's index is the distance from sideAB: 0 for AB, up to 2 for sideBC. This needs the
    // three sides to be consecutive positions, in the order of the labels.
    appendJsonAscii(json, labels[static_cast<std::size_t>(position - sideAB)]);
    appendJsonMemberName(json, "feet");
    appendField(json, fields.feet);
    appendJsonMemberName(json, "inches");
    appendField(json, fields.inches);
    appendJsonMemberName(json, "decimalFeet");
    appendField(json, fields.decimalFeet);
    appendTradeMembers(json, triangle[position], resolution);
    json += '}';
  }
  json += ']';
  appendJsonMemberName(json, "area");
  appendJsonCells(json, squareMetresText(squareMetresOfSquareFeet(details.area)));
  json += '}';
}

void appendHeading(std::string& json, WorkingHeading heading) {
  appendJsonCells(json, workingHeading(heading));
}

// The steps in groups: those before two triangles are told apart, then each
// triangle's, each group numbered on from the one before it.
void appendSteps(std::string& json, const SolutionSteps& steps) {
  // Steps of one triangle must stand next to each other, because a group ends as soon as the
  // triangle changes. For steps of triangles 0, 0, 1, 2, 2 the groups start at 1, 3 and 4.
  json += '{';
  appendJsonMemberName(json, "heading");
  appendHeading(json, WorkingHeading::howItWasWorkedOut);
  appendJsonMemberName(json, "groups");
  json += '[';
  int number = 0;
  bool groupOpen = false;
  // No step's triangle may be -1, so that the first step opens a group even when it belongs to
  // triangle 0.
  int groupTriangle = -1;
  for (const SolutionStep& step : steps.steps) {
    // Counted before the group is opened, so that start is the number of the group's own first
    // step.
    ++number;
    if (step.triangle != groupTriangle) {
      if (groupOpen) {
        // Closes the steps array and the group's object, both left open while steps are added.
        json += "]}";
      }
      groupTriangle = step.triangle;
      groupOpen = true;
      appendJsonSeparator(json);
      json += '{';
      appendJsonMemberName(json, "triangle");
      appendJsonInteger(json, step.triangle);
      appendJsonMemberName(json, "heading");
      // Triangle 0 marks the steps common to both triangles, which have no heading. Any number
      // other than 0 and 1 gets the second triangle's heading.
      if (step.triangle == 0) {
        json += "null";
      } else {
        appendHeading(json, step.triangle == 1 ? WorkingHeading::firstTriangle
                                               : WorkingHeading::secondTriangle);
      }
      appendJsonMemberName(json, "start");
      appendJsonInteger(json, number);
      appendJsonMemberName(json, "steps");
      json += '[';
    }
    appendJsonSeparator(json);
    json += '[';
    for (const std::string& line : stepLines(step)) {
      appendJsonSeparator(json);
      appendJsonCells(json, line);
    }
    json += ']';
  }
  // The loop closes a group only when the next one begins, so the last is closed here.
  if (groupOpen) {
    json += "]}";
  }
  json += ']';
  appendJsonMemberName(json, "note");
  if (steps.secondRefused) {
    appendHeading(json, WorkingHeading::secondNotShown);
  } else {
    json += "null";
  }
  json += '}';
}

}  // namespace

std::string pageWorking(const ElementValues& given, int inchFraction) {
  // A resolution that isInchFraction does not accept is replaced by the default, and the one
  // really used is written back as fraction.
  const int resolution = isInchFraction(inchFraction) ? inchFraction : defaultInchFraction;
  const SolutionSteps steps = solutionSteps(given);
  std::string json = "{";
  appendJsonMemberName(json, "fraction");
  appendJsonInteger(json, resolution);
  appendJsonMemberName(json, "triangles");
  json += '[';
  // A second triangle that failed the last check is not shown.
  const std::size_t shown = steps.triangles.size() - (steps.secondRefused ? 1 : 0);
  for (std::size_t index = 0; index < shown; ++index) {
    appendJsonSeparator(json);
    appendTriangle(json, steps.triangles[index], resolution);
  }
  json += ']';
  appendJsonMemberName(json, "steps");
  if (steps.steps.empty()) {
    json += "null";
  } else {
    appendSteps(json, steps);
  }
  appendJsonMemberName(json, "noTriangle");
  // Decided apart from the steps, so a result can hold both the steps and the reason that no
  // triangle fits.
  if (steps.noTriangle) {
    json += '{';
    appendJsonMemberName(json, "heading");
    appendHeading(json, WorkingHeading::noTriangleFits);
    appendJsonMemberName(json, "text");
    appendJsonCells(json, noTriangleText(*steps.noTriangle));
    json += '}';
  } else {
    json += "null";
  }
  json += '}';
  return json;
}

}  // namespace solvance
