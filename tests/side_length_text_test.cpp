#include "app/drawing/side_length_text.h"

#include <gtest/gtest.h>

namespace solvance {
namespace {

TEST(SideLengthText, GivesTheReportsFeetAndInchesOrItsDecimalFeet) {
  struct LengthCase {
    double feet;
    const char* feetAndInches;
    const char* decimalFeet;
  };
  const LengthCase cases[] = {
      {5.0, "5' 0.00\"", "5.0000 ft"},
      {12.5, "12' 6.00\"", "12.5000 ft"},
      {9.928203230275509, "9' 11.14\"", "9.9282 ft"},
      // below a foot, and below an inch: the report's 0 before the point
      {0.5, "0' 6.00\"", "0.5000 ft"},
      {0.04, "0' 0.48\"", "0.0400 ft"},
      // a hair below a whole foot counts as that foot, as in the report
      {2.9999999999999996, "3' 0.00\"", "3.0000 ft"},
      // inches that round to 12.00 stay beside the lower foot, as in the report
      {3.9999999, "3' 12.00\"", "4.0000 ft"},
      // the report's rounding: an exact binary tie goes away from zero
      {0.15625, "0' 1.88\"", "0.1563 ft"},
      {201664.4166, "201664' 5.00\"", "201664.4166 ft"},
      // too wide for a field: its asterisks, as the report shows them
      {12345678.0, "12345678' 0.00\"", "*********** ft"},
      {123456789.0, "********' 0.00\"", "*********** ft"},
  };
  for (const LengthCase& c : cases) {
    SCOPED_TRACE(c.feet);
    EXPECT_EQ(sideLengthText(c.feet, LengthForm::feetAndInches), c.feetAndInches);
    EXPECT_EQ(sideLengthText(c.feet, LengthForm::decimalFeet), c.decimalFeet);
  }
}

}  // namespace
}  // namespace solvance
