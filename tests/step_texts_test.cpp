// The working of one pass per route and per message, compared whole with a
// small golden file each: tests/steps/<name>/arguments holds the values as a
// one-shot call takes them, and `expected` what `solvance --steps` prints.

#include "app/core/step_texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/stream/one_shot.h"
#include "tests/support/golden_files.h"

namespace solvance {
namespace {

std::filesystem::path stepsFolder() { return goldenSessions().parent_path() / "steps"; }

TEST(WorkingLines, MatchTheGoldenFileOfEachRouteAndMessage) {
  std::vector<std::filesystem::path> cases;
  for (const auto& entry : std::filesystem::directory_iterator(stepsFolder())) {
    cases.push_back(entry.path());
  }
  std::sort(cases.begin(), cases.end());
  ASSERT_GE(cases.size(), 14u) << stepsFolder();
  for (const std::filesystem::path& folder : cases) {
    SCOPED_TRACE(folder.filename().string());
    std::istringstream words(readFile(folder / "arguments"));
    std::vector<std::string> arguments;
    for (std::string word; words >> word;) {
      arguments.push_back(word);
    }
    GivenValues values;
    ASSERT_EQ(readGivenValues(arguments, values), "");
    const OneShotResult result = solveOnce(values, {.steps = true});
    EXPECT_EQ(result.output, readFile(folder / "expected"));
  }
}

TEST(WorkingLines, KeepWithinTheLinesOfATerminal) {
  // Long values make the longest formulas; each line still fits 80 columns.
  ElementValues given{};
  given[sideAB] = 99999.9999;
  given[sideAC] = 88888.8888;
  given[angleBAC] = 1.0;
  for (const std::string& line : workingLines(solutionSteps(given))) {
    SCOPED_TRACE(line);
    EXPECT_LE(line.size(), 80u);
  }
}

TEST(StepText, NamesTheFormulaAndPutsTheNumbersInAsTheReportPrintsThem) {
  ElementValues given{};
  given[sideAB] = 5.0;
  given[sideAC] = 8.0;
  given[angleACB] = 30.0 / 57.29577951308238;
  const SolutionSteps steps = solutionSteps(given);
  const StepText text = stepText(steps.steps.front());
  EXPECT_EQ(text.finds, "x, the sine of ABC");
  EXPECT_EQ(text.formula, "x = sin(ACB) \xD7 AC \xF7 AB");
  EXPECT_EQ(text.substituted, "x = sin(30\xBA 0.00') \xD7 8' 0.00\" \xF7 5' 0.00\"");
  EXPECT_EQ(text.result, "0.8000000");
  EXPECT_EQ(text.says, "between 0 and 1: ABC can be Y or 180\xBA - Y");
}

}  // namespace
}  // namespace solvance
