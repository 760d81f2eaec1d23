/*
 * Checks links that carry the values of one pass in a URL fragment. Writing turns six prompt
 * answers into named items after a version; reading turns a fragment back into the lines to type,
 * or into a polite notice when it cannot be used. The lines depend on which prompts the dialogue
 * would ask, so reading has to follow its rules for stopping early.
 */
#include "app/dialogue/pass_link.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace solvance {
namespace {

using Kind = LinkRequest::Kind;

TEST(LinkFragmentOf, WritesTheGivenValuesAfterTheVersion) {
  // The six answers stand in the order AB, AC, BC, ACB, ABC, BAC. Empty ones are left out and the
  // blank before 20 is trimmed.
  EXPECT_EQ(linkFragmentOf({"12,6", "", " 20", "30,15", "", ""}), "#v=1&AB=12,6&BC=20&ACB=30,15");
  // A pass without values still writes an empty AB, so the link names an element after its
  // version.
  EXPECT_EQ(linkFragmentOf({"", "", "", "", "", ""}), "#v=1&AB=");
}

TEST(ReadLinkFragment, GivesTheLinesToTypeOnePerPromptAsked) {
  struct Case {
    std::string_view fragment;
    std::vector<std::string> lines;
  };
  // Items may come in any order and letter case, but the lines follow the prompts, with an empty
  // line for a skipped one. They end once three values are known: AB, AC and ACB need four lines,
  // the third empty for BC. Without a side there are just the three side prompts, and with a
  // single side all six are answered.
  const Case cases[] = {
      {"#v=1&AB=12,6&BC=20&ACB=30,15", {"12,6", "", "20", "30,15"}},
      {"v=1&ab=3&Ac=4&bC=5", {"3", "4", "5"}},
      {"#v=1&BC=20&AB=12%2C6&acb=30%2c15", {"12,6", "", "20", "30,15"}},
      {"#v=1&&AB=3&AC=4&&BC=5&", {"3", "4", "5"}},  // empty items name nothing
      {"#v=1&AB=5&AC=8&ACB=30", {"5", "8", "", "30"}},
      {"#v=1&BC=4&ACB=90&BAC=90", {"", "", "4", "90", "", "90"}},
      {"#v=1&AB=", {"", "", ""}},
      {"#v=1", {"", "", ""}},
      {"#v=1&AB=1%202", {"1 2", "", "", "", "", ""}},  // typed as it stands in the link
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fragment);
    const LinkRequest request = readLinkFragment(c.fragment);
    EXPECT_EQ(request.kind, Kind::typeLines) << request.notice;
    EXPECT_EQ(request.lines, c.lines);
  }
}

TEST(ReadLinkFragment, AsksForNothingWithoutAFragment) {
  // A missing fragment is an ordinary visit to the page, so it gets its own kind and no notice,
  // unlike a fragment that cannot be read.
  for (const std::string_view fragment : {"", "#"}) {
    SCOPED_TRACE(fragment);
    const LinkRequest request = readLinkFragment(fragment);
    EXPECT_EQ(request.kind, Kind::none);
    EXPECT_TRUE(request.lines.empty());
    EXPECT_EQ(request.notice, "");
  }
}

TEST(ReadLinkFragment, SaysPolitelyWhyItTypesNothing) {
  struct Case {
    std::string fragment;
    std::string_view why;
  };
  // The reasons are compared as beginnings, so some rows give just the first words. Percent codes
  // are decoded before the value is judged: %0A becomes a line end, which is refused and shown as
  // \x0A in the notice.
  const Case cases[] = {
      {"#top", "it does not begin with v=1"},
      {"#AB=3&AC=4&BC=5", "it does not begin with v=1"},
      {"#v=2&AB=3", "it was written by another version of this page"},
      {"#v=1&AB=1a", "'AB=1a' is no value: write feet,inches or degrees,minutes, such as 12,6"},
      {"#v=1&AB=x", "'AB=x' is no value"},
      {"#v=1&AB=3&ab=4", "'ab=4' gives AB a second time"},
      {"#v=1&side=3", "unknown element in 'side=3'"},
      {"#v=1&AB=3&AC=4&BC=5&ACB=30", "'ACB=30' is a fourth value"},
      // with no side, the dialogue asks for no angle: it would go to the next pass
      {"#v=1&ACB=30",
       "'ACB=30' is never asked for: with no side given the dialogue asks for no angle"},
      {"#v=1&AB=%zz", "a % in it stands for no character"},
      {"#v=1&AB=3%2", "a % in it stands for no character"},
      {"#v=1&AB=3%0A", "'AB=3\\x0A' is no value"},
      {"#v=1&AB=" + std::string(3000, '1'), "it is far longer than a link to one triangle"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fragment.substr(0, 40));
    const LinkRequest request = readLinkFragment(c.fragment);
    EXPECT_EQ(request.kind, Kind::unreadable);
    EXPECT_TRUE(request.lines.empty());
    const std::string start = "The values in this link could not be read (" + std::string(c.why);
    EXPECT_EQ(request.notice.substr(0, start.size()), start);
    // The end is checked apart from the start because the text between them may go on beyond the
    // reason in the table.
    EXPECT_TRUE(request.notice.ends_with("), so nothing was typed.")) << request.notice;
  }
}

TEST(ReadLinkFragment, ReadsBackEveryLinkItWrites) {
  // The third row gives five values and is still accepted, although a fourth known value is
  // refused elsewhere: 0 and 0,0 do not count towards the three.
  const std::array<std::string, 6> passes[] = {
      {"3", "4", "5", "", "", ""},
      {"12,6", "", "20", "30,15", "", ""},
      {"0", "", "7.25", "0,0", "40", "70,30.5"},
      {"", "", "", "", "", ""},
  };
  for (const std::array<std::string, 6>& lines : passes) {
    const std::string fragment = linkFragmentOf(lines);
    SCOPED_TRACE(fragment);
    const LinkRequest request = readLinkFragment(fragment);
    ASSERT_EQ(request.kind, Kind::typeLines) << request.notice;
    std::array<std::string, 6> typed;
    // The request may hold fewer lines than six, since prompts that are not asked get none; the
    // remaining entries stay empty, as in a pass that ended early. The copy relies on there being
    // at most one line per prompt.
    std::copy(request.lines.begin(), request.lines.end(), typed.begin());
    // The links are compared and not the lines, as the first row comes back as three lines where
    // six were given.
    EXPECT_EQ(linkFragmentOf(typed), fragment);
  }
}

}  // namespace
}  // namespace solvance
