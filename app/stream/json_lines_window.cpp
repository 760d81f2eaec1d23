/*
 * Turns the events of a session into JSON text, one object to a line, and hands each event on to
 * the wrapped window. Accepted and program-ending lines gather in passLines_ until passEnded puts
 * them into its pass object or finish puts them into an end object; a refused line becomes an
 * object at once. Whole objects gather in pending_, which is written when it grows past a limit,
 * before a wait for input, at the program's end and on destruction. The text is built by plain
 * appending, so every helper relies on its caller for the commas and braces around what it adds.
 */
#include "app/stream/json_lines_window.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <utility>

#include "app/core/step_texts.h"
#include "app/dialogue/given_values.h"
#include "app/window/json_text.h"
#include "app/window/pass_record.h"
#include "app/window/program_end.h"
#include "report/report_triangle.h"
#include "report/solution_steps.h"
#include "report/trade_lengths.h"
#include "report/triangle_details.h"
#include "solver/units.h"

namespace solvance {
namespace {

// Whole objects are written in blocks of about this size while more typed
// lines wait, so that memory stays flat however long the session.
constexpr std::size_t pendingLimit = 256 * 1024;

// Indexed by element position less one, sides first and then angles. Quotes and colon are part of
// each key, so a key is appended raw, without escaping.
constexpr std::array<std::string_view, 6> elementKeys = {
    "\"AB\":", "\"AC\":", "\"BC\":", "\"ACB\":", "\"ABC\":", "\"BAC\":"};
// The vertex opposite each side: where its median starts.
constexpr std::array<std::string_view, 3> vertexKeys = {"\"C\":", "\"B\":", "\"A\":"};

// The names are part of the output's format: renaming an enumerator must leave its string as it is
// for readers of the lines.
std::string_view outcomeName(PassOutcome outcome) {
  switch (outcome) {
    case PassOutcome::triangle: return "triangle";
    case PassOutcome::twoTriangles: return "twoTriangles";
    case PassOutcome::noSide: return "noSide";
    case PassOutcome::tooFewValues: return "tooFewValues";
    case PassOutcome::noTriangle: return "noTriangle";
  }
  // Reached only by a value that is none of the enumerators; without a default label, compilers
  // can warn of a case left out.
  return "";
}

std::string_view verdictName(LineVerdict verdict) {
  switch (verdict) {
    case LineVerdict::accepted: return "accepted";
    case LineVerdict::refused: return "refused";
    case LineVerdict::endsProgram: return "endsProgram";
  }
  return "";
}

// A whole number as to_chars writes it.
void appendWhole(std::string& out, std::int64_t value) {
  // The longest 64-bit value takes 20 characters, a minus sign and 19 digits, so to_chars cannot
  // run out of room and its error code need not be looked at. It writes no terminating null; the
  // returned pointer marks the end.
  char digits[24];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// A length to the nearest 1/`resolution` of an inch, or null past the
// report's whole feet.
void appendFraction(std::string& out, double feet, int resolution) {
  const InchFraction fraction = inchFraction(feet, resolution);
  // The other fields are read only when the length fits, and null then stands in place of the
  // whole object.
  if (!fraction.fits) {
    out += "null";
    return;
  }
  out += "{\"text\":";
  // Short enough, nearly always, to stand in the string itself.
  std::string text;
  appendInchFractionText(text, fraction);
  appendJsonCells(out, text);
  // Written only when true, so a reader must take a missing member as false.
  if (fraction.negative) {
    out += ",\"negative\":true";
  }
  out += ",\"feet\":";
  appendWhole(out, fraction.feet);
  out += ",\"inches\":";
  appendWhole(out, fraction.inches);
  out += ",\"numerator\":";
  appendWhole(out, fraction.numerator);
  out += ",\"denominator\":";
  appendWhole(out, fraction.denominator);
  out += ",\"remainderInches\":";
  appendJsonNumber(out, fraction.remainderInches);
  out += '}';
}

// Closes the object after the feet, unlike appendSide, so a given side has neither a fraction nor
// metres.
void appendGivenSide(std::string& out, double feet) {
  out += "{\"feet\":";
  appendJsonNumber(out, feet);
  out += '}';
}

// The members of a side after its feet: its fraction of an inch and its
// metres, and the brace that ends it.
void appendSideUnits(std::string& out, double feet, int resolution) {
  // Begins with a comma and ends with the brace, so the caller must have opened the object and
  // written its feet. appendSide and appendSteps both end their lengths here, which keeps the two
  // shapes alike.
  out += ",\"fraction\":";
  appendFraction(out, feet, resolution);
  out += ",\"metres\":";
  appendJsonNumber(out, metresOfFeet(feet));
  out += '}';
}

void appendSide(std::string& out, double feet, int resolution) {
  out += "{\"feet\":";
  appendJsonNumber(out, feet);
  appendSideUnits(out, feet, resolution);
}

void appendAngle(std::string& out, double radians) {
  out += "{\"degrees\":";
  // The decimal degrees the report prints are this product.
  appendJsonNumber(out, systemDegreesPerRadian * radians);
  out += ",\"radians\":";
  appendJsonNumber(out, radians);
  out += '}';
}

// A side as {"feet":…,"fraction":…,"metres":…}, an angle as {"degrees":…,"radians":…}.
void appendElement(std::string& out, int position, double value, int resolution) {
  // Positions up to sideBC hold feet and the later ones radians; the resolution matters to sides
  // alone.
  if (position <= sideBC) {
    appendSide(out, value, resolution);
  } else {
    appendAngle(out, value);
  }
}

// An object of three lengths under `keys`, each as `append` writes it.
template <typename Append>
void appendThreeBy(std::string& out, const std::array<std::string_view, 3>& keys,
                   const std::array<double, 3>& values, const Append& append) {
  // What stands after each key is left to `append`, which must write exactly one JSON value, be it
  // a number, an object or null.
  out += '{';
  for (std::size_t k = 0; k < 3; ++k) {
    if (k > 0) {
      out += ',';
    }
    out += keys[k];
    append(values[k]);
  }
  out += '}';
}

std::string_view noTriangleKindName(NoTriangleKind kind) {
  switch (kind) {
    case NoTriangleKind::noSide: return "noSide";
    case NoTriangleKind::tooFewValues: return "tooFewValues";
    case NoTriangleKind::sideTooLong: return "sideTooLong";
    case NoTriangleKind::sideTooShort: return "sideTooShort";
    case NoTriangleKind::sineNotPositive: return "sineNotPositive";
    case NoTriangleKind::anglesFillHalfTurn: return "anglesFillHalfTurn";
    case NoTriangleKind::noRoomForThirdAngle: return "noRoomForThirdAngle";
    case NoTriangleKind::angleTooSmall: return "angleTooSmall";
  }
  return "";
}

// The element names at `positions` (1 to 6) as a JSON array; 0 ends it.
template <typename Positions>
void appendNames(std::string& out, const Positions& positions) {
  out += '[';
  bool first = true;
  for (const int position : positions) {
    // An entry out of range is passed over and the walk goes on, so arrays with gaps work: {1, 0,
    // 3, 0, 0, 0} gives the names of positions 1 and 3.
    if (position < sideAB || position > angleBAC) {
      continue;
    }
    // A flag rather than the index decides on the comma, since skipped entries before the first
    // name must not leave one behind.
    out += first ? "" : ",";
    first = false;
    appendJsonAscii(out, elementNames[static_cast<std::size_t>(position - 1)]);
  }
  out += ']';
}

// An object of three lengths under `keys`.
void appendThree(std::string& out, const std::array<std::string_view, 3>& keys,
                 const std::array<double, 3>& values) {
  out += '{';
  for (std::size_t k = 0; k < 3; ++k) {
    if (k > 0) {
      out += ',';
    }
    out += keys[k];
    appendJsonNumber(out, values[k]);
  }
  out += '}';
}

}  // namespace

JsonLinesWindow::JsonLinesWindow(std::unique_ptr<TextWindow> inner, TranscriptOutput& output,
                                 int inchFraction)
    : WindowWrapper(std::move(inner)), inchFraction_(inchFraction), output_(output) {}

// Members are built in the order the class declares them, so streamOutput_ exists before output_
// is bound to what it points to. Declaring them the other way round would dereference a pointer
// not yet built.
JsonLinesWindow::JsonLinesWindow(std::unique_ptr<TextWindow> inner, std::ostream& out,
                                 int inchFraction)
    : WindowWrapper(std::move(inner)),
      inchFraction_(inchFraction),
      streamOutput_(std::make_unique<StreamOutput>(out, "the JSON lines to standard output")),
      output_(*streamOutput_) {}

// An exception that left a destructor would end the process, so a failed last write is swallowed
// here.
JsonLinesWindow::~JsonLinesWindow() {
  try {
    writePending(true);
  } catch (...) {
    // Nothing is left to receive the failure.
  }
}

std::string JsonLinesWindow::readLine() {
  // Every object of a finished pass is out before the person is waited for.
  if (!inner().lineWaiting()) {
    writePending(true);
  }
  try {
    return WindowWrapper::readLine();
  } catch (const ProgramEnd&) {
    // The end object has to be out before the exception travels on, as the session does not come
    // back here. If finish throws, its failure leaves in place of the ProgramEnd.
    finish();
    throw;
  }
}

void JsonLinesWindow::endProgram() {
  // Comes first because the inner call does not return.
  finish();
  WindowWrapper::endProgram();
}

void JsonLinesWindow::lineRead(std::string_view prompt, std::string_view line,
                               LineVerdict verdict) {
  // A refused line stands outside the pass: it gets its own object and is not listed among the
  // pass's lines, so it comes out ahead of the pass it was typed in.
  if (verdict == LineVerdict::refused) {
    pending_ += "{\"type\":\"refused\",\"prompt\":";
    appendJsonCells(pending_, prompt);
    pending_ += ",\"line\":";
    appendJsonCells(pending_, line);
    pending_ += '}';
    endObject();
  } else {
    // The items are joined here, ready to be set between brackets. An empty string therefore also
    // means that no line is held, which finish relies on.
    if (!passLines_.empty()) {
      passLines_ += ',';
    }
    passLines_ += "{\"prompt\":";
    appendJsonCells(passLines_, prompt);
    passLines_ += ",\"line\":";
    appendJsonCells(passLines_, line);
    passLines_ += ",\"verdict\":";
    appendJsonAscii(passLines_, verdictName(verdict));
    passLines_ += '}';
  }
  WindowWrapper::lineRead(prompt, line, verdict);
}

void JsonLinesWindow::passEnded(const PassRecord& pass) {
  std::string& out = pending_;
  out += "{\"type\":\"pass\",\"given\":{";
  for (int position = sideAB; position <= angleBAC; ++position) {
    if (position > sideAB) {
      out += ',';
    }
    out += elementKeys[position - 1];
    const double value = pass.given[position];
    // Zero marks an element that was not given.
    if (value == 0.0) {
      out += "null";
    } else if (position <= sideBC) {
      appendGivenSide(out, value);  // as typed: the pass's triangles carry its fractions
    } else {
      appendAngle(out, value);
    }
  }
  out += "},\"lines\":[";
  out += passLines_;
  // Emptied so that the next pass starts with no lines and finish does not list these again in an
  // end object.
  passLines_.clear();
  out += "],\"outcome\":";
  appendJsonAscii(out, outcomeName(pass.outcome));
  out += ",\"message\":";
  if (pass.message.empty()) {
    out += "null";
  } else {
    appendJsonCells(out, pass.message);
  }
  out += ",\"triangles\":[";
  for (std::size_t index = 0; index < pass.triangles.size(); ++index) {
    if (index > 0) {
      out += ',';
    }
    // Appends to pending_, the very string `out` refers to, so the order of these calls is the
    // order of the text.
    appendTriangle(pass, index);
  }
  out += ']';
  // Brings its own leading comma and adds two members, the steps and the reason no triangle fits.
  appendSteps(pass);
  out += ",\"command\":";
  appendJsonAscii(out, commandLineOf(pass.lines));
  out += '}';
  // Called only once the closing brace is in, because it may write pending_ out, and a block
  // should hold whole objects.
  endObject();
  WindowWrapper::passEnded(pass);
}

void JsonLinesWindow::appendTriangle(const PassRecord& pass, std::size_t index) {
  std::string& out = pending_;
  const ElementValues& triangle = pass.triangles[index];
  out += "{\"sides\":{";
  for (int position = sideAB; position <= sideBC; ++position) {
    if (position > sideAB) {
      out += ',';
    }
    out += elementKeys[position - 1];
    appendElement(out, position, triangle[position], inchFraction_);
  }
  out += "},\"angles\":{";
  for (int position = angleACB; position <= angleBAC; ++position) {
    if (position > angleACB) {
      out += ',';
    }
    out += elementKeys[position - 1];
    appendElement(out, position, triangle[position], inchFraction_);
  }
  // Computed from the triangle's elements with the same degree factor that appendAngle uses.
  const TriangleDetails details = computeDetails(triangle, systemDegreesPerRadian);
  out += "},\"area\":{\"squareFeet\":";
  appendJsonNumber(out, details.area);
  out += ",\"squareMetres\":";
  appendJsonNumber(out, squareMetresOfSquareFeet(details.area));
  out += "},\"details\":{\"found\":";
  appendJsonAscii(out, foundFromText(foundFrom(pass.given, static_cast<int>(index),
                                               static_cast<int>(pass.triangles.size()))));
  out += ",\"angleKind\":";
  appendJsonAscii(out, angleKindName(details.angleKind));
  out += ",\"sideKind\":";
  appendJsonAscii(out, sideKindName(details.sideKind));
  out += ",\"perimeter\":";
  appendJsonNumber(out, details.perimeter);
  out += ",\"heights\":";
  // The keys tell where each length belongs: heights go by side, medians by vertex and bisectors
  // by angle.
  appendThree(out, {elementKeys[0], elementKeys[1], elementKeys[2]}, details.heights);
  out += ",\"medians\":";
  appendThree(out, vertexKeys, details.medians);
  out += ",\"bisectors\":";
  appendThree(out, {elementKeys[3], elementKeys[4], elementKeys[5]}, details.bisectors);
  out += ",\"inradius\":";
  appendJsonNumber(out, details.inradius);
  out += ",\"circumradius\":";
  appendJsonNumber(out, details.circumradius);
  // The same lengths again, each to a fraction of an inch and in metres.
  const int resolution = inchFraction_;
  const auto fraction = [&out, resolution](double feet) { appendFraction(out, feet, resolution); };
  const auto metres = [&out](double feet) { appendJsonNumber(out, metresOfFeet(feet)); };
  // Writes one fixed set of lengths with whichever writer it is given, so that `fraction` and
  // `metres` cannot drift apart in their members. Both objects sit inside `details`.
  const auto appendLengths = [&](const auto& append) {
    out += "{\"perimeter\":";
    append(details.perimeter);
    out += ",\"heights\":";
    appendThreeBy(out, {elementKeys[0], elementKeys[1], elementKeys[2]}, details.heights, append);
    out += ",\"medians\":";
    appendThreeBy(out, vertexKeys, details.medians, append);
    out += ",\"bisectors\":";
    appendThreeBy(out, {elementKeys[3], elementKeys[4], elementKeys[5]}, details.bisectors, append);
    out += ",\"inradius\":";
    append(details.inradius);
    out += ",\"circumradius\":";
    append(details.circumradius);
    out += '}';
  };
  out += ",\"fraction\":";
  appendLengths(fraction);
  out += ",\"metres\":";
  appendLengths(metres);
  out += "},\"report\":[";
  // The lines the dialogue wrote; composed again only for a record without them.
  std::array<std::string, reportLineCount> composed;
  // The record may hold fewer reports than triangles, so the index is checked here and again where
  // the lines are chosen.
  if (index >= pass.reports.size()) {
    SolverState state;
    state.elements = triangle;
    composed = reportLines(state);
  }
  const std::array<std::string, reportLineCount>& lines =
      index < pass.reports.size() ? pass.reports[index] : composed;
  for (std::size_t line = 0; line < lines.size(); ++line) {
    if (line > 0) {
      out += ',';
    }
    // As the transcript shows it: without the blanks that end the line.
    const std::string_view shown = lines[line];
    // For "ab  " the last non-blank is at 1, so two characters are kept; a line of blanks becomes
    // an empty string.
    appendJsonCells(out, shown.substr(0, shown.find_last_not_of(' ') + 1));  // npos + 1 is 0
  }
  out += "]}";
}

// Looks the words up by what they depend on and composes them on the first meeting only. The
// reference returned stays good while later steps add entries, since a std::map does not move its
// elements.
const JsonLinesWindow::StepWordsJson& JsonLinesWindow::stepWordsJson(const SolutionStep& step) {
  const bool concludesOtherwise = step.refuses || !step.holds;
  // Whatever setStepWords lets the words depend on must be in this key, or a step would be given
  // another's words. The triangle's number and the step's values are left out, as appendSteps
  // writes those itself.
  const std::array<int, 7> key = {static_cast<int>(step.kind),
                                  step.finds,
                                  step.names[0],
                                  step.names[1],
                                  step.names[2],
                                  step.names[3],
                                  concludesOtherwise ? 1 : 0};
  const auto known = stepWords_.find(key);
  if (known != stepWords_.end()) {
    return known->second;
  }
  // Runs only when the key is new, so after a hit stepText_ may still hold the words of an earlier
  // step. Callers must take words from the returned entry, not from stepText_.
  setStepWords(step, stepText_);
  StepWordsJson words;
  // Zero means that the step finds none of the six elements, and the member is then left out.
  if (step.finds != 0) {
    words.head += ",\"element\":";
    appendJsonAscii(words.head, elementNames[static_cast<std::size_t>(step.finds - 1)]);
  }
  words.head += ",\"finds\":";
  appendJsonCells(words.head, stepText_.finds);
  words.head += ",\"formula\":";
  appendJsonCells(words.head, stepText_.formula);
  if (!stepText_.says.empty()) {
    words.says += ",\"says\":";
    appendJsonCells(words.says, stepText_.says);
  }
  return stepWords_.emplace(key, std::move(words)).first->second;
}

void JsonLinesWindow::appendSteps(const PassRecord& pass) {
  std::string& out = pending_;
  // The route is worked out again from the given values; the record's own triangles are not
  // consulted.
  const SolutionSteps steps = solutionSteps(pass.given);
  out += ",\"steps\":[";
  for (std::size_t k = 0; k < steps.steps.size(); ++k) {
    const SolutionStep& step = steps.steps[k];
    out += k > 0 ? ",{\"triangle\":" : "{\"triangle\":";
    appendWhole(out, step.triangle);
    const StepWordsJson& words = stepWordsJson(step);
    out += words.head;
    // Fills in the numbers for this step, so it has to run for every step, even when the words
    // were already known.
    setStepNumbers(step, stepText_);
    out += ",\"substituted\":";
    appendJsonCells(out, stepText_.substituted);
    out += ",\"result\":";
    appendJsonCells(out, stepText_.result);
    // Follows the result, which is why the words are kept in two pieces; it is empty when the step
    // says nothing.
    out += words.says;
    out += ",\"value\":";
    // Marks where the number's text starts, so that it can be picked out of `out` once written.
    const std::size_t valueAt = out.size();
    appendJsonNumber(out, step.value);
    // The value again in its units: its feet or radians are the same number,
    // whose text is copied rather than made again.
    char value[32];
    // Copied into a local array because a view into `out` would dangle as soon as the appends
    // below made the string reallocate. The count that copy returns is the text's length, as
    // nothing follows the number yet.
    const std::string_view valueText(value, out.copy(value, sizeof value, valueAt));
    const StepQuantity quantity = resultQuantity(step.kind);
    // A result that is neither a length nor an angle gets no `values` member.
    if (quantity == StepQuantity::length) {
      out += ",\"values\":{\"feet\":";
      out += valueText;
      appendSideUnits(out, step.value, inchFraction_);
    } else if (quantity == StepQuantity::angle) {
      out += ",\"values\":{\"degrees\":";
      appendJsonNumber(out, systemDegreesPerRadian * step.value);
      out += ",\"radians\":";
      out += valueText;
      out += '}';
    }
    // Other kinds of step carry no `holds` member, whatever the field says.
    if (step.kind == StepKind::secondTriangleTest || step.kind == StepKind::angleCheck) {
      out += step.holds ? ",\"holds\":true" : ",\"holds\":false";
    }
    if (step.refuses) {
      out += ",\"refuses\":true";
    }
    out += '}';
  }
  out += "],\"noTriangleBecause\":";
  // Only a message has a reason: a second triangle that failed its check
  // leaves the first shown.
  if (!steps.noTriangle || pass.message.empty()) {
    out += "null";
    return;
  }
  // The test above has returned already if there is no reason, so the dereference is sound.
  const NoTriangleReason& reason = *steps.noTriangle;
  out += "{\"kind\":";
  appendJsonAscii(out, noTriangleKindName(reason.kind));
  out += ",\"text\":";
  appendJsonCells(out, noTriangleText(reason));
  if (reason.kind == NoTriangleKind::noSide || reason.kind == NoTriangleKind::tooFewValues) {
    // Each position goes into its own slot of one array and leaves 0 in the other, which
    // appendNames skips. With positions 1 and 3 given, `given` is {1, 0, 3, 0, 0, 0}, `missing` is
    // {0, 2, 0, 4, 5, 6} and the count is 2, so tooFewValues needs 3 - 2 = 1 more.
    std::array<int, 6> given{};
    std::array<int, 6> missing{};
    int count = 0;
    for (int position = sideAB; position <= angleBAC; ++position) {
      (reason.given[position] != 0.0 ? given : missing)[static_cast<std::size_t>(position - 1)] =
          position;
      count += reason.given[position] != 0.0 ? 1 : 0;
    }
    out += ",\"given\":";
    appendNames(out, given);
    out += ",\"needed\":";
    out += std::to_string(reason.kind == NoTriangleKind::noSide ? 3 : 3 - count);
    out += ",\"from\":";
    appendNames(out, missing);
  } else {
    // The remaining kinds come from the geometry: they name the elements involved and give the
    // measure that decided.
    out += ",\"names\":";
    appendNames(out, reason.positions);
    out += ",\"measure\":";
    appendJsonNumber(out, reason.measure);
  }
  out += '}';
}

void JsonLinesWindow::endObject() {
  pending_ += '\n';
  // Checked only after a whole object, so a block may pass the limit by up to the length of its
  // last object. It is not flushed, since nobody is being waited for here.
  if (pending_.size() >= pendingLimit) {
    writePending(false);
  }
}

void JsonLinesWindow::finish() {
  if (!passLines_.empty()) {
    pending_ += "{\"type\":\"end\",\"lines\":[";
    pending_ += passLines_;
    // With the lines gone, a second call adds no second end object.
    passLines_.clear();
    // The newline is added directly rather than through endObject, as the flushed write below
    // follows in any case.
    pending_ += "]}\n";
  }
  writePending(true);
}

void JsonLinesWindow::writePending(bool flush) {
  // Cleared however the write ends: what failed is not written again.
  struct ClearedAfter {
    // A reference, so that the destructor empties pending_ itself, after the write has returned or
    // thrown. Otherwise text that failed would be sent again by the window's destructor.
    std::string& text;
    ~ClearedAfter() { text.clear(); }
  } cleared{pending_};
  output_.write(pending_, flush);
}

}  // namespace solvance
