/*
 * Runs the web window, and whole sessions on it, against a scripted page and checks what the page
 * is shown. A test queues batches of events in a ScriptedPage and opens a window on it; runSession
 * or readLine then takes the events, and each frame the window shows is kept both as text and as
 * parsed JSON. A batch is handed over only when the window waits, so the number of frames tells
 * how often it waited. Many expected values come from the same lines run through the in-memory
 * window, the stream window or the drawing layout, which ties these outputs together.
 */
#include "app/web/web_backend.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/dialogue/session.h"
#include "app/drawing/drawing_layout.h"
#include "app/stream/stream_window.h"
#include "app/web/opening_screen.h"
#include "app/web/page_frame.h"
#include "app/web/page_program.h"
#include "app/web/web_drawing.h"
#include "app/window/program_end.h"
#include "app/window/text_grid.h"
#include "app/window/windows1252.h"
#include "json_value.h"
#include "report/details_text.h"
#include "tests/support/last_outcome.h"

namespace solvance {
namespace {

PageEvent key(std::u32string name) { return {PageEvent::Kind::key, std::move(name)}; }
PageEvent text(std::u32string content) { return {PageEvent::Kind::text, std::move(content)}; }

/// A page that a test scripts: the events of each batch arrive together, the
/// first batch once the window first waits, each later one at the next wait.
/// Once the batches run out, waiting ends the program with status 0, as the
/// in-memory window's script does.
class ScriptedPage final : public WebPage {
 public:
  // Copies the script into a deque, since batches are taken from the front while the session runs.
  explicit ScriptedPage(std::vector<std::vector<PageEvent>> batches)
      : batches_(batches.begin(), batches.end()) {}

  // Keeps the frame twice under the same index: the raw text for checks on the escaping, the
  // parsed value for the rest. parseJson throws on text that is not JSON, so a malformed frame
  // stops the test at the moment it is shown.
  void show(std::string_view frame) override {
    texts.emplace_back(frame);
    frames.push_back(parseJson(frame));
  }
  void record(std::string_view text) override { recorded.append(text); }
  std::optional<PageEvent> takeEvent() override {
    // An empty queue is answered with nullopt instead of a wait. The window can therefore use up a
    // whole batch before it needs waitForEvent, and front() is not called on an empty deque.
    if (waiting_.empty()) {
      return std::nullopt;
    }
    PageEvent event = std::move(waiting_.front());
    waiting_.pop_front();
    return event;
  }
  void waitForEvent() override {
    // Throwing is what ends a scripted session: without it a window that waits after the last
    // batch would find no event and have no way out of its loop. Tests that call readLine directly
    // must therefore script enough events to finish the line.
    if (batches_.empty()) {
      throw ProgramEnd{0};
    }
    waiting_.insert(waiting_.end(), batches_.front().begin(), batches_.front().end());
    batches_.pop_front();
  }

  /// The frames that tell of an outcome, in order.
  std::vector<JsonValue> outcomes() const {
    // The opening frame carries an outcome too, although no pass has finished, so in a session
    // from the start index 0 is that empty one and the first finished pass is at index 1. The
    // values are copies and stay valid whatever happens to the page.
    std::vector<JsonValue> told;
    for (const JsonValue& frame : frames) {
      if (frame.has("outcome")) {
        told.push_back(frame["outcome"]);
      }
    }
    return told;
  }
  /// Every announcement, in order, its lines as the page trims them.
  std::vector<std::string> texts;  ///< every frame shown, in order, as the page gets it
  std::vector<JsonValue> frames;   ///< the same, read
  std::string recorded;            ///< the session's record

