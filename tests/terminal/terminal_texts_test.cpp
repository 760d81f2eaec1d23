/*
 * Holds the notice for a terminal under 80 columns to lines that are broken at blanks and are no
 * longer than the terminal is wide.
 */
#include "app/terminal/terminal_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace solvance {
namespace {

TEST(NarrowTerminalNotice, BreaksAtBlanksWithinTheWidth) {
  EXPECT_EQ(
      narrowTerminalNotice(40),
      (std::vector<std::string>{"This terminal is 40 columns wide;",
                                "Solvance needs 80. Widen it to carry on", "where you left off."}));
  EXPECT_EQ(narrowTerminalNotice(79),
            (std::vector<std::string>{"This terminal is 79 columns wide; Solvance needs 80. Widen "
                                      "it to carry on where",
                                      "you left off."}));
  // The longest words have eight letters, so at 1 and 5 columns a word has to be cut for its
  // pieces to fit.
  for (const int columns : {1, 5, 8, 12}) {
    SCOPED_TRACE(columns);
    for (const std::string& line : narrowTerminalNotice(columns)) {
      EXPECT_LE(line.size(), static_cast<std::size_t>(columns));
      EXPECT_FALSE(line.empty());
    }
  }
}

}  // namespace
}  // namespace solvance
