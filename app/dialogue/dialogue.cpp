#include "app/dialogue/dialogue.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/dialogue/value_entry.h"
#include "app/window/pass_record.h"
#include "report/report_triangle.h"
#include "solver/case_selection.h"
#include "solver/solver_state.h"
#include "solver/three_sides.h"
#include "solver/units.h"

namespace solvance {
namespace {

constexpr std::string_view caption =
    " Enter argument values (hit Enter if unknown, enter X to exit)";

constexpr std::string_view heading = " Triangle ABC has sides AB, AC, BC and angles ACB, ABC, BAC.";
static_assert(heading.size() == 60);

constexpr std::string_view noSideMessage = "  Specify at least one side!";
constexpr std::string_view tooFewMessage = "  Insufficient number of arguments specified!";
constexpr std::string_view noTriangleMessage = "  No triangle possible for these values!";
constexpr std::string_view orLine = "    OR";

constexpr TextRegion dialogueRegion{1, 1, 50, 80};
constexpr TextPosition passStart{19, 1};
constexpr std::size_t messageLength = 80;

struct Prompt {
  int position;
  std::string_view text;
};

constexpr std::array<Prompt, 3> sidePrompts = {{
    {sideAB, "  Side AB (feet, inches) = "},
    {sideAC, "  Side AC (feet, inches) = "},
    {sideBC, "  Side BC (feet, inches) = "},
}};

constexpr std::array<Prompt, 3> anglePrompts = {{
    {angleACB, "  Angle ACB (degrees , minutes) = "},
    {angleABC, "  Angle ABC (degrees , minutes) = "},
    {angleBAC, "  Angle BAC (degrees , minutes) = "},
}};

double sideInFeet(const EnteredPair& pair) {
  return feetFromFeetAndInches(pair.first, pair.second);
}

double angleInRadians(const EnteredPair& pair) {
  return radiansFromDegreesAndMinutes(pair.first, pair.second);
}

using Conversion = double (*)(const EnteredPair&);

// Writes the prompt, reads the pair, and stores its conversion. Returns
// whether the value counts as given: exactly when it is not 0.0, with no
// tolerance.
bool askFor(const Prompt& prompt, Conversion convert, SolverState& state, TextWindow& window,
            PassRecord& record) {
  window.writeText(prompt.text);
  record.lines[prompt.position - 1] = readValuePair(state, window, prompt.text);
  const double value = convert(state.enteredPair);
  state.elements[prompt.position] = value;
  record.given[prompt.position] = value;
  return value != 0.0;
}

void showMessage(std::string_view text, PassOutcome outcome, TextWindow& window,
                 PassRecord& record) {
  std::string messageLine(text);
  messageLine.resize(messageLength, ' ');
  window.clearScreen();
  window.setTextPosition({1, 1});
  window.writeLine(messageLine);
  record.outcome = outcome;
  record.message = text;
  window.passEnded(record);
}

using ReportLines = std::array<std::string, reportLineCount>;

// Writes the report's lines from the window's position, the area text's line
// left open.
void writeReport(const ReportLines& lines, TextWindow& window) {
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    window.writeLine(lines[i]);
  }
  window.writeText(lines.back());
}

// Clears the window and prints the triangle in the report region, as for a
// single result and for the first of two; keeps the lines in `shown`.
void showReport(const SolverState& state, TextWindow& window, ReportLines& shown) {
  window.clearScreen();
  window.setTextRegion(reportRegion);
  shown = reportLines(state);
  writeReport(shown, window);
}

// `firstOfTwo` holds the first triangle when the solver found two and has
// already shown it; the window hears of the pass's triangles once all that
// will be printed of them is on the screen.
// `reports` holds the lines of the first report already shown, and takes
// those of the second.
void showOutcome(const SolverState& state, const std::optional<ElementValues>& firstOfTwo,
                 std::array<ReportLines, 2>& reports, TextWindow& window, PassRecord& record) {
  const auto shown = [&window, &record, &reports](std::span<const ElementValues> triangles) {
    record.outcome = triangles.size() == 2 ? PassOutcome::twoTriangles : PassOutcome::triangle;
    record.triangles = triangles;
    record.report = reportRegion;
    record.reports = std::span(reports).first(triangles.size());
    window.passEnded(record);
  };
  if (state.status.secondSolution) {
    const ElementValues& first = firstOfTwo.value();
    if (state.status.noSolution) {
      // The first triangle is already on the screen; a second that fails
      // the angle check is left unmentioned.
      shown(std::span(&first, 1));
      return;
    }
    window.writeLine("");  // ends the first report's area line
    window.writeLine(orLine);
    reports[1] = reportLines(state);
    writeReport(reports[1], window);
    const std::array<ElementValues, 2> both = {first, state.elements};
    shown(both);
  } else if (state.status.noSolution) {
    showMessage(noTriangleMessage, PassOutcome::noTriangle, window, record);
  } else {
    showReport(state, window, reports[0]);
    shown(std::span(&state.elements, 1));
  }
}

void runPass(SolverState& state, TextWindow& window) {
  window.setTextRegion(dialogueRegion);
  window.setTextPosition(passStart);
  state.status = {};
  state.elements = {};
  int given = 0;
  std::optional<ElementValues> firstOfTwo;
  PassRecord record;
  std::array<ReportLines, 2> reports;
  window.writeLine("");
  window.writeLine(heading);

  for (const Prompt& prompt : sidePrompts) {
    given += askFor(prompt, sideInFeet, state, window, record) ? 1 : 0;
  }
  if (given == 3) {
    solveFromSides(state);
  } else if (given == 0) {
    showMessage(noSideMessage, PassOutcome::noSide, window, record);
    return;
  } else {
    for (const Prompt& prompt : anglePrompts) {
      given += askFor(prompt, angleInRadians, state, window, record) ? 1 : 0;
      if (given == 3) {
        break;
      }
    }
    if (given < 3) {
      showMessage(tooFewMessage, PassOutcome::tooFewValues, window, record);
      return;
    }
    solveByCase(state, [&window, &firstOfTwo, &reports](const SolverState& first) {
      firstOfTwo = first.elements;
      showReport(first, window, reports[0]);
    });
  }
  checkAngles(state);
  showOutcome(state, firstOfTwo, reports, window, record);
}

}  // namespace

// Divisions, not multiplications by a reciprocal: the stored values must be
// bit for bit the ones these expressions give.
void reportTriangle(const SolverState& state, TextWindow& window) {
  writeReport(reportLines(state), window);
}

double feetFromFeetAndInches(double feet, double inches) { return feet + inches / inchesPerFoot; }

double radiansFromDegreesAndMinutes(double degrees, double minutes) {
  return (degrees * minutesPerDegree + minutes) / systemMinutesPerRadian;
}

WindowSettings dialogueWindowSettings() {
  WindowSettings settings;
  settings.caption = caption;
  settings.background = {0, 0, 252};
  settings.text = {255, 255, 0};
  settings.cursorVisible = true;
  settings.pixelLeft = 200;
  settings.pixelTop = 100;
  settings.pixelWidth = 570;
  settings.pixelHeight = 420;
  settings.statusLineShown = false;
  settings.statusWhileRunning = "Solvance";
  settings.statusWhileAwaitingInput = caption;
  settings.aboutText = "SOLVANCE V1.4";
  settings.closeAtOnceOnEnd = true;
  return settings;
}

void runDialogue(TextWindow& window) {
  window.configure(dialogueWindowSettings());
  SolverState state;  // starts with the system's pi and degrees per radian
  for (;;) {
    runPass(state, window);
  }
}

}  // namespace solvance