 private:
  std::deque<std::vector<PageEvent>> batches_;
  std::deque<PageEvent> waiting_;
};

/// A frame's rows as TextGrid::screen gives them: trailing blanks removed,
/// each followed by a line end.
std::string screenOf(const JsonValue& frame) {
  std::string screen;
  for (const JsonValue& shown : frame["rows"].items()) {
    const std::string& row = shown.text();
    // For a row of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the row becomes
    // an empty line.
    screen.append(row.substr(0, row.find_last_not_of(' ') + 1)).push_back('\n');
  }
  return screen;
}

/// The frame of a window's picture, with no news.
JsonValue frameOf(const InteractiveWindow& window) {
  // Lets a test look at the window between or after calls, without a frame being added to the
  // page's list and so without disturbing the counts.
  return parseJson(pageFrame(window.picture(), {}));
}

/// The block cursor's row in `frame`, or -1 for none.
int cursorRowOf(const JsonValue& frame) {
  return frame["cursor"].isNull() ? -1 : frame["cursor"][0].integer();
}

/// How many characters a UTF-8 text holds.
std::size_t characterCount(std::string_view utf8) {
  std::size_t count = 0;
  for (const char byte : utf8) {
    // Bytes of the form 10xxxxxx continue a character and are not counted. The degree mark is C2
    // BA: C2 counts, BA does not, which makes one.
    count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
  }
  return count;
}

/// Each line's characters as key events, one batch per line, Enter ending it.
std::vector<std::vector<PageEvent>> typed(const std::vector<std::u32string>& lines) {
  // One batch per line makes the window wait, and so show a frame, before each line. After n lines
  // typed this way frame n is the one that shows what the last of them led to. An empty line is a
  // batch with Enter alone.
  std::vector<std::vector<PageEvent>> batches;
  for (const std::u32string& line : lines) {
    std::vector<PageEvent> batch;
    for (const char32_t c : line) {
      batch.push_back(text(std::u32string(1, c)));
    }
    batch.push_back(key(U"Enter"));
    batches.push_back(std::move(batch));
  }
  return batches;
}

/// The screen of the in-memory window after the same lines.
std::string gridScreenAfter(const std::vector<std::string>& lines) {
  // The cells are turned into UTF-8 and trimmed in the same way as in screenOf, and the rows stop
  // at pageRowCount, so the two texts can be compared directly.
  TextGrid grid(lines);
  EXPECT_EQ(runSession(grid), 0);
  std::string screen;
  for (int row = 1; row <= pageRowCount; ++row) {
    const std::string shown = cellsToUtf8(grid.row(row));
    screen.append(shown.substr(0, shown.find_last_not_of(' ') + 1)).push_back('\n');
  }
  return screen;
}

TEST(WebWindow, ShowsTheScreenOfTheInMemoryWindow) {
  // The lines make two full passes, first one that ends in two triangles, then 3, 4, 5, and then a
  // line that is refused. The last frame thus shows a report and a prompt asked again.
  ScriptedPage page(typed({U"5", U"8", U"", U"30", U"3", U"4", U"5", U"abc"}));
  const std::unique_ptr<InteractiveWindow> window = openWebWindow(page);
  EXPECT_EQ(runSession(*window), 0);

  ASSERT_FALSE(page.frames.empty());
  const JsonValue& last = page.frames.back();
  EXPECT_EQ(screenOf(last), gridScreenAfter({"5", "8", "", "30", "3", "4", "5", "abc"}));
  ASSERT_EQ(last["rows"].items().size(), static_cast<std::size_t>(pageRowCount));
  for (const JsonValue& row : last["rows"].items()) {
    // Rows reach the page untrimmed, 80 cells wide. The count is in characters because a row with
    // a degree mark has more bytes than cells.
    EXPECT_EQ(characterCount(row.text()), 80u);
  }
  // The rejected line's prompt waits on row 21, the cursor right after it.
  EXPECT_EQ(last["cursor"][0].integer(), 20);
  // Frame positions count from 0. The prompt fills 27 cells, so the cursor stands at index 27,
  // which is column 28 for setTextPosition.
  EXPECT_EQ(last["cursor"][1].integer(), 27);
  EXPECT_EQ(last["rows"][20].text().substr(0, 27), "  Side AB (feet, inches) = ");
  // The degree mark reaches the page as UTF-8.
  EXPECT_NE(screenOf(last).find("\u00ba"), std::string::npos);
}

struct LineCase {
  const char* name;
  std::vector<PageEvent> events;
  std::string line;
};

TEST(WebWindow, EditsTheLineWithTheNamedKeys) {
  // In the second case Backspace removes the y, two steps left put the cursor before the x, and
  // Delete removes it, which leaves "12". In the last case the field starts at column 28 of 80, so
  // 80 - 27 = 53 of the 60 nines fit and the others are dropped.
  const LineCase cases[] = {
      {"insert before the cursor", {text(U"126"), key(U"ArrowLeft"), text(U",")}, "12,6"},
      {"backspace and delete",
       {text(U"1x2y"), key(U"Backspace"), key(U"ArrowLeft"), key(U"ArrowLeft"), key(U"Delete")},
       "12"},
      {"home and end", {text(U"23"), key(U"Home"), text(U"1"), key(U"End"), text(U"4")}, "1234"},
      {"keys without a meaning change nothing", {text(U"7"), key(U"Escape"), key(U"Tab")}, "7"},
      {"the field ends at the region's right edge",
       {text(std::u32string(60, U'9'))},
       std::string(53, '9')},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<PageEvent> events = c.events;
    // Enter goes into the same batch, so readLine returns before the script runs out.
    events.push_back(key(U"Enter"));
    ScriptedPage page({events});
    const std::unique_ptr<InteractiveWindow> window = openWebWindow(page);
    window->setTextPosition({1, 28});
    EXPECT_EQ(window->readLine(), c.line);
    // Echoed and ended as the in-memory window does.
    EXPECT_EQ(window->getTextPosition(), (TextPosition{2, 1}));
    // The first row holds 27 blanks, the line and, since trailing blanks are cut, the line end at
    // once. Including that line end in the comparison proves that nothing else was left behind the
    // text.
    EXPECT_EQ(screenOf(frameOf(*window)).substr(0, 27 + c.line.size() + 1),
              std::string(27, ' ') + c.line + "\n");
  }
}

TEST(WebWindow, ShowsTheLineBeingTypedWithTheCursorInIt) {
  ScriptedPage page({{text(U"12"), key(U"ArrowLeft")}, {key(U"Enter")}});
  const std::unique_ptr<InteractiveWindow> window = openWebWindow(page);
  window->setTextPosition({21, 28});
  window->readLine();
  // One frame was shown before the first batch and one while the window waited for the second.
  // Enter ends the line without a further wait, so there is no third.
  ASSERT_EQ(page.frames.size(), 2u);
  const JsonValue& typing = page.frames[1];
  EXPECT_EQ(typing["rows"][20].text().substr(27, 3), "12 ");
  EXPECT_EQ(typing["cursor"][0].integer(), 20);
  // The field starts at index 27 and ArrowLeft put the cursor before the 2, one character in: 27 +
  // 1 = 28.
  EXPECT_EQ(typing["cursor"][1].integer(), 28);
  // The grid itself holds the line only once it is entered.
  EXPECT_EQ(cursorRowOf(frameOf(*window)), -1);
}

TEST(WebWindow, TellsThePageThePromptAndWhatIsTypedBehindIt) {
  ScriptedPage page({{text(U"1\u00ba2"), key(U"ArrowLeft")}, {key(U"Enter")}});
  const std::unique_ptr<InteractiveWindow> window = openWebWindow(page);
  window->setTextPosition({3, 1});
  window->writeText("   Angle ACB (degrees, minutes) = ");
  window->readLine();
  ASSERT_EQ(page.frames.size(), 2u);
  // The prompt comes from the text written on the cursor's row, without the blanks on either side.
  EXPECT_EQ(page.frames[0]["field"]["prompt"].text(), "Angle ACB (degrees, minutes) =");
  EXPECT_EQ(page.frames[0]["field"]["typed"].text(), "");
  EXPECT_EQ(page.frames[1]["field"]["prompt"].text(), "Angle ACB (degrees, minutes) =");
  EXPECT_EQ(page.frames[1]["field"]["typed"].text(), "1\u00ba2");
  // The cursor counts characters, not bytes: before it stand "1" and the degree mark, two
  // characters in three bytes of UTF-8.
  EXPECT_EQ(page.frames[1]["field"]["cursor"].integer(), 2);
  // Nothing is typed while the dialogue works.
  EXPECT_EQ(frameOf(*window)["field"]["prompt"].text(), "");
}

TEST(WebWindow, EndsTheProgramWhenTheEndButtonIsPressed) {
  ScriptedPage page({{text(U"12"), PageEvent{PageEvent::Kind::close, U"End"}}});
  const std::unique_ptr<InteractiveWindow> window = openWebWindow(page);
  try {
    // The close event leaves readLine as an exception, past the text already typed. FAIL catches a
    // readLine that returns a line instead.
    window->readLine();
    FAIL() << "the program did not end";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.status, 0);
  }
}

TEST(WebBackend, TellsThePageEachOutcomesValuesAndEachRefusedLineOnce) {
  ScriptedPage page(typed({U"3", U"4", U"5", U"abc", U"1", U"1", U"5"}));
  const std::unique_ptr<InteractiveWindow> window = openWebWindow(page);
  EXPECT_EQ(runSession(*window), 0);
  // The page says them in words itself: the frames hold none.
  std::vector<const JsonValue*> outcomes;
  std::vector<const JsonValue*> refused;
  for (const JsonValue& frame : page.frames) {
    EXPECT_FALSE(frame.has("announcement"));
    // Number 0 marks the opening frame's outcome, before any pass; finished passes count from 1.
    if (frame.has("outcome") && frame["outcome"]["number"].integer() > 0) {
      outcomes.push_back(&frame["outcome"]);
    }
    if (frame.has("refused")) {
      refused.push_back(&frame["refused"]);
    }
  }
  // Each pass's accepted lines, from which the page runs it again.
  ASSERT_EQ(outcomes.size(), 2u);
  const auto linesOf = [](const JsonValue& outcome) {
    std::vector<std::string> lines;
    for (const JsonValue& line : outcome["lines"].items()) {
      lines.push_back(line.text());
    }
    return lines;
  };
  // Three sides complete a pass, so the angles are not asked for and the last three of the six
  // places are empty. The refused "abc" does not appear among the lines of the second pass.
  EXPECT_EQ(linesOf(*outcomes[0]), (std::vector<std::string>{"3", "4", "5", "", "", ""}));
  EXPECT_EQ((*outcomes[0])["number"].integer(), 1);
  EXPECT_EQ(linesOf(*outcomes[1]), (std::vector<std::string>{"1", "1", "5", "", "", ""}));
  EXPECT_EQ((*outcomes[1])["number"].integer(), 2);
  ASSERT_EQ(refused.size(), 1u);
  // A refused line is told as a pair, the prompt first and the typed text second. The prompt keeps
  // its outer blanks here, unlike the one in "field".
  EXPECT_EQ((*refused[0])[0].text(), "  Side AB (feet, inches) = ");
  EXPECT_EQ((*refused[0])[1].text(), "abc");
}

TEST(WebBackend, TellsOnlyTheLatestOfARefusedLineAndAnOutcomeInOneFrame) {
  // Pasted whole, each batch is taken before the next frame.
  ScriptedPage page({{text(U"1a\n3\n4\n5\n")}, {text(U"7\n8\n9\n2b\n")}});
  const std::unique_ptr<InteractiveWindow> window = openWebWindow(page);
  EXPECT_EQ(runSession(*window), 0);
  std::vector<std::string> told;
  for (const JsonValue& frame : page.frames) {
    if (frame.has("refused")) {
      told.push_back("refused " + frame["refused"][1].text());
    } else if (frame.has("outcome") && frame["outcome"]["number"].integer() > 0) {
      told.push_back("outcome " + frame["outcome"]["lines"][0].text());
    }
  }
  // "outcome 3" also shows that the first of these frames has no refused line, since the loop
  // looks for that before the outcome.
  EXPECT_EQ(told, (std::vector<std::string>{"outcome 3", "refused 2b"}));
}

TEST(RunPageSession, KeepsTheTranscriptThatAStreamWindowWritesInThePagesRecord) {
  ScriptedPage page(typed({U"3", U"4", U"5", U"x"}));
  EXPECT_EQ(runPageSession(page), 0);
  // The stream gets the same lines as the page, each ended by a line feed where the page has
  // Enter.
  std::istringstream in("3\n4\n5\nx\n");
  std::ostringstream out;
  {
    // The inner block ends the stream window before the text is read, so whatever it still writes
    // or flushes on destruction is in the comparison.
    StreamWindow stream(in, out);
    EXPECT_EQ(runSession(stream), 0);
  }
  EXPECT_EQ(page.recorded, out.str());
}

TEST(WebWindow, TypesAPasteLineByLineIntoTheFollowingPrompts) {
  // Pasted while the first prompt waits: its lines fill the prompts in order.
  ScriptedPage page({{text(U"3\r\n4\n\t5")}, {key(U"Enter")}});
  const std::unique_ptr<InteractiveWindow> window = openWebWindow(page);
  EXPECT_EQ(window->readLine(), "3");
  EXPECT_EQ(window->readLine(), "4");
  EXPECT_EQ(window->readLine(), "5");
  // One frame before the paste, one while "5" waits for its Enter: the lines
  // in between cost none.
  EXPECT_EQ(page.frames.size(), 2u);
}

TEST(WebWindow, TakesEventsAlreadyWaitingWithoutAFrame) {
  ScriptedPage page({{text(U"1"), text(U"2"), key(U"Enter"), text(U"3"), key(U"Enter")}});
  const std::unique_ptr<InteractiveWindow> window = openWebWindow(page);
  EXPECT_EQ(window->readLine(), "12");
  EXPECT_EQ(window->readLine(), "3");
  // Both lines came from the one batch. The second readLine finds its events waiting, so it
  // neither waits nor shows a frame.
  EXPECT_EQ(page.frames.size(), 1u);
}

TEST(WebWindow, RecallsEarlierLinesWithUpAndDown) {
  // After 3 and 4, two steps up pass over the 4 and reach the 3, which Enter accepts. In the last
  // batch Up recalls a line and Down goes back to the empty one being typed; if the recalled text
  // stayed, the result would not be "7" alone.
  ScriptedPage page({{text(U"3"), key(U"Enter")},
                     {text(U"4"), key(U"Enter")},
                     {key(U"ArrowUp"), key(U"ArrowUp"), key(U"Enter")},
                     {key(U"ArrowUp"), key(U"ArrowDown"), text(U"7"), key(U"Enter")}});
  const std::unique_ptr<InteractiveWindow> window = openWebWindow(page);
  EXPECT_EQ(window->readLine(), "3");
  EXPECT_EQ(window->readLine(), "4");
  EXPECT_EQ(window->readLine(), "3");
  EXPECT_EQ(window->readLine(), "7");
}

TEST(WebWindow, ShowsTheAboutBoxUntilTheNextEventWhichDoesNothingElse) {
  // The whole paste of the second batch, its line end included, is spent on closing the box. If
  // any of it got through, the line would end early or hold a 9 or an 8, not "12". The "1" typed
  // before F1 survives the box.
  ScriptedPage page({{text(U"1"), key(U"F1")}, {text(U"9\n8")}, {text(U"2"), key(U"Enter")}});
  const std::unique_ptr<InteractiveWindow> window = openWebWindow(page);
  EXPECT_EQ(window->readLine(), "12");
  ASSERT_EQ(page.frames.size(), 3u);
  EXPECT_FALSE(page.frames[0]["aboutShown"].truth());
  EXPECT_TRUE(page.frames[1]["aboutShown"].truth());
  EXPECT_EQ(cursorRowOf(page.frames[1]), -1);  // no cursor over the box
  EXPECT_FALSE(page.frames[2]["aboutShown"].truth());
}

TEST(WebWindow, TogglesTheStatusLineWhichShowsWhatTheWindowDoes) {
  WindowSettings settings;
  settings.statusWhileRunning = "Solvance";
  settings.statusWhileAwaitingInput = " Enter argument values";
  ScriptedPage page({{key(U"F2")}, {key(U"F2")}, {key(U"Enter")}});
  const std::unique_ptr<InteractiveWindow> window = openWebWindow(page);
  window->configure(settings);
  // Outside readLine the window counts as running, so the first text applies. The text is in the
  // frame even though the status line is still hidden.
  EXPECT_EQ(frameOf(*window)["status"]["text"].text(), "Solvance");
  window->readLine();
  ASSERT_EQ(page.frames.size(), 3u);
  // The line starts hidden, the first F2 shows it and the second hides it again. Each key is in a
  // batch of its own so that each state gets a frame.
  EXPECT_FALSE(page.frames[0]["status"]["shown"].truth());
  EXPECT_TRUE(page.frames[1]["status"]["shown"].truth());
  EXPECT_EQ(page.frames[1]["status"]["text"].text(), " Enter argument values");
  EXPECT_FALSE(page.frames[2]["status"]["shown"].truth());
}

// A notice (a record given up beside the window) reaches the page in its
// status line, which it turns on, and in its live region.
TEST(WebWindow, ShowsANoticeInTheStatusLineAndAnnouncesIt) {
  ScriptedPage page({{key(U"Enter")}});
  const std::unique_ptr<InteractiveWindow> window = openWebWindow(page);
  window->configure(WindowSettings{});
  const std::string notice = "Stopped writing the transcript 'log': No space left on device.";
  // The notice comes before readLine, so it must be remembered until the first frame is shown.
  // That is the only frame here, because the single batch ends the line.
  window->notify(notice);
  window->readLine();
  ASSERT_FALSE(page.frames.empty());
  EXPECT_TRUE(page.frames.back()["status"]["shown"].truth());
  EXPECT_EQ(page.frames.back()["status"]["text"].text(), notice);
  EXPECT_EQ(page.frames.back()["notice"].text(), notice);
}

TEST(WebWindow, LeavesCtrlDToTheBrowser) {
  // On a page Ctrl-D is the browser's bookmark key: it neither deletes nor ends.
  ScriptedPage page({{key(U"Ctrl+d"), text(U"1"), key(U"Home"), key(U"Ctrl+d"), key(U"Enter")}});
  const std::unique_ptr<InteractiveWindow> window = openWebWindow(page);
  EXPECT_EQ(window->readLine(), "1");
}

TEST(WebWindow, FollowsACursorBelowTheRowsShown) {
  ScriptedPage page({{key(U"Enter")}});
  const std::unique_ptr<InteractiveWindow> window = openWebWindow(page);
  window->writeLine("message");
  // Row 40 lies below the rows the page has, so the frame cannot simply show the top of the grid.
  window->setTextPosition({40, 1});
  window->writeText("prompt ");
  window->readLine();
  ASSERT_EQ(page.frames.size(), 1u);
  const JsonValue::Array& rows = page.frames[0]["rows"].items();
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(pageRowCount));
  EXPECT_EQ(rows[0].text().substr(0, 7), "message");  // the message rows stay in view
  EXPECT_EQ(rows.back().text().substr(0, 7), "prompt ");
  // The view ends at the cursor's row, which places the prompt on the last row shown. Its 7
  // characters put the cursor at index 7.
  EXPECT_EQ(page.frames[0]["cursor"][0].integer(), pageRowCount - 1);
  EXPECT_EQ(page.frames[0]["cursor"][1].integer(), 7);
}

}  // namespace
}  // namespace solvance

