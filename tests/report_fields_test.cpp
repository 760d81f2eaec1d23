/*
 * Checks that the separate fields of a report hold the same text as its printed lines. One test
 * compares known triangles with literal fields, including numbers too wide for their column. The
 * other prints random triangles, reads the lines back with regular expressions and expects equal
 * fields.
 */
#include "report/report_fields.h"

#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <string>

#include "report/report_triangle.h"
#include "tests/support/solver_values.h"

namespace solvance {
namespace {

// The report's lines read back field by field: what a reader of the lines
// would take as each number.
ReportFields fieldsOfLines(const std::array<std::string, reportLineCount>& lines) {
  static const std::regex side(R"re( Side \w\w = *(\S+)', *(\S+)" *(\S+))re");
  static const std::regex angle(" Angle \\w{3} = *(\\S+)\xBA, *(\\S+)' *(\\S+) *(\\S+) radians");
  // The pattern ends in a space because regex_match must cover the whole line, and the area line
  // ends in one.
  static const std::regex area(R"( Area = *(\S+) sq ft, *(\S+) sq in *(\S+) )");
  ReportFields fields;
  std::smatch match;
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_TRUE(std::regex_match(lines[k], match, side)) << lines[k];
    fields.sides[k] = {match[1], match[2], match[3]};
    EXPECT_TRUE(std::regex_match(lines[k + 3], match, angle)) << lines[k + 3];
    fields.angles[k] = {match[1], match[2], match[3], match[4]};
  }
  EXPECT_TRUE(std::regex_match(lines[6], match, area)) << lines[6];
  fields.area = {match[1], match[2], match[3]};
  return fields;
}

TEST(ReportFields, AreTheReportsNumbersWithoutTheirPadding) {
  SolverState state;
  state.elements = solvedFromSides(3.0, 4.0, 5.0);
  const ReportFields fields = reportFields(state);
  EXPECT_EQ(fields.sides[0], (SideFields{"3", "0.00", "3.0000"}));
  EXPECT_EQ(fields.angles[0], (AngleFields{"36", "52.19", "36.8699", "0.6435011"}));
  EXPECT_EQ(fields.angles[2], (AngleFields{"90", "0.00", "90.0000", "1.5707963"}));
  EXPECT_EQ(fields.area, (AreaFields{"6", "0.00", "6.0000"}));
  // A field too narrow for its number is its asterisks, as printed.
  state.elements = solvedFromSides(99999.0, 99999.0, 99999.0);
  EXPECT_EQ(reportFields(state).area.squareFeet, "4330040416");
  state.elements[sideAB] = 1e12;
  EXPECT_EQ(reportFields(state).sides[0].feet, "********");
}

TEST(ReportFields, ReadAsTheReportLinesOfRandomTrianglesRead) {
  std::mt19937 random(28);
  std::uniform_real_distribution<double> length(0.01, 5000.0);
  for (int n = 0; n < 5000; ++n) {
    // A fresh state each round keeps one triangle's refusal from carrying over to the next.
    SolverState state;
    state.elements = solvedFromSides(length(random), length(random), length(random));
    checkAngles(state);
    // Random lengths often make no triangle, such as 1, 2 and 4000; those rounds are skipped.
    if (state.status.noSolution) {
      continue;
    }
    const std::array<std::string, reportLineCount> lines = reportLines(state);
    SCOPED_TRACE(lines[0]);
    ASSERT_EQ(reportFields(state), fieldsOfLines(lines));
  }
}

}  // namespace
}  // namespace solvance
