/*
 * Checks that the worked steps of a solution lead to exactly what the solver showed. Typed text
 * runs through the dialogue on a quiet window, whose wrapper keeps each pass's given values,
 * outcome and triangles. The given values are then worked again as steps, and the two results are
 * compared bit for bit, on the golden sessions and on a long random one. A last test fixes the
 * order of steps for each kind of input and the reason for each refusal.
 */
#include "report/solution_steps.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/dialogue/session.h"
#include "app/stream/quiet_stream_window.h"
#include "app/window/pass_record.h"
#include "app/window/window_wrapper.h"
#include "tests/support/golden_files.h"

namespace solvance {
namespace {

// What a finished pass showed, kept beyond the call that told it.
struct KeptPass {
  ElementValues given;
  PassOutcome outcome;
  std::vector<ElementValues> triangles;
};

// Keeps every pass the dialogue ends on the window it wraps.
class PassKeeper final : public WindowWrapper {
 public:
  // The caller owns the list, which must outlive this window; passesOf declares it first for that
  // reason.
  PassKeeper(std::unique_ptr<TextWindow> inner, std::vector<KeptPass>& passes)
      : WindowWrapper(std::move(inner)), passes_(passes) {}
  void passEnded(const PassRecord& pass) override {
    passes_.push_back({pass.given, pass.outcome, {pass.triangles.begin(), pass.triangles.end()}});
    // Passed on so that the wrapped window still learns that the pass ended.
    WindowWrapper::passEnded(pass);
  }