namespace solvance {
namespace {

// Keeps the order of the frame, which the tests compare as well: the corners first, then the
// lengths of the sides.
std::vector<std::string> labelTexts(const JsonValue& drawing) {
  std::vector<std::string> texts;
  for (const JsonValue& label : drawing["labels"].items()) {
    texts.push_back(label["text"].text());
  }
  return texts;
}

TEST(WebBackend, DrawsTheTrianglesShownAndNothingAfterAMessage) {
  ScriptedPage page(typed({U"5", U"8", U"", U"30", U"1", U"1", U"5", U"3", U"4", U"5"}));
  const std::unique_ptr<InteractiveWindow> window = openWebWindow(page);
  EXPECT_EQ(runSession(*window), 0);

  // The first frame tells of no outcome yet; then one a finished pass.
  const std::vector<JsonValue> outcomes = page.outcomes();
  // One outcome from the opening frame and three from the passes: two triangles, a message, one
  // triangle.
  ASSERT_EQ(outcomes.size(), 4u);
  EXPECT_TRUE(outcomes[0]["drawing"].isNull());
  const JsonValue& pair = outcomes[1]["drawing"];
  ASSERT_FALSE(pair.isNull());
  // AB = 5, AC = 8 and the angle at C of 30 degrees leave two places for B: BC = 8 cos 30 ± 3,
  // that is 9.928 or 3.928 feet, shown as 9' 11.14" and 3' 11.14". Both triangles share A and C,
  // so AC is labelled once and AB twice.
  EXPECT_EQ(labelTexts(pair),
            (std::vector<std::string>{"C", "A", "B1", "B2", "9' 11.14\"", "8' 0.00\"", "5' 0.00\"",
                                      "5' 0.00\"", "3' 11.14\""}));
  EXPECT_TRUE(outcomes[2]["drawing"].isNull()) << "no triangle possible for 1, 1, 5";
  ASSERT_FALSE(outcomes[3]["drawing"].isNull());
  EXPECT_EQ(labelTexts(outcomes[3]["drawing"]),
            (std::vector<std::string>{"B", "C", "A", "5' 0.00\"", "3' 0.00\"", "4' 0.00\""}));
  // The pass's drawing comes in the frame that shows its report.
  EXPECT_TRUE(page.frames[4].has("outcome"));
  EXPECT_NE(screenOf(page.frames[4]).find("OR"), std::string::npos);
}

TEST(WebBackend, TellsTheValuesEachPassWasGivenToTheBit) {
  // The working the page loads with its details is told again from them.
  const std::vector<std::vector<std::string>> passes = {
      {"12,6", "", "20", "30,15"}, {"1", "1", "5"}, {"", "", "", "30", "60", ""}};
  std::vector<std::u32string> lines;
  std::vector<std::string> typedSoFar;
  std::vector<ElementValues> expected;
  for (const std::vector<std::string>& pass : passes) {
    for (const std::string& line : pass) {
      lines.emplace_back(line.begin(), line.end());
      typedSoFar.push_back(line);
    }
    // lastOutcomeOf runs a session from its beginning, which is why the lines of the earlier
    // passes are kept in front of this one's.
    expected.push_back(lastOutcomeOf(typedSoFar)->given);
  }
  ScriptedPage page(typed(lines));
  const std::unique_ptr<InteractiveWindow> window = openWebWindow(page);
  EXPECT_EQ(runSession(*window), 0);
  const std::vector<JsonValue> outcomes = page.outcomes();
  ASSERT_EQ(outcomes.size(), passes.size() + 1);
  for (std::size_t pass = 0; pass < passes.size(); ++pass) {
    SCOPED_TRACE(pass);
    // Skips the opening frame's empty outcome at index 0.
    const JsonValue& given = outcomes[pass + 1]["given"];
    ASSERT_EQ(given.items().size(), 6u);
    for (int position = sideAB; position <= angleBAC; ++position) {
      // The comparison is exact, so the frame must write enough digits for each double to be read
      // back as the same value. The positions count from 1 and the array from 0.
      EXPECT_EQ(given[static_cast<std::size_t>(position - 1)].number(), expected[pass][position]);
    }
  }
  // Guards the test against comparing nothing but zeros: the angle typed as "30,15" is there, and
  // the side left empty is given as 0.
  EXPECT_NE(expected[0][angleACB], 0.0);
  EXPECT_EQ(expected[0][sideAC], 0.0);
}

TEST(WebBackend, LaysTheDrawingOutLevelWithTheReportInsideThePicture) {
  ScriptedPage page(typed({U"100", U"100", U"0.5"}));
  const std::unique_ptr<InteractiveWindow> window = openWebWindow(page);
  EXPECT_EQ(runSession(*window), 0);
  const std::vector<JsonValue> outcomes = page.outcomes();
  ASSERT_EQ(outcomes.size(), 2u);
  const JsonValue& drawing = outcomes[1]["drawing"];
  ASSERT_FALSE(drawing.isNull());
  // 40 cells of the screen font across, the 26 rows shown down; the report's
  // first row is row 4.
  const PanelSpace space = webDrawingSpace(4);
  EXPECT_EQ(drawing["width"].number(), 40 * WebDrawingUnits::font.advance);
  EXPECT_EQ(drawing["height"].number(), 26 * WebDrawingUnits::rowHeight);
  EXPECT_EQ(space.top, 3 * WebDrawingUnits::rowHeight);
  // Every number as the layout made it, to the last bit.
  const std::optional<PanelDrawing> laidOut =
      layoutPanelDrawing(window->picture().triangles(), space, WebDrawingUnits::font);
  // Stops here if there is no layout, since the optional is dereferenced next.
  ASSERT_TRUE(laidOut);
  const PanelBox box = laidOut->bounds();
  EXPECT_EQ(drawing["bounds"][0].number(), box.left);
  EXPECT_EQ(drawing["bounds"][1].number(), box.top);
  EXPECT_EQ(drawing["bounds"][2].number(), box.width);
  EXPECT_EQ(drawing["bounds"][3].number(), box.height);
  EXPECT_EQ(drawing["lineWidth"].number(), laidOut->lineWidth);
  ASSERT_EQ(drawing["lines"].items().size(), laidOut->lines.size());
  for (std::size_t i = 0; i < laidOut->lines.size(); ++i) {
    SCOPED_TRACE(i);
    const JsonValue& line = drawing["lines"][i];
    const TriangleLine& expected = laidOut->lines[i];
    EXPECT_EQ(line["x1"].number(), expected.from.x);
    EXPECT_EQ(line["y1"].number(), expected.from.y);
    EXPECT_EQ(line["x2"].number(), expected.to.x);
    EXPECT_EQ(line["y2"].number(), expected.to.y);
    EXPECT_EQ(line["dashed"].truth(), expected.style != LineStyle::solid);
  }
  ASSERT_EQ(drawing["labels"].items().size(), laidOut->labels.size());
  for (std::size_t i = 0; i < laidOut->labels.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(drawing["labels"][i]["x"].number(), laidOut->labels[i].box.left);
    EXPECT_EQ(drawing["labels"][i]["y"].number(), laidOut->labels[i].baseline);
  }
  // The long, thin triangle of 100, 100 and 0.5 must still fit: its box may not begin above the
  // report nor pass the edges of the space.
  EXPECT_GE(box.top, space.top);
  EXPECT_GE(box.left, 0.0);
  EXPECT_LE(box.right(), space.width);
  EXPECT_LE(box.bottom(), space.height);
}

}  // namespace
}  // namespace solvance

