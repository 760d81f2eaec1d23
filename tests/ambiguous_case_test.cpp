#include "solver/ambiguous_case.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "app/window/text_grid.h"
#include "tests/support/printers.h"
#include "tests/support/solver_values.h"

namespace solvance {
namespace {

using Printed = std::array<std::string, 6>;

/// A TextGrid that also notes, at every write, the six values the state held
/// then, and the order of the screen set-up calls: it shows what was printed
/// and when, whatever the report's text.
class RecordingWindow final : public TextWindow {
 public:
  explicit RecordingWindow(const SolverState& state) : state_(state) {}

  void configure(const WindowSettings& settings) override { grid.configure(settings); }
  void clearScreen() override {
    calls.push_back("clearScreen");
    grid.clearScreen();
  }
  void setTextRegion(TextRegion region) override {
    calls.push_back("setTextRegion");
    grid.setTextRegion(region);
  }
  void setTextPosition(TextPosition position) override { grid.setTextPosition(position); }
  TextPosition getTextPosition() const override { return grid.getTextPosition(); }
  void writeText(std::string_view text) override {
    noteWrite();
    grid.writeText(text);
  }
  void writeLine(std::string_view text) override {
    noteWrite();
    grid.writeLine(text);
  }
  std::string readLine() override { return grid.readLine(); }
  [[noreturn]] void endProgram() override { grid.endProgram(); }

  TextGrid grid;
  std::vector<std::string> calls;
  std::vector<SolverState> statesAtWrites;

 private:
  void noteWrite() {
    if (calls.empty() || calls.back() != "write") {
      calls.push_back("write");
    }
    statesAtWrites.push_back(state_);
  }