 private:
  std::vector<KeptPass>& passes_;
};

std::vector<KeptPass> passesOf(const std::string& typed) {
  std::istringstream in(typed);
  std::vector<KeptPass> passes;
  PassKeeper window(std::make_unique<QuietStreamWindow>(in), passes);
  runSession(window);
  return passes;
}

// Lines as a person types them at the prompts: sides and angles of every
// size the prompts take, a few unknown, some negative, now and then a line
// the prompt refuses.
std::string randomSession(unsigned seed, int lines) {
  // The seed alone decides the answers, so a failing pass comes up again on the next run with the
  // same library.
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::ostringstream typed;
  for (int i = 0; i < lines; ++i) {
    // The bounds add up: 25% blank lines, 2% refused ones, 33% whole numbers from 0 to 19, 25%
    // pairs whose first number runs from -10 to 210, and 15% numbers up to 99999.
    const double choice = unit(random);
    if (choice < 0.25) {
      typed << '\n';
    } else if (choice < 0.27) {
      typed << "1,2,3\n";
    } else if (choice < 0.6) {
      typed << static_cast<int>(unit(random) * 20) << '\n';
    } else if (choice < 0.85) {
      typed << (unit(random) * 220 - 10) << ',' << static_cast<int>(unit(random) * 60) << '\n';
    } else {
      typed << unit(random) * 99999.0 << '\n';
    }
  }
  typed << "x\n";
  return typed.str();
}

// Checks `steps` against what the solver showed for the pass: the same
// outcome, the triangles worked out to the bit, and each element's last
// step equal to the value shown.
void expectTheSolversResults(const SolutionSteps& steps, const KeptPass& pass) {
  const bool message = pass.triangles.empty();
  ASSERT_EQ(steps.noTriangle.has_value(), message);
  if (message) {
    const NoTriangleKind kind = steps.noTriangle->kind;
    // Comparing the two conditions checks both directions. Only these two reasons have an outcome
    // matched here; a side that is too long, for example, must simply be neither.
    EXPECT_EQ(pass.outcome == PassOutcome::noSide, kind == NoTriangleKind::noSide);
    EXPECT_EQ(pass.outcome == PassOutcome::tooFewValues, kind == NoTriangleKind::tooFewValues);
    return;
  }
  // A second triangle that was refused is still among the worked ones but was never shown. With
  // two worked and the second refused, one must have been shown.
  ASSERT_EQ(steps.triangles.size() - (steps.secondRefused ? 1 : 0), pass.triangles.size());
  std::map<std::pair<std::size_t, int>, double> lastFound;
  // A later step for the same element replaces the earlier one, so the map ends with the last
  // value found. Steps that find no element have 0 in finds and are passed over. Triangles count
  // from 1 in a step and from 0 here, and a step with triangle 0 goes to the first: 0 and 1 give
  // 0, 2 gives 1.
  for (const SolutionStep& step : steps.steps) {
    if (step.finds != 0) {
      lastFound[{static_cast<std::size_t>(step.triangle > 0 ? step.triangle - 1 : 0), step.finds}] =
          step.value;
    }
  }
  for (std::size_t index = 0; index < pass.triangles.size(); ++index) {
    for (int position = sideAB; position <= angleBAC; ++position) {
      SCOPED_TRACE(testing::Message() << "triangle " << index + 1 << ", position " << position);
      // EXPECT_EQ compares doubles without tolerance, so even a difference in the order of the
      // arithmetic that changes the last bit fails here.
      EXPECT_EQ(steps.triangles[index][position], pass.triangles[index][position]);
      const auto found = lastFound.find({index, position});
      if (found != lastFound.end()) {
        EXPECT_EQ(found->second, pass.triangles[index][position]);
      } else {
        // Only a given value is not worked out.
        EXPECT_EQ(pass.given[position], pass.triangles[index][position]);
      }
    }
  }
}

TEST(SolutionSteps, AgreeWithTheSolverToTheBitOnTheGoldenSessions) {
  for (const std::filesystem::path& session : goldenSessionFolders()) {
    SCOPED_TRACE(session.filename().string());
    for (const KeptPass& pass : passesOf(readFile(session / "input"))) {
      expectTheSolversResults(solutionSteps(pass.given), pass);
    }
  }
}

TEST(SolutionSteps, AgreeWithTheSolverToTheBitOnThousandsOfRandomPasses) {
  const std::vector<KeptPass> passes = passesOf(randomSession(27, 40000));
  // Guards against a session that ended early: the loop below would pass on a short list with
  // little checked.
  ASSERT_GT(passes.size(), 5000u);
  std::map<PassOutcome, int> outcomes;
  for (const KeptPass& pass : passes) {
    ++outcomes[pass.outcome];
    SCOPED_TRACE(testing::Message()
                 << "given " << pass.given[1] << ", " << pass.given[2] << ", " << pass.given[3]
                 << ", " << pass.given[4] << ", " << pass.given[5] << ", " << pass.given[6]);
    expectTheSolversResults(solutionSteps(pass.given), pass);
  }
  // Every outcome came up, so that every route was taken.
  EXPECT_EQ(outcomes.size(), 5u);
}

TEST(SolutionSteps, FollowTheRouteOfEachCaseAndStopWhereItRefuses) {
  using K = StepKind;
  struct Case {
    const char* name;
    ElementValues given;
    std::vector<StepKind> kinds;
    std::optional<NoTriangleKind> reason;
  };
  // Given angles are in radians, so 30 * degree is about 0.5236.
  constexpr double degree = 1.0 / systemDegreesPerRadian;
  // The route from three sides, which other cases join once they have found the third side. For 3,
  // 4, 5 the semi-perimeter is 6 and the squared inradius 3 * 2 * 1 / 6 = 1; each angle then
  // follows from its half.
  const std::vector<K> threeSides = {K::semiPerimeter, K::inradiusSquared, K::inradius,
                                     K::halfAngle,     K::halfAngle,       K::halfAngle};
  // Takes its first list by value, so threeSides stays unchanged for the other cases.
  const auto then = [](std::vector<K> first, const std::vector<K>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
  };
  // Values stand in the order AB, AC, BC, ACB, ABC, BAC. With AB = 5, AC = 8 and ACB = 30 degrees,
  // the sine of ABC is 8 * 0.5 / 5 = 0.8, so ABC is 53.13 or 126.87 degrees and both leave room
  // for a third angle. With 8 and 5 the sine is 0.3125, and the larger angle, 161.79, leaves none.
  // With 3 and 8 it would be 1.33, which no angle has. Sides 1, 2, 3 give a squared inradius of 0
  // and stop there.
  const Case cases[] = {
      {"three sides", {{3, 4, 5, 0, 0, 0}}, then(threeSides, {K::angleCheck}), std::nullopt},
      {"included angle",
       {{3, 4, 0, 0, 0, 90 * degree}},
       then(then({K::lawOfCosines}, threeSides), {K::angleCheck}),
       std::nullopt},
      {"one of the ambiguous",
       {{8, 5, 0, 30 * degree, 0, 0}},
       then(then({K::sineOfOtherAngle, K::smallerAngle, K::firstThirdAngle, K::secondTriangleTest,
                  K::lawOfCosines},
                 threeSides),
            {K::angleCheck}),
       std::nullopt},
      {"two of the ambiguous",
       {{5, 8, 0, 30 * degree, 0, 0}},
       then(then(then(then({K::sineOfOtherAngle, K::smallerAngle, K::firstThirdAngle,
                            K::secondTriangleTest, K::lawOfCosines},
                           threeSides),
                      {K::secondThirdAngle, K::lawOfCosines}),
                 threeSides),
            {K::angleCheck}),
       std::nullopt},
      {"side and two angles",
       {{10, 0, 0, 30 * degree, 60 * degree, 0}},
       {K::angleFromHalfTurn, K::lawOfSines, K::lawOfSines, K::angleCheck},
       std::nullopt},
      {"no side", {{0, 0, 0, 0, 0, 0}}, {}, NoTriangleKind::noSide},
      {"too few", {{3, 0, 0, 30 * degree, 0, 0}}, {}, NoTriangleKind::tooFewValues},
      {"side too long",
       {{1, 2, 3, 0, 0, 0}},
       {K::semiPerimeter, K::inradiusSquared},
       NoTriangleKind::sideTooLong},
      // A negative side passes the inradius and fails the angle check; the
      // reason is still the side too long for the other two.
      {"negative side",
       {{-1, 3, 3, 0, 0, 0}},
       then(threeSides, {K::angleCheck}),
       NoTriangleKind::sideTooLong},
      {"side too short",
       {{3, 8, 0, 30 * degree, 0, 0}},
       {K::sineOfOtherAngle},
       NoTriangleKind::sideTooShort},
      {"sine not positive",
       {{1, 1, 0, 200 * degree, 0, 0}},
       {K::sineOfOtherAngle},
       NoTriangleKind::sineNotPositive},
      {"no room for the third angle",
       {{1, 1.01, 0, 100 * degree, 0, 0}},
       {K::sineOfOtherAngle, K::smallerAngle, K::firstThirdAngle},
       NoTriangleKind::noRoomForThirdAngle},
      {"angles fill half a turn",
       {{1, 0, 0, 100 * degree, 90 * degree, 0}},
       {K::angleFromHalfTurn, K::lawOfSines, K::lawOfSines, K::angleCheck},
       NoTriangleKind::anglesFillHalfTurn},
      {"angle too small",
       {{1, 0, 0, 100 * degree, 79.99999 * degree, 0}},
       {K::angleFromHalfTurn, K::lawOfSines, K::lawOfSines, K::angleCheck},
       NoTriangleKind::angleTooSmall},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SolutionSteps steps = solutionSteps(c.given);
    std::vector<StepKind> kinds;
    for (const SolutionStep& step : steps.steps) {
      kinds.push_back(step.kind);
    }
    EXPECT_EQ(kinds, c.kinds);
    // An assertion, since the lines below read the reason and need it to be there.
    ASSERT_EQ(steps.noTriangle.has_value(), c.reason.has_value());
    if (c.reason) {
      EXPECT_EQ(steps.noTriangle->kind, *c.reason);
      EXPECT_TRUE(steps.triangles.empty());
      // A refusal is the last step there is.
      EXPECT_TRUE(steps.steps.empty() || steps.steps.back().refuses);
    }
  }
}

}  // namespace
}  // namespace solvance
