/*
 * Checks the conversion between values given as NAME=value items and the six lines the dialogue
 * reads. Tables fix which items are accepted, how refusals begin and how a value is written, and
 * random lines then check that the written text decodes to the pair it came from. The last tests
 * run whole scripted sessions through a window that hears the first pass end, so prompt counts and
 * command lines are compared with what the dialogue really did. The arrays of six share one order,
 * with AB first, BC third, ACB fourth and BAC last.
 */
#include "app/dialogue/given_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/dialogue/session.h"
#include "app/dialogue/value_entry.h"
#include "app/window/pass_record.h"
#include "app/window/text_grid.h"
#include "app/window/window_wrapper.h"

namespace solvance {
namespace {

// The first pass of a scripted session, as the dialogue told its window:
// how many scripted lines it read and what it recorded.
struct FirstPass {
  std::size_t linesRead = 0;
  PassRecord record;
};

class FirstPassWindow final : public WindowWrapper {
 public:
  // The script is copied into the grid, not moved, because its size is still needed below. The
  // base is initialised first, so inner() already has the grid when grid_ is bound, and the cast
  // holds because that grid was made here.
  explicit FirstPassWindow(std::vector<std::string> script)
      : WindowWrapper(std::make_unique<TextGrid>(script)),
        grid_(static_cast<const TextGrid&>(inner())),
        scriptLength_(script.size()) {}

  // A session may end more passes than one; those after the first are ignored, so they cannot
  // overwrite its result.
  void passEnded(const PassRecord& pass) override {
    if (!heard_) {
      // The count has to be taken during the call, before the session reads on. With seven lines
      // scripted and four left, three were read.
      heard_ = FirstPass{scriptLength_ - grid_.linesLeft(), pass};
      heard_->record.triangles = {};  // its views end with the call
      heard_->record.reports = {};
    }
  }
  const std::optional<FirstPass>& heard() const { return heard_; }