  const SolverState& state_;
};

bool isBlank(std::string_view row) { return row.find_first_not_of(' ') == std::string_view::npos; }

// Every worked example passes through the case with ACB given, AB opposite it
// and AC beside it, BAC and BC to be worked out.
void solveFromAcb(SolverState& state, TextWindow& window) {
  solveAmbiguous(state, window, sideAB, sideAC, angleACB, angleBAC, sideBC);
}

TEST(SolveAmbiguous, FindsNoneOneOrTwoTriangles) {
  struct AmbiguousCase {
    const char* name;
    std::array<double, 6> given;
    Printed expected;  ///< for two triangles: the second
    bool noSolution;
    bool secondSolution;
  };
  const AmbiguousCase cases[] = {
      {"AB 5, AC 8, ACB 30: two",
       {5.0, 8.0, 0.0, enteredAngle(30), 0.0, 0.0},
       {"5", "8", "3.92820323", "30", "126.8698976", "23.13010235"},
       false,
       true},
      // the side opposite the given angle is the longer one
      {"AB 8, AC 5, ACB 30: one",
       {8.0, 5.0, 0.0, enteredAngle(30), 0.0, 0.0},
       {"8", "5", "11.9294691", "30", "18.20995686", "131.7900431"},
       false,
       false},
      {"AB 10, AC 5, ACB 120: one",
       {10.0, 5.0, 0.0, enteredAngle(120), 0.0, 0.0},
       {"10", "5", "6.513878189", "120", "25.65890627", "34.34109373"},
       false,
       false},
      // the sine of ABC would be 1.3333
      {"AB 3, AC 8, ACB 30: none",
       {3.0, 8.0, 0.0, enteredAngle(30), 0.0, 0.0},
       {"3", "8", "0", "30", "0", "0"},
       true,
       false},
      // the sine is 0.99466, but even the smaller ABC leaves BAC at -4.07
      {"AB 1, AC 1.01, ACB 100: none",
       {1.0, 1.01, 0.0, enteredAngle(100), 0.0, 0.0},
       {"1", "1.01", "0", "100", "0", "0"},
       true,
       false},
      // the sine is negative
      {"AB 1, AC 1, ACB 200: none",
       {1.0, 1.0, 0.0, enteredAngle(200), 0.0, 0.0},
       {"1", "1", "0", "200", "0", "0"},
       true,
       false},
  };
  for (const AmbiguousCase& c : cases) {
    SCOPED_TRACE(c.name);
    SolverState state = stateWith(c.given);
    TextGrid window;
    solveFromAcb(state, window);
    EXPECT_EQ(printedElements(state), c.expected);
    EXPECT_EQ(state.status.noSolution, c.noSolution);
    EXPECT_EQ(state.status.secondSolution, c.secondSolution);
    // Only the first of two triangles is printed here; one is left to the caller.
    EXPECT_EQ(isBlank(window.row(4)), !c.secondSolution);
  }
}

TEST(SolveAmbiguous, PrintsTheFirstOfTwoTrianglesBeforeWorkingOutTheSecond) {
  SolverState state = stateWith({5.0, 8.0, 0.0, enteredAngle(30), 0.0, 0.0});
  RecordingWindow window(state);
  // Leftovers of the dialogue that the report must not be mixed with.
  window.grid.setTextPosition({1, 1});
  window.grid.writeLine("left over on row 1");
  window.grid.setTextPosition({21, 1});
  window.grid.writeLine("left over on row 21");

  solveFromAcb(state, window);

  EXPECT_EQ(window.calls, (std::vector<std::string>{"clearScreen", "setTextRegion", "write"}));
  EXPECT_EQ(window.grid.region(), (TextRegion{4, 1, 20, 80}));
  // The report fills rows 4 to 10 of an otherwise cleared window.
  for (int row = 1; row <= TextGrid::rowCount; ++row) {
    SCOPED_TRACE(testing::Message() << "row " << row);
    EXPECT_EQ(isBlank(window.grid.row(row)), row < 4 || row > 10);
  }
  // Every write saw the first triangle, complete; the second came after.
  ASSERT_FALSE(window.statesAtWrites.empty());
  const Printed first = {"5", "8", "9.92820323", "30", "53.13010235", "96.86989765"};
  for (const SolverState& atWrite : window.statesAtWrites) {
    EXPECT_EQ(printedElements(atWrite), first);
  }
  EXPECT_EQ(printedElements(state),
            (Printed{"5", "8", "3.92820323", "30", "126.8698976", "23.13010235"}));
  EXPECT_TRUE(state.status.secondSolution);
  EXPECT_FALSE(state.status.noSolution);
}

TEST(SolveAmbiguous, SineOfExactlyOneGivesTheSameRightTriangleTwice) {
  const double acb = enteredAngle(30);
  // AB 1 and AC 2 would give a sine just below 1; this AB makes it exactly 1.
  SolverState state = stateWith({std::sin(acb), 1.0, 0.0, acb, 0.0, 0.0});
  RecordingWindow window(state);
  solveFromAcb(state, window);
  ASSERT_TRUE(state.status.secondSolution);
  EXPECT_FALSE(state.status.noSolution);
  ASSERT_FALSE(window.statesAtWrites.empty());
  const Printed rightTriangle = {"0.5", "1", "0.8660254038", "30", "90", "60"};
  EXPECT_EQ(printedElements(window.statesAtWrites.front()), rightTriangle);
  EXPECT_EQ(printedElements(state), rightTriangle);
}

TEST(SolveAmbiguous, SineJustBelowOneGivesTwoNearlyRightTriangles) {
  SolverState state = stateWith({1.0, 2.0, 0.0, enteredAngle(30), 0.0, 0.0});
  RecordingWindow window(state);
  solveFromAcb(state, window);
  ASSERT_TRUE(state.status.secondSolution);
  EXPECT_FALSE(state.status.noSolution);
  ASSERT_FALSE(window.statesAtWrites.empty());
  const SolverState& first = window.statesAtWrites.front();
  for (const double abc : {first.elements[angleABC], state.elements[angleABC]}) {
    EXPECT_NEAR(abc * systemDegreesPerRadian, 90.0, 0.00001);
  }
  // Two triangles after all, told apart only far behind the decimal point.
  EXPECT_NE(first.elements[angleABC], state.elements[angleABC]);
}

TEST(SolveAmbiguous, SecondTriangleOfAnIsoscelesInputIsRefusedAfterTheFirstIsPrinted) {
  // With two equal sides the arc sine gives back the given angle itself, and
  // (pi - Y) + G rounds below pi although Y - G is zero: the second-triangle
  // test passes, and the flat second triangle is then refused.
  SolverState state = stateWith({1.0, 1.0, 0.0, enteredAngle(2, 42), 0.0, 0.0});
  RecordingWindow window(state);
  solveFromAcb(state, window);
  EXPECT_TRUE(state.status.secondSolution);
  EXPECT_TRUE(state.status.noSolution);
  ASSERT_FALSE(window.statesAtWrites.empty());
  EXPECT_EQ(printedElements(window.statesAtWrites.front()),
            (Printed{"1", "1", "1.99777975", "2.7", "2.7", "174.6"}));
}

}  // namespace
}  // namespace solvance
