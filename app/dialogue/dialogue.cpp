#include "app/dialogue/dialogue.h"

#include <array>
#include <string>
#include <string_view>

#include "app/dialogue/value_entry.h"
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
bool askFor(const Prompt& prompt, Conversion convert, SolverState& state, TextWindow& window) {
  window.writeText(prompt.text);
  readValuePair(state, window);
  const double value = convert(state.enteredPair);
  state.elements[prompt.position] = value;
  return value != 0.0;
}

void showMessage(std::string_view text, TextWindow& window) {
  std::string messageLine(text);
  messageLine.resize(messageLength, ' ');
  window.clearScreen();
  window.setTextPosition({1, 1});
  window.writeLine(messageLine);
}

// Clears the window and prints the triangle in the report region, as for a
// single result and for the first of two.
void showReport(const SolverState& state, TextWindow& window) {
  window.clearScreen();
  window.setTextRegion(reportRegion);
  reportTriangle(state, window);
}

void showOutcome(const SolverState& state, TextWindow& window) {
  if (state.status.secondSolution) {
    if (state.status.noSolution) {
      // The first triangle is already on the screen; a second that fails
      // the angle check is left unmentioned.
      return;
    }
    window.writeLine("");  // ends the first report's area line
    window.writeLine(orLine);
    reportTriangle(state, window);
  } else if (state.status.noSolution) {
    showMessage(noTriangleMessage, window);
  } else {
    showReport(state, window);
  }
}

void runPass(SolverState& state, TextWindow& window) {
  window.setTextRegion(dialogueRegion);
  window.setTextPosition(passStart);
  state.status = {};
  state.elements = {};
  int given = 0;
  window.writeLine("");
  window.writeLine(heading);

  for (const Prompt& prompt : sidePrompts) {
    given += askFor(prompt, sideInFeet, state, window) ? 1 : 0;
  }
  if (given == 3) {
    solveFromSides(state);
  } else if (given == 0) {
    showMessage(noSideMessage, window);
    return;
  } else {
    for (const Prompt& prompt : anglePrompts) {
      given += askFor(prompt, angleInRadians, state, window) ? 1 : 0;
      if (given == 3) {
        break;
      }
    }
    if (given < 3) {
      showMessage(tooFewMessage, window);
      return;
    }
    solveByCase(state, [&window](const SolverState& first) { showReport(first, window); });
  }
  checkAngles(state);
  showOutcome(state, window);
}

}  // namespace

// Divisions, not multiplications by a reciprocal: the stored values must be
// bit for bit the ones these expressions give.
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
