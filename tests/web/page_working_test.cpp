// The working the page sets out beside its details against the working a
// terminal's details show after the same lines: the same words, numbers,
// lengths and steps, in the same order and numbered alike, whatever the
// terminal breaks its lines at.

#include "app/web/page_working.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/window/windows1252.h"
#include "report/details_text.h"
#include "tests/support/last_outcome.h"
#include "tests/web/json_value.h"

namespace solvance {
namespace {

// The words of `lines`, one blank between each two.
std::string collapsed(const std::vector<std::string>& lines) {
  std::istringstream words([&lines] {
    std::string joined;
    for (const std::string& line : lines) {
      joined += line;
      joined += ' ';
    }
    return joined;
  }());
  std::string out;
  for (std::string word; words >> word;) {
    out += out.empty() ? "" : " ";
    out += word;
  }
  return out;
}

// What the terminal's details show beyond the details themselves: each
// triangle's lengths in metres and fractions, then the working; UTF-8.
std::string terminalWorking(const ShownOutcome& outcome) {
  std::vector<std::string> detailsOnly;
  for (std::size_t i = 0; i < outcome.details.size(); ++i) {
    appendDetailsLines(detailsOnly, outcome.details[i], outcome.foundFrom[i]);
  }
  std::vector<std::string> kept;
  std::size_t next = 0;
  for (const std::string& line : outcome.detailsLines) {
    if (next < detailsOnly.size() && line == detailsOnly[next]) {
      ++next;
    } else if (line.rfind(" In metres", 0) != 0) {
      kept.push_back(cellsToUtf8(line));
    }
  }
  return collapsed(kept);
}

// The page's working as the terminal would list it.
std::string pageWorkingText(const JsonValue& working, const ShownOutcome& outcome) {
  std::vector<std::string> lines;
  const JsonValue::Array& triangles = working["triangles"].items();
  for (std::size_t i = 0; i < triangles.size(); ++i) {
    const JsonValue& triangle = triangles[i];
    const auto trade = [&lines](std::string_view label, const JsonValue& length) {
      lines.push_back(std::string(label) + " = " + length["metres"].text() + " m " +
                      length["fraction"].text() + length["remainder"].text());
    };
    for (const JsonValue& side : triangle["sides"].items()) {
      trade(side["label"].text(), side);
    }
    const auto labels = detailsLengths(outcome.details.at(i));
    const JsonValue::Array& lengths = triangle["lengths"].items();
    EXPECT_EQ(lengths.size(), labels.size());
    for (std::size_t k = 0; k < lengths.size() && k < labels.size(); ++k) {
      trade(labels[k].label, lengths[k]);
    }
    lines.push_back("Area = " + triangle["area"].text() + " sq m");
  }
  if (!working["noTriangle"].isNull()) {
    lines.push_back(working["noTriangle"]["heading"].text());
    lines.push_back(working["noTriangle"]["text"].text());
  }
  if (!working["steps"].isNull()) {
    const JsonValue& steps = working["steps"];
    lines.push_back(steps["heading"].text());
    int number = 1;
    for (const JsonValue& group : steps["groups"].items()) {
      EXPECT_EQ(group["start"].integer(), number);
      EXPECT_EQ(group["heading"].isNull(), group["triangle"].integer() == 0);
      if (!group["heading"].isNull()) {
        lines.push_back(group["heading"].text());
      }
      for (const JsonValue& step : group["steps"].items()) {
        std::string text = std::to_string(number++) + ".";
        for (const JsonValue& line : step.items()) {
          text += ' ';
          text += line.text();
        }
        lines.push_back(std::move(text));
      }
    }
    if (!steps["note"].isNull()) {
      lines.push_back(steps["note"].text());
    }
  }
  return collapsed(lines);
}

void expectTheTerminalsWorking(const std::vector<std::string>& typed) {
  const std::optional<ShownOutcome> outcome = lastOutcomeOf(typed, true);
  ASSERT_TRUE(outcome.has_value());
  const JsonValue working = parseJson(pageWorking(outcome->given, 16));
  EXPECT_EQ(working["fraction"].integer(), 16);
  EXPECT_EQ(working["triangles"].items().size(), outcome->triangles.size());
  EXPECT_EQ(pageWorkingText(working, *outcome), terminalWorking(*outcome));
}

TEST(PageWorking, SaysWhatTheTerminalsDetailsSayOnEachRouteAndMessage) {
  const std::vector<std::vector<std::string>> cases = {
      {"3", "4", "5"},                    // three sides
      {"12,6", "", "20", "30,15"},        // two sides and the angle between them
      {"5", "8", "", "30"},               // two triangles
      {"1", "1,.0001", "", "10"},         // the second fails the last check
      {"5", "", "", "30", "60"},          // one side and two angles
      {"1", "1", "5"},                    // a side too long
      {"1", "5", "", "30"},               // the side opposite too short
      {"5", "", "", "100", "90"},         // the angles fill half a turn
      {"", "", "", "30", "60", ""},       // no side
      {"5", "", "", "", "30", ""},        // too few values
      {"1", "1", "", "", "", "0,.0001"},  // an angle too small
  };
  for (const std::vector<std::string>& typed : cases) {
    std::string name;
    for (const std::string& line : typed) {
      name += "[" + line + "]";
    }
    SCOPED_TRACE(name);
    expectTheTerminalsWorking(typed);
  }
}

TEST(PageWorking, SaysWhatTheTerminalsDetailsSayOnRandomPasses) {
  std::mt19937 random(27);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  for (int pass = 0; pass < 300; ++pass) {
    std::vector<std::string> typed;
    // Sides, then angles as far as the dialogue asks for them: three values
    // of six, some left unknown.
    for (int k = 0; k < 6; ++k) {
      const double choice = unit(random);
      std::ostringstream line;
      line.setf(std::ios::fixed);
      line.precision(2);
      if (choice < 0.4) {
        line << (k < 3 ? unit(random) * 40 : unit(random) * 180);
      } else if (choice < 0.5) {
        line << static_cast<int>(unit(random) * 20) << ',' << static_cast<int>(unit(random) * 60);
      }
      typed.push_back(line.str());
    }
    SCOPED_TRACE(testing::Message()
                 << "pass " << pass << ": " << typed[0] << "|" << typed[1] << "|" << typed[2] << "|"
                 << typed[3] << "|" << typed[4] << "|" << typed[5]);
    expectTheTerminalsWorking(typed);
  }
}

TEST(PageWorking, RoundsToTheFractionAskedForAndToSixteenthsForAnyOther) {
  ElementValues given{};
  given[sideAB] = 3.0;
  given[sideAC] = 4.0;
  given[sideBC] = 5.0 + 1.0 / 96.0;  // 5' 0 1/8"
  const struct {
    int asked;
    int used;
    std::string side;
  } cases[] = {
      {16, 16, "5' 0 1/8\""},          {64, 64, "5' 0 1/8\""},
      {4, 4, "5' 0 1/4\" (-0.125\")"},  // halfway, away from zero
      {3, 16, "5' 0 1/8\""},           {128, 16, "5' 0 1/8\""},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.asked);
    const JsonValue working = parseJson(pageWorking(given, row.asked));
    EXPECT_EQ(working["fraction"].integer(), row.used);
    const JsonValue& side = working["triangles"][0]["sides"][2];
    EXPECT_EQ(side["fraction"].text() + side["remainder"].text(), row.side);
    EXPECT_EQ(working["triangles"][0]["sides"][2]["metres"].text(), "1.527");
  }
}

}  // namespace
}  // namespace solvance