namespace solvance {
namespace {

TEST(PageFrame, GivesTheDetailsAsValuesInTheFieldsOfTheirLines) {
  ScriptedPage page(typed({U"3", U"4", U"5", U"5", U"8", U"", U"30"}));
  const std::unique_ptr<InteractiveWindow> window = openWebWindow(page);
  EXPECT_EQ(runSession(*window), 0);
  const std::vector<JsonValue> outcomes = page.outcomes();
  ASSERT_EQ(outcomes.size(), 3u);
  EXPECT_TRUE(outcomes[0]["triangles"].items().empty()) << "nothing solved yet";

  const JsonValue& right = outcomes[1]["triangles"][0];
  EXPECT_EQ(right["found"].text(), "from three sides");
  EXPECT_EQ(right["angleKind"].text(), "right");
  EXPECT_EQ(right["sideKind"].text(), "scalene");
  struct Row {
    std::size_t index;
    const char* label;
    const char* feet;
    const char* inches;
    const char* decimalFeet;
  };
  // For 3, 4, 5 with the right angle at A: the perimeter is 12, the height onto AB is AC = 4, the
  // inradius (3 + 4 - 5) / 2 = 1 and the circumradius 5 / 2 = 2.5 feet, that is 2' 6.00".
  const Row rows[] = {
      {0, "Perimeter", "12", "0.00", "12.0000"},
      {1, "Height onto AB", "4", "0.00", "4.0000"},
      {10, "Inradius", "1", "0.00", "1.0000"},
      {11, "Circumradius", "2", "6.00", "2.5000"},
  };
  ASSERT_EQ(right["lengths"].items().size(), 12u);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    const JsonValue& length = right["lengths"][row.index];
    EXPECT_EQ(length["label"].text(), row.label);
    EXPECT_EQ(length["feet"].text(), row.feet);
    EXPECT_EQ(length["inches"].text(), row.inches);
    EXPECT_EQ(length["decimalFeet"].text(), row.decimalFeet);
  }