 private:
  const TextGrid& grid_;
  std::size_t scriptLength_;
  std::optional<FirstPass> heard_;
};

// Takes the script by value, so the extra line stays out of the caller's copy. If the session ends
// without a pass, value() throws and the test fails.
FirstPass runFirstPass(std::vector<std::string> script) {
  script.emplace_back("x");
  FirstPassWindow window(std::move(script));
  runSession(window);
  return window.heard().value();
}

// Two lines that both fail to decode do not count as the same pair, so a refused line never passes
// for a match. The halves are compared exactly, without a tolerance.
bool samePair(std::string_view a, std::string_view b) {
  const std::optional<EnteredPair> first = decodeEntryLine(a);
  const std::optional<EnteredPair> second = decodeEntryLine(b);
  return first && second && first->first == second->first && first->second == second->second;
}

TEST(ReadGivenValues, TakesNamesInAnyCaseAndOrderAndRefusesTheRestNamingThem) {
  struct Case {
    std::vector<std::string> items;
    std::string_view problemStart;  // "" when accepted
  };
  const Case cases[] = {
      {{"AB=12,6", "BC=20", "ACB=30,15"}, ""},
      {{"acb=30,15", "bC=20", "Ab=12,6"}, ""},
      {{"AB="}, ""},  // an empty value is a value not given
      {{"AB=3", "ab=4"}, "'ab=4' gives AB a second time"},
      {{"XY=3"}, "unknown element in 'XY=3'"},
      {{"A=3"}, "unknown element in 'A=3'"},
      {{"AB"}, "unknown element in 'AB'"},
      {{"AB=1,2,3"}, "'AB=1,2,3' is no value"},
      {{"AB=123456"}, "'AB=123456' is no value"},
      {{"AB=X"}, "'AB=X' is no value"},
      // shown as it reads, control characters escaped
      {{"AB=3\t"}, "'AB=3\\x09' is no value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.items.back());
    GivenValues values;
    const std::string problem = readGivenValues(c.items, values);
    // Compares just the start of the message, so its further wording is free to change. For an
    // accepted case this compares two empty strings and proves nothing; the next check is the one
    // that demands no problem.
    EXPECT_EQ(problem.substr(0, c.problemStart.size()), c.problemStart);
    EXPECT_EQ(problem.empty(), c.problemStart.empty());
  }
  GivenValues values;
  const std::vector<std::string> items = {"acb=30,15", "Ab=12,6"};
  ASSERT_EQ(readGivenValues(items, values), "");
  // Values land by element, not by the order given: ACB came first but fills index 3, and the
  // elements not named stay empty. The item itself is kept as typed, in lower case.
  EXPECT_EQ(values.lines, (std::array<std::string, 6>{"12,6", "", "", "30,15", "", ""}));
  EXPECT_EQ(values.items[3], "acb=30,15");
}

TEST(ValueText, WritesTheSameValueTheShortestWay) {
  struct Case {
    std::string_view line;
    std::string_view text;
  };
  const Case cases[] = {
      {"12,6", "12,6"},
      {" 012.50 , 6.0", "12.5,6"},
      {"1 2", "12"},  // blanks between digits are dropped
      {"12,", "12"},
      {"12,0.00", "12"},
      {"5.", "5"},
      {"100", "100"},
      {"0.5", "0.5"},
      {"0.0100", "0.01"},
      {".5", ".5"},  // no zero where none was typed: ".12345" has no room for one
      {".12345", ".12345"},
      {",6", "0,6"},
      {",.1234", "0,.1234"},
      {"99999,9999", "99999,9999"},
      {"12,6                zz", "12,6"},  // only the first 20 cells count
      {"0", ""},
      {"", ""},
      {"0,0.00", ""},
      {" . , . ", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(valueText(c.line), c.text);
    // A zero value is written as no text at all, so it is compared with 0 instead.
    if (c.text.empty()) {
      EXPECT_TRUE(samePair(c.line, "0"));
    } else {
      EXPECT_TRUE(samePair(c.line, c.text));
    }
  }
}

TEST(ValueText, ReadsBackAsTheSamePairForRandomLines) {
  // The seed is fixed and mt19937 is fully specified, so a failing line turns up again on each
  // run.
  std::mt19937 random(28);
  const std::string cells = "0123456789 .,";
  int checked = 0;
  while (checked < 20000) {
    std::string line;
    // Lengths run from 0 to 23, so some lines pass the 20 cells that count.
    const std::size_t length = random() % 24;
    for (std::size_t i = 0; i < length; ++i) {
      line += cells[random() % cells.size()];
    }
    // Refused lines are not counted, so the loop ends after 20000 decoded lines, not 20000 tries.
    if (!decodeEntryLine(line)) {
      continue;
    }
    ++checked;
    SCOPED_TRACE(line);
    const std::string text = valueText(line);
    ASSERT_TRUE(samePair(line, text.empty() ? "0" : text)) << text;
    // Text already in its shortest form must come back unchanged.
    ASSERT_EQ(valueText(text), text);
  }
}

TEST(WriteGivenValues, ReadsBackAsTheSameValues) {
  struct Case {
    std::array<std::string, 6> lines;
    std::string_view items;
  };
  const Case cases[] = {
      {{"12,6", "", "20", "30,15", "", ""}, "AB=12,6 BC=20 ACB=30,15"},
      {{"3", "4", "5", "", "", ""}, "AB=3 AC=4 BC=5"},
      {{"0", " 4 ", "", "0", "", "1 0,30"}, "AC=4 BAC=10,30"},
      {{"", "", "", "", "", ""}, "AB="},  // still a pass: its message
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.items);
    EXPECT_EQ(writeGivenValues(c.lines, ' '), c.items);
    std::string ampersands(c.items);
    std::replace(ampersands.begin(), ampersands.end(), ' ', '&');
    EXPECT_EQ(writeGivenValues(c.lines, '&'), ampersands);
    EXPECT_EQ(commandLineOf(c.lines), "solvance " + std::string(c.items));

    std::vector<std::string> items;
    // Splits at spaces. For "AB=3 AC=4 BC=5" the ends are 4, 9 and 14; the last find gives npos,
    // which min cuts to the size, and start then becomes 15 and ends the loop.
    for (std::size_t start = 0; start < c.items.size();) {
      const std::size_t end = std::min(c.items.find(' ', start), c.items.size());
      items.emplace_back(c.items.substr(start, end - start));
      start = end + 1;
    }
    GivenValues read;
    ASSERT_EQ(readGivenValues(items, read), "");
    for (std::size_t k = 0; k < 6; ++k) {
      // Compared in written form because spelling is lost on the way: " 4 " comes back as "4", and
      // "0" as an empty line.
      EXPECT_EQ(valueText(read.lines[k]), valueText(c.lines[k])) << k;
    }
  }
}

TEST(PromptsAsked, IsHowManyLinesTheDialogueReadsForEveryChoiceOfValues) {
  // Each of the six values given or not, and a value not given typed as
  // Enter alone or as 0, which the dialogue takes alike.
  const std::array<std::string, 6> someValues = {"7", "8", "9", "40", "60", "80"};
  // Bit k of the mask says whether element k is given: 5 gives AB as 7 and BC as 9, and leaves the
  // other four as notGiven.
  for (unsigned given = 0; given < 64; ++given) {
    for (const std::string notGiven : {"", "0"}) {
      GivenValues values;
      for (std::size_t k = 0; k < 6; ++k) {
        values.lines[k] = (given & (1U << k)) != 0 ? someValues[k] : notGiven;
        values.items[k] = std::string(elementNames[k]) + "=" + values.lines[k];
      }
      SCOPED_TRACE(testing::Message() << "given " << given << " else '" << notGiven << "'");
      const std::vector<std::string> script(values.lines.begin(), values.lines.end());
      const FirstPass pass = runFirstPass(script);
      EXPECT_EQ(promptsAsked(values), pass.linesRead);
      bool unasked = false;
      for (std::size_t k = pass.linesRead; k < 6; ++k) {
        // Tests for an empty line, not for zero, so a 0 typed beyond the last prompt counts as an
        // unasked value too.
        unasked = unasked || !values.lines[k].empty();
      }
      EXPECT_EQ(unaskedValueProblem(values).empty(), !unasked);
    }
  }
  GivenValues values;
  const std::vector<std::string> items = {"AB=3", "AC=4", "BC=5", "ABC=60"};
  ASSERT_EQ(readGivenValues(items, values), "");
  EXPECT_EQ(unaskedValueProblem(values),
            "'ABC=60' is a fourth value: the dialogue stops asking once three are known");
}

TEST(CommandLineOf, WritesWhatAPassWasGivenWhateverWasRefusedOnTheWay) {
  // The refused 1a takes no place in the record: five lines typed leave four entries, and BC stays
  // third. The record keeps the blanks around 20, which the command line then drops.
  const FirstPass pass = runFirstPass({"12,6", "1a", "", " 20 ", "30,15"});
  EXPECT_EQ(pass.record.lines, (std::array<std::string, 6>{"12,6", "", " 20 ", "30,15", "", ""}));
  EXPECT_EQ(commandLineOf(pass.record.lines), "solvance AB=12,6 BC=20 ACB=30,15");
}

}  // namespace
}  // namespace solvance
