#include "app/drawing/side_length_text.h"

#include <gtest/gtest.h>

namespace solvance {
namespace {

TEST(SideLengthText, GivesTheReportsDecimalFeet) {
  struct LengthCase {
    double feet;
    const char* expected;
  };
  const LengthCase cases[] = {
      {5.0, "5.0000 ft"},
      {9.928203230275509, "9.9282 ft"},
      // below 1 the field has room for the 0 before the point
      {0.5, "0.5000 ft"},
      // the report's rounding: an exact binary tie goes away from zero
      {0.15625, "0.1563 ft"},
      {201664.4166, "201664.4166 ft"},
      // too wide for the report's field: its asterisks, as the report shows them
      {12345678.0, "*********** ft"},
  };
  for (const LengthCase& c : cases) {
    SCOPED_TRACE(c.feet);
    EXPECT_EQ(sideLengthText(c.feet), c.expected);
  }
}

}  // namespace
}  // namespace solvance