  // Each triangle of the pair, with the same values as the details' lines.
  const JsonValue::Array& pair = outcomes[2]["triangles"].items();
  const ShownOutcome& shown = window->picture().outcome;
  ASSERT_EQ(pair.size(), 2u);
  for (std::size_t t = 0; t < pair.size(); ++t) {
    SCOPED_TRACE(t);
    // The first line of the details starts with a blank, which substr(1) removes.
    EXPECT_EQ("Found " + pair[t]["found"].text(),
              detailsLines(shown.details[t], shown.foundFrom[t])[0].substr(1));
    for (std::size_t k = 0; k < 12; ++k) {
      const JsonValue& length = pair[t]["lengths"][k];
      const std::string line = detailsLines(shown.details[t], shown.foundFrom[t])[2 + k];
      EXPECT_EQ(line.substr(1, length["label"].text().size()), length["label"].text());
      // The blank in front and the mark behind make the whole number match: 1 foot is not found
      // inside 11'.
      EXPECT_NE(line.find(" " + length["feet"].text() + "', "), std::string::npos) << line;
      EXPECT_NE(line.find(" " + length["inches"].text() + "\" "), std::string::npos) << line;
      EXPECT_EQ(line.substr(line.size() - length["decimalFeet"].text().size()),
                length["decimalFeet"].text());
    }
  }
}

TEST(PageFrame, TellsTheSettingsAndTheOutcomeOnceInTheFirstFrameThatHasThem) {
  ScriptedPage page({{text(U"3"), key(U"Enter")},
                     {text(U"4"), key(U"Enter"), text(U"5"), key(U"Enter")},
                     {key(U"F4")},
                     {text(U"7")}});
  const std::unique_ptr<InteractiveWindow> window = openWebWindow(page);
  EXPECT_EQ(runSession(*window), 0);
  // Four batches give five frames: one before each batch, and one before the wait that ends the
  // session.
  ASSERT_EQ(page.frames.size(), 5u);
  struct Told {
    bool window;
    bool outcome;
    bool detailsShown;
  };
  // Settings and outcome are news and come once, while "detailsShown" is a state that every frame
  // repeats, which is why it stays true in the last row.
  const Told told[] = {
      {true, true, false},    // the first prompt: the settings, and no outcome yet
      {false, false, false},  // AC
      {false, true, false},   // the report of 3, 4, 5
      {false, false, true},   // F4
      {false, false, true},   // 7 typed at AB
  };
  for (std::size_t i = 0; i < page.frames.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(page.frames[i].has("window"), told[i].window);
    EXPECT_EQ(page.frames[i].has("outcome"), told[i].outcome);
    EXPECT_FALSE(page.frames[i].has("refused"));
    EXPECT_EQ(page.frames[i]["detailsShown"].truth(), told[i].detailsShown);
  }
  const JsonValue& settings = page.frames[0]["window"];
  EXPECT_EQ(settings["caption"].text(),
            " Enter argument values (hit Enter if unknown, enter X to exit)");
  EXPECT_EQ(settings["background"].items().size(), 3u);
  EXPECT_EQ(settings["about"].text(), "SOLVANCE V1.4");
  EXPECT_FALSE(settings["keyHelp"].items().empty());
  EXPECT_EQ(page.frames[2]["outcome"]["triangles"].items().size(), 1u);
}

TEST(PageFrame, WritesNoLessThanSignSoThatItCanStandInAScriptElement) {
  ScriptedPage page({{text(U"</script><b>\"\\"), key(U"Enter")}, {text(U"<")}});
  const std::unique_ptr<InteractiveWindow> window = openWebWindow(page);
  EXPECT_EQ(runSession(*window), 0);
  ASSERT_EQ(page.frames.size(), 3u);
  // Searches the raw texts, because parsing turns an escaped sign back into '<'. In HTML a literal
  // "</script>" would end the script element early, whatever JSON string it stands in.
  for (const std::string& frame : page.texts) {
    EXPECT_EQ(frame.find('<'), std::string::npos) << frame;
  }
  // Read back, it is what was typed.
  EXPECT_EQ(page.frames[2]["field"]["typed"].text(), "<");
  EXPECT_NE(screenOf(page.frames[2]).find("(feet, inches) = <"), std::string::npos);
}

TEST(OpeningScreen, IsTheFirstFrameOfASession) {
  // With no batches the first wait ends the session, so exactly one frame is shown.
  ScriptedPage page({});
  EXPECT_EQ(runPageSession(page), 0);
  ASSERT_EQ(page.texts.size(), 1u);
  // The opening screen must equal that frame byte for byte, apart from the line end added to it.
  EXPECT_EQ(openingScreenJson(), page.texts[0] + "\n");
  EXPECT_EQ(page.frames[0]["field"]["prompt"].text(), "Side AB (feet, inches) =");
}

}  // namespace
}  // namespace solvance
