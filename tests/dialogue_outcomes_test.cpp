// What the dialogue tells its window beside what it writes: each pass's
// outcome and each line it reads.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/dialogue/dialogue.h"
#include "app/dialogue/session.h"
#include "app/window/pass_record.h"
#include "app/window/text_grid.h"
#include "app/window/window_wrapper.h"
#include "solver/case_selection.h"
#include "solver/three_sides.h"
#include "tests/support/solver_values.h"

namespace solvance {
namespace {

// How one pass ended, as the window heard it: the triangles shown, or that none is.
struct Heard {
  bool cleared = false;
  std::vector<std::array<double, 6>> triangles;
  bool operator==(const Heard&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Heard& heard) {
  if (heard.cleared) {
    return out << "cleared";
  }
  out << "shown";
  for (const std::array<double, 6>& values : heard.triangles) {
    out << " (AB " << values[0] << ", AC " << values[1] << ", BC " << values[2] << ")";
  }
  return out;
}

// The in-memory window on `script`, hearing what the dialogue tells it.
class ListeningWindow final : public WindowWrapper {
 public:
  explicit ListeningWindow(std::vector<std::string> script)
      : ListeningWindow(std::make_unique<TextGrid>(std::move(script))) {}

  void passEnded(const PassRecord& pass) override {
    Heard heard{pass.triangles.empty(), {}};
    if (!heard.cleared) {
      // The report always stands in rows 4 to 20, the second of two below the first.
      EXPECT_EQ(pass.report, reportRegion) << "where the report stands";
    }
    for (const ElementValues& triangle : pass.triangles) {
      heard.triangles.push_back(triangle.values);
    }
    heard_.push_back(heard);
    WindowWrapper::passEnded(pass);
  }
  void lineRead(std::string_view prompt, std::string_view line, LineVerdict verdict) override {
    if (verdict == LineVerdict::refused) {
      topRowsWhenRefused_.push_back(grid_.screen(1, 2));
    }
    WindowWrapper::lineRead(prompt, line, verdict);
  }

  const TextGrid& grid() const { return grid_; }
  const std::vector<Heard>& heard() const { return heard_; }
  const std::vector<std::string>& topRowsWhenRefused() const { return topRowsWhenRefused_; }

 private:
  explicit ListeningWindow(std::unique_ptr<TextGrid> grid)
      : WindowWrapper(std::move(grid)), grid_(static_cast<TextGrid&>(inner())) {}

  const TextGrid& grid_;
  std::vector<Heard> heard_;
  std::vector<std::string> topRowsWhenRefused_;
};

const Heard cleared{true, {}};

// What the solver makes of three sides, as the report prints it.
Heard shownFromSides(double ab, double ac, double bc) {
  SolverState state;
  state.elements[sideAB] = ab;
  state.elements[sideAC] = ac;
  state.elements[sideBC] = bc;
  solveFromSides(state);
  return {false, {state.elements.values}};
}

// What the solver makes of AB, AC and the angle ACB: the first triangle it
// hands over to be shown, then the one it leaves in the state, unless that
// one is refused.
Heard shownFromAmbiguous(double ab, double ac, double acbDegrees) {
  SolverState state;
  state.elements[sideAB] = ab;
  state.elements[sideAC] = ac;
  state.elements[angleACB] = enteredAngle(acbDegrees);
  ShownTriangles shown;
  solveByCase(state, shown.recorder());
  checkAngles(state);
  Heard heard{false, {shown.triangles.at(0).values}};
  if (!state.status.noSolution) {
    heard.triangles.push_back(state.elements.values);
  }
  return heard;
}

struct OutcomeCase {
  const char* name;
  std::vector<std::string> script;  // the session ends when it runs out
  std::vector<Heard> heard;
};

std::vector<OutcomeCase> outcomeCases() {
  return {
      {"three sides", {"3", "4", "5"}, {shownFromSides(3, 4, 5)}},
      {"two triangles", {"5", "8", "", "30"}, {shownFromAmbiguous(5, 8, 30)}},
      // AC is 1 foot 0.0001 inch: the second triangle fails the angle check
      // and only the first stays on the screen
      {"second triangle refused",
       {"1", "1,.0001", "", "10"},
       {shownFromAmbiguous(1, 1 + 0.0001 / 12, 10)}},
      {"no side given", {"", "", ""}, {cleared}},
      {"one side and one angle", {"3", "", "", "30", "", ""}, {cleared}},
      {"sides that fit no triangle", {"1", "2", "3"}, {cleared}},
      {"two sides and an angle that fit none", {"3", "8", "", "30"}, {cleared}},
      // a rejected line shows the input format but leaves the report alone
      {"malformed line, then three sides", {"3", "abc", "4", "5"}, {shownFromSides(3, 4, 5)}},
      {"a message, then a triangle",
       {"", "", "", "3", "4", "5"},
       {cleared, shownFromSides(3, 4, 5)}},
      {"a triangle, then a message",
       {"3", "4", "5", "1", "2", "3"},
       {shownFromSides(3, 4, 5), cleared}},
      {"a pair, then one triangle",
       {"5", "8", "", "30", "3", "4", "5"},
       {shownFromAmbiguous(5, 8, 30), shownFromSides(3, 4, 5)}},
      // nothing while a pass is being typed, nor when X ends the program
      {"prompts only, then X", {"3", "4", "x"}, {}},
  };
}

TEST(RunSession, TellsTheWindowWhatEachPassLeavesOnTheScreen) {
  for (const OutcomeCase& c : outcomeCases()) {
    SCOPED_TRACE(c.name);
    ListeningWindow window(c.script);
    EXPECT_EQ(runSession(window), 0);
    EXPECT_EQ(window.grid().linesLeft(), 0U);
    EXPECT_EQ(window.heard(), c.heard);
  }
}

TEST(RunSession, TellsTheWindowOfEachRefusedLineOnceItsNoticeIsShown) {
  // Refused at a side, refused twice at an angle, and a line that ends the
  // program, which is no refusal.
  ListeningWindow window({"abc", "3", "", "", "-30", "1,2,3", "30", "", "4", "x9"});
  EXPECT_EQ(runSession(window), 0);
  const std::string notice =
      " Format = NNN[.][NN][[,nn][.][nn]] - [..] terms and decimal point(s) optional.\n"
      " Re-enter or enter X to exit.\n";
  EXPECT_EQ(window.topRowsWhenRefused(), std::vector<std::string>(3, notice));
  EXPECT_EQ(window.grid().linesLeft(), 0U);
}

}  // namespace
}  // namespace solvance
