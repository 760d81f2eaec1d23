/*
 * Checks solving one triangle from name=value arguments without a dialogue on screen. The
 * arguments are first read into values, and if that succeeds they are solved into a status, an
 * output text and an error text. The tests cover the printed report, two solutions, refusals and
 * the JSON form.
 */
#include "app/stream/one_shot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace solvance {
namespace {

// An empty problem means the arguments could be read; otherwise result keeps its default values
// and says nothing about a solution.
struct Solved {
  std::string problem;
  OneShotResult result;
};

Solved solve(const std::vector<std::string>& arguments, bool json = false) {
  GivenValues values;
  // readGivenValues fills values as a side effect and returns the problem, so it has to run before
  // solveOnce gets them.
  Solved solved{readGivenValues(arguments, values), {}};
  if (solved.problem.empty()) {
    OneShotForm form;
    form.json = json;
    solved.result = solveOnce(values, form);
  }
  return solved;
}

TEST(SolveOnce, PrintsTheOutcomeAsTheTranscriptShowsIt) {
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string output;
  };
  // Status 0 goes with a triangle and 1 with a message from the dialogue, which is still normal
  // output and not an error. In the last row the two right angles already add up to 180 degrees,
  // leaving nothing for the third.
  const Case cases[] = {
      {{"AB=3", "AC=4", "BC=5"},
       0,
       " Side AB =       3',   0.00\"      3.0000\n"
       " Side AC =       4',   0.00\"      4.0000\n"
       " Side BC =       5',   0.00\"      5.0000\n"
       " Angle ACB =    36\xC2\xBA,  52.19'     36.8699       0.6435011 radians\n"
       " Angle ABC =    53\xC2\xBA,   7.81'     53.1301       0.9272952 radians\n"
       " Angle BAC =    90\xC2\xBA,   0.00'     90.0000       1.5707963 radians\n"
       " Area =          6 sq ft,   0.00 sq in         6.0000\n"},
      {{}, 1, "  Specify at least one side!\n"},
      {{"BC=4", "ACB=90", "BAC=90"}, 1, "  No triangle possible for these values!\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.output.substr(0, 20));
    const Solved solved = solve(c.arguments);
    // A problem in reading ends the test here, because the checks below would then look at a
    // result that was not computed.
    ASSERT_EQ(solved.problem, "");
    EXPECT_EQ(solved.result.status, c.status);
    EXPECT_EQ(solved.result.output, c.output);
    EXPECT_EQ(solved.result.error, "");
  }
}

TEST(SolveOnce, ShowsBothTrianglesWithTheOrLine) {
  const Solved solved = solve({"AB=5", "AC=8", "ACB=30"});
  EXPECT_EQ(solved.result.status, 0);
  const std::string& output = solved.result.output;
  EXPECT_NE(output.find(" Area =         19 sq ft, 123.32 sq in        19.8564\n    OR\n"
                        " Side AB =       5',"),
            std::string::npos)
      << output;
  // The last ten characters are three blanks, 7.8564 and the line end, so the smaller triangle's
  // area has to close the output.
  EXPECT_EQ(output.substr(output.size() - 10), "   7.8564\n");
}

// A value the dialogue would never ask for, three being known before it, is
// refused and named as the fourth; where the dialogue stops for want of a
// side, what it prints then is printed.
TEST(SolveOnce, RefusesAFourthValueAndSaysWhatTheDialogueSaysWithoutASide) {
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string output;
    std::string error;
  };
  const std::string fourth = " is a fourth value: the dialogue stops asking once three are known";
  // A refused fourth value gives status 2, an error and no output. Angles alone give status 1 with
  // the message in the output, even when there are three of them, because the dialogue stops for
  // want of a side before it gets to angles.
  const Case cases[] = {
      {{"AB=3", "AC=4", "BC=5", "BAC=90"}, 2, "", "'BAC=90'" + fourth},
      {{"AB=3", "ACB=30", "ABC=40", "BAC=50"}, 2, "", "'BAC=50'" + fourth},
      {{"ACB=90", "ABC=45"}, 1, "  Specify at least one side!\n", ""},
      {{"ACB=60", "ABC=60", "BAC=60"}, 1, "  Specify at least one side!\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    const Solved solved = solve(c.arguments);
    EXPECT_EQ(solved.result.status, c.status);
    EXPECT_EQ(solved.result.output, c.output);
    EXPECT_EQ(solved.result.error, c.error);
  }
}

TEST(SolveOnce, WritesOneJsonObjectForThePass) {
  const Solved solved = solve({"AB=3", "AC=4", "BC=5"}, true);
  EXPECT_EQ(solved.result.status, 0);
  const std::string& output = solved.result.output;
  // Searching backwards from position 0 can match only at the very start, so this tests how the
  // output begins.
  EXPECT_EQ(output.rfind(R"({"type":"pass","given":{"AB":{"feet":3},)", 0), 0u) << output;
  // The first line end being the last character means that the object takes exactly one line.
  EXPECT_EQ(output.find('\n'), output.size() - 1);
}

}  // namespace
}  // namespace solvance
