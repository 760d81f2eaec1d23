/*
 * Plays scripted sessions through the real dialogue and checks what is printed for a pass: its
 * heading, the given line, the report, the triangles and the details. A window over an in-memory
 * grid turns each finished pass into an outcome while the grid still shows it. One helper runs a
 * script to its end and returns those outcomes in order, and the tests convert them one at a time.
 */
#include "app/core/printed_result.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/shown_outcome.h"
#include "app/dialogue/session.h"
#include "app/window/pass_record.h"
#include "app/window/text_grid.h"
#include "app/window/window_wrapper.h"

namespace solvance {
namespace {

// The in-memory window on a script, keeping each pass's outcome as an
// interactive window keeps it.
class OutcomeWindow final : public WindowWrapper {
 public:
  explicit OutcomeWindow(std::vector<std::string> script)
      : WindowWrapper(std::make_unique<TextGrid>(std::move(script))),
        grid_(static_cast<const TextGrid&>(inner())) {}
  void passEnded(const PassRecord& pass) override {
    // Passes are numbered from 1: with no outcome kept yet, the first gets 0 + 1.
    outcomes.push_back(shownOutcome(pass, static_cast<int>(outcomes.size()) + 1, grid_));
  }
  std::vector<ShownOutcome> outcomes;

 private:
  const TextGrid& grid_;
};

std::vector<ShownOutcome> outcomesOf(std::vector<std::string> script) {
  // The closing x leaves the dialogue, so a script lists only the answers.
  script.emplace_back("x");
  OutcomeWindow window(std::move(script));
  runSession(window);
  return window.outcomes;
}

TEST(PrintedResult, HoldsTheReportTheDrawingAndTheDetailsOfTheLastPass) {
  // A third value ends a pass early: 3, 4, 5 is the first pass and 5, 8, blank, 30 the second. The
  // third has only 3 and 30, so it runs on through the remaining angle.
  const std::vector<ShownOutcome> outcomes =
      outcomesOf({"3", "4", "5", "5", "8", "", "30", "3", "", "", "", "30", "", ""});
  ASSERT_EQ(outcomes.size(), 3u);

  const PrintedResult one = printedResult(outcomes[0]);
  EXPECT_EQ(one.heading, "Solvance: triangle ABC");
  EXPECT_EQ(one.given, "solvance AB=3 AC=4 BC=5");
  ASSERT_EQ(one.report.size(), 7u);
  EXPECT_EQ(one.report[0], " Side AB =       3',   0.00\"      3.0000");
  EXPECT_EQ(one.report[3],
            " Angle ACB =    36\xC2\xBA,  52.19'     36.8699       0.6435011 radians");
  EXPECT_EQ(one.report[6], " Area =          6 sq ft,   0.00 sq in         6.0000");
  EXPECT_EQ(one.triangles.size(), 1u);
  ASSERT_FALSE(one.details.empty());
  EXPECT_EQ(one.details[0], " Found from three sides");
  for (const std::string& line : one.details) {
    EXPECT_FALSE(line.ends_with(' ')) << line;
  }

  const PrintedResult two = printedResult(outcomes[1]);
  EXPECT_EQ(two.given, "solvance AB=5 AC=8 ACB=30");
  // Two reports of seven lines with the OR line between them, at index 7.
  ASSERT_EQ(two.report.size(), 15u);
  EXPECT_EQ(two.report[7], "    OR");
  EXPECT_EQ(two.triangles.size(), 2u);

  const PrintedResult message = printedResult(outcomes[2]);
  EXPECT_EQ(message.given, "solvance AB=3 ABC=30");
  EXPECT_EQ(message.report,
            std::vector<std::string>{"  Insufficient number of arguments specified!"});
  EXPECT_TRUE(message.triangles.empty());
  EXPECT_TRUE(message.details.empty());
}

TEST(PrintedResult, IsEmptyBeforeAPassHasEnded) {
  const PrintedResult none = printedResult(ShownOutcome{});
  EXPECT_EQ(none.heading, "");
  EXPECT_TRUE(none.report.empty());
}

}  // namespace
}  // namespace solvance
