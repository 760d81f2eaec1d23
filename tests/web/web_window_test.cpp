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
#include "app/stream/stream_window.h"
#include "app/web/page_program.h"
#include "app/web/web_drawing.h"
#include "app/window/program_end.h"
#include "app/window/text_grid.h"
#include "app/window/windows1252.h"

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
  explicit ScriptedPage(std::vector<std::vector<PageEvent>> batches)
      : batches_(batches.begin(), batches.end()) {}

  void configure(const WindowSettings& settings, const std::vector<std::string>& help) override {
    settings_ = settings;
    keyHelp = help;
  }
  void show(const PageScreen& frame) override { screens.push_back(frame); }
  void showDrawing(const std::optional<PanelDrawing>& drawing, const PanelSpace& space) override {
    drawings.push_back(drawing);
    spaces.push_back(space);
    drawnAfterFrame.push_back(screens.size());
  }
  void announce(const std::string& text) override { announced.push_back(text); }
  void record(std::string_view text) override { recorded.append(text); }
  std::optional<PageEvent> takeEvent() override {
    if (waiting_.empty()) {
      return std::nullopt;
    }
    PageEvent event = std::move(waiting_.front());
    waiting_.pop_front();
    return event;
  }
  void waitForEvent() override {
    if (batches_.empty()) {
      throw ProgramEnd{0};
    }
    waiting_.insert(waiting_.end(), batches_.front().begin(), batches_.front().end());
    batches_.pop_front();
  }

  std::vector<PageScreen> screens;                    ///< every frame shown, in order
  std::vector<std::optional<PanelDrawing>> drawings;  ///< every drawing shown, in order
  std::vector<std::string> keyHelp;                   ///< what the About box says of the keys
  std::vector<PanelSpace> spaces;                     ///< the space of each drawing
  std::vector<std::size_t> drawnAfterFrame;           ///< how many frames came before each drawing
  std::vector<std::string> announced;                 ///< every announcement, in order
  std::string recorded;                               ///< the session's record

 private:
  WindowSettings settings_;
  std::deque<std::vector<PageEvent>> batches_;
  std::deque<PageEvent> waiting_;
};

/// A frame's rows as TextGrid::screen gives them: trailing blanks removed,
/// each followed by a line end.
std::string screenOf(const PageScreen& frame) {
  std::string screen;
  for (const std::string& row : frame.rows) {
    screen.append(row.substr(0, row.find_last_not_of(' ') + 1)).push_back('\n');
  }
  return screen;
}

/// How many characters a UTF-8 text holds.
std::size_t characterCount(std::string_view utf8) {
  std::size_t count = 0;
  for (const char byte : utf8) {
    count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
  }
  return count;
}

/// Each line's characters as key events, one batch per line, Enter ending it.
std::vector<std::vector<PageEvent>> typed(const std::vector<std::u32string>& lines) {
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
  TextGrid grid(lines);
  EXPECT_EQ(runSession(grid), 0);
  PageScreen rows;
  for (int row = 1; row <= pageRowCount; ++row) {
    rows.rows.push_back(cellsToUtf8(grid.row(row)));
  }
  return screenOf(rows);
}

TEST(WebWindow, ShowsTheScreenOfTheInMemoryWindow) {
  ScriptedPage page(typed({U"5", U"8", U"", U"30", U"3", U"4", U"5", U"abc"}));
  const std::unique_ptr<InteractiveWindow> window = openWebWindow(page);
  EXPECT_EQ(runSession(*window), 0);

  ASSERT_FALSE(page.screens.empty());
  const PageScreen& last = page.screens.back();
  EXPECT_EQ(screenOf(last), gridScreenAfter({"5", "8", "", "30", "3", "4", "5", "abc"}));
  ASSERT_EQ(last.rows.size(), static_cast<std::size_t>(pageRowCount));
  for (const std::string& row : last.rows) {
    EXPECT_EQ(characterCount(row), 80u);
  }
  // The rejected line's prompt waits on row 21, the cursor right after it.
  EXPECT_EQ(last.cursorRow, 20);
  EXPECT_EQ(last.cursorColumn, 27);
  EXPECT_EQ(last.rows[20].substr(0, 27), "  Side AB (feet, inches) = ");
  // The degree mark reaches the page as UTF-8.
  EXPECT_NE(screenOf(last).find("\u00ba"), std::string::npos);
}

struct LineCase {
  const char* name;
  std::vector<PageEvent> events;
  std::string line;
};

TEST(WebWindow, EditsTheLineWithTheNamedKeys) {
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
    events.push_back(key(U"Enter"));
    ScriptedPage page({events});
    const std::unique_ptr<InteractiveWindow> window = openWebWindow(page);
    window->setTextPosition({1, 28});
    EXPECT_EQ(window->readLine(), c.line);
    // Echoed and ended as the in-memory window does.
    EXPECT_EQ(window->getTextPosition(), (TextPosition{2, 1}));
    EXPECT_EQ(screenOf(pageScreenOf(window->picture())).substr(0, 27 + c.line.size() + 1),
              std::string(27, ' ') + c.line + "\n");
  }
}

TEST(WebWindow, ShowsTheLineBeingTypedWithTheCursorInIt) {
  ScriptedPage page({{text(U"12"), key(U"ArrowLeft")}, {key(U"Enter")}});
  const std::unique_ptr<InteractiveWindow> window = openWebWindow(page);
  window->setTextPosition({21, 28});
  window->readLine();
  ASSERT_EQ(page.screens.size(), 2u);
  const PageScreen& typing = page.screens[1];
  EXPECT_EQ(typing.rows[20].substr(27, 3), "12 ");
  EXPECT_EQ(typing.cursorRow, 20);
  EXPECT_EQ(typing.cursorColumn, 28);
  // The grid itself holds the line only once it is entered.
  EXPECT_EQ(pageScreenOf(window->picture()).cursorRow, -1);
}

TEST(WebWindow, TellsThePageThePromptAndWhatIsTypedBehindIt) {
  ScriptedPage page({{text(U"1\u00ba2"), key(U"ArrowLeft")}, {key(U"Enter")}});
  const std::unique_ptr<InteractiveWindow> window = openWebWindow(page);
  window->setTextPosition({3, 1});
  window->writeText("   Angle ACB (degrees, minutes) = ");
  window->readLine();
  ASSERT_EQ(page.screens.size(), 2u);
  EXPECT_EQ(page.screens[0].prompt, "Angle ACB (degrees, minutes) =");
  EXPECT_EQ(page.screens[0].typed, "");
  EXPECT_EQ(page.screens[1].prompt, "Angle ACB (degrees, minutes) =");
  EXPECT_EQ(page.screens[1].typed, "1\u00ba2");
  EXPECT_EQ(page.screens[1].typedCursor, 2);
  // Nothing is typed while the dialogue works.
  EXPECT_EQ(pageScreenOf(window->picture()).prompt, "");
}

TEST(WebWindow, EndsTheProgramWhenTheEndButtonIsPressed) {
  ScriptedPage page({{text(U"12"), PageEvent{PageEvent::Kind::close, U"End"}}});
  const std::unique_ptr<InteractiveWindow> window = openWebWindow(page);
  try {
    window->readLine();
    FAIL() << "the program did not end";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.status, 0);
  }
}

TEST(WebBackend, AnnouncesEachOutcomeAndEachReminderOnce) {
  ScriptedPage page(typed({U"3", U"4", U"5", U"abc", U"1", U"1", U"5"}));
  const std::unique_ptr<InteractiveWindow> window = openWebWindow(page);
  EXPECT_EQ(runSession(*window), 0);
  // Each outcome and refusal once, in words.
  ASSERT_EQ(page.announced.size(), 3u);
  EXPECT_TRUE(page.announced[0].starts_with("Side AB: 3 feet 0.00 inches, 3.0000 feet. Side AC:"))
      << page.announced[0];
  EXPECT_TRUE(
      page.announced[0].ends_with("Area: 6 square feet 0.00 square inches, 6.0000 square feet."));
  EXPECT_TRUE(page.announced[1].starts_with("abc was not accepted for Side AB (feet, inches)."))
      << page.announced[1];
  EXPECT_EQ(page.announced[2], "No triangle possible for these values!");
}

TEST(RunPageSession, KeepsTheTranscriptThatAStreamWindowWritesInThePagesRecord) {
  ScriptedPage page(typed({U"3", U"4", U"5", U"x"}));
  EXPECT_EQ(runPageSession(page), 0);
  std::istringstream in("3\n4\n5\nx\n");
  std::ostringstream out;
  {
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
  EXPECT_EQ(page.screens.size(), 2u);
}

TEST(WebWindow, TakesEventsAlreadyWaitingWithoutAFrame) {
  ScriptedPage page({{text(U"1"), text(U"2"), key(U"Enter"), text(U"3"), key(U"Enter")}});
  const std::unique_ptr<InteractiveWindow> window = openWebWindow(page);
  EXPECT_EQ(window->readLine(), "12");
  EXPECT_EQ(window->readLine(), "3");
  EXPECT_EQ(page.screens.size(), 1u);
}

TEST(WebWindow, RecallsEarlierLinesWithUpAndDown) {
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
  ScriptedPage page({{text(U"1"), key(U"F1")}, {text(U"9\n8")}, {text(U"2"), key(U"Enter")}});
  const std::unique_ptr<InteractiveWindow> window = openWebWindow(page);
  EXPECT_EQ(window->readLine(), "12");
  ASSERT_EQ(page.screens.size(), 3u);
  EXPECT_FALSE(page.screens[0].aboutShown);
  EXPECT_TRUE(page.screens[1].aboutShown);
  EXPECT_EQ(page.screens[1].cursorRow, -1);  // no cursor over the box
  EXPECT_FALSE(page.screens[2].aboutShown);
}

TEST(WebWindow, TogglesTheStatusLineWhichShowsWhatTheWindowDoes) {
  WindowSettings settings;
  settings.statusWhileRunning = "Solvance";
  settings.statusWhileAwaitingInput = " Enter argument values";
  ScriptedPage page({{key(U"F2")}, {key(U"F2")}, {key(U"Enter")}});
  const std::unique_ptr<InteractiveWindow> window = openWebWindow(page);
  window->configure(settings);
  EXPECT_EQ(pageScreenOf(window->picture()).statusLine, "Solvance");
  window->readLine();
  ASSERT_EQ(page.screens.size(), 3u);
  EXPECT_FALSE(page.screens[0].statusLineShown);
  EXPECT_TRUE(page.screens[1].statusLineShown);
  EXPECT_EQ(page.screens[1].statusLine, " Enter argument values");
  EXPECT_FALSE(page.screens[2].statusLineShown);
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
  window->setTextPosition({40, 1});
  window->writeText("prompt ");
  window->readLine();
  ASSERT_EQ(page.screens.size(), 1u);
  const PageScreen& frame = page.screens[0];
  ASSERT_EQ(frame.rows.size(), static_cast<std::size_t>(pageRowCount));
  EXPECT_EQ(frame.rows[0].substr(0, 7), "message");  // the message rows stay in view
  EXPECT_EQ(frame.rows.back().substr(0, 7), "prompt ");
  EXPECT_EQ(frame.cursorRow, pageRowCount - 1);
  EXPECT_EQ(frame.cursorColumn, 7);
}

}  // namespace
}  // namespace solvance

namespace solvance {
namespace {

std::vector<std::string> labelTexts(const PanelDrawing& drawing) {
  std::vector<std::string> texts;
  for (const PanelLabel& label : drawing.labels) {
    texts.push_back(label.text);
  }
  return texts;
}

TEST(WebBackend, DrawsTheTrianglesShownAndNothingAfterAMessage) {
  ScriptedPage page(typed({U"5", U"8", U"", U"30", U"1", U"1", U"5", U"3", U"4", U"5"}));
  const std::unique_ptr<InteractiveWindow> window = openWebWindow(page);
  EXPECT_EQ(runSession(*window), 0);

  ASSERT_EQ(page.drawings.size(), 3u) << "one drawing per finished pass";
  ASSERT_TRUE(page.drawings[0]);
  EXPECT_EQ(page.drawings[0]->vertices.size(), 2u) << "the pair of the ambiguous case";
  EXPECT_EQ(labelTexts(*page.drawings[0]),
            (std::vector<std::string>{"C", "A", "B1", "B2", "9.9282 ft", "8.0000 ft", "5.0000 ft",
                                      "5.0000 ft", "3.9282 ft"}));
  EXPECT_FALSE(page.drawings[1]) << "no triangle possible for 1, 1, 5";
  ASSERT_TRUE(page.drawings[2]);
  EXPECT_EQ(labelTexts(*page.drawings[2]),
            (std::vector<std::string>{"B", "C", "A", "5.0000 ft", "3.0000 ft", "4.0000 ft"}));
  // Each drawing reaches the page before the frame that shows its pass's
  // outcome, so that the browser paints the two together.
  EXPECT_EQ(page.drawnAfterFrame[0], 4u);
}

TEST(WebBackend, LaysTheDrawingOutLevelWithTheReportInsideThePicture) {
  ScriptedPage page(typed({U"100", U"100", U"0.5"}));
  const std::unique_ptr<InteractiveWindow> window = openWebWindow(page);
  EXPECT_EQ(runSession(*window), 0);
  ASSERT_EQ(page.drawings.size(), 1u);
  ASSERT_TRUE(page.drawings[0]);
  const PanelSpace& space = page.spaces[0];
  // 40 cells of the screen font across, the 26 rows shown down; the report's
  // first row is row 4.
  EXPECT_DOUBLE_EQ(space.width, 40 * WebDrawingUnits::font.advance);
  EXPECT_DOUBLE_EQ(space.height, 26 * WebDrawingUnits::rowHeight);
  EXPECT_DOUBLE_EQ(space.top, 3 * WebDrawingUnits::rowHeight);
  const PanelBox box = page.drawings[0]->bounds();
  EXPECT_GE(box.top, space.top);
  EXPECT_GE(box.left, 0.0);
  EXPECT_LE(box.right(), space.width);
  EXPECT_LE(box.bottom(), space.height);
}

}  // namespace
}  // namespace solvance

namespace solvance {
namespace {

TEST(FlattenDrawing, LaysTheDrawingOutAsThePageScriptReadsIt) {
  PanelDrawing drawing;
  drawing.lines.push_back({{1.0, 2.5}, {3.125, 4.0}, LineStyle::solid});
  drawing.lines.push_back({{5.0, 6.0}, {7.0, 8.0}, LineStyle::dotted});
  PanelLabel label;
  label.text = "B1";
  label.box = {1.0, 20.0, 10.0, 10.0};
  label.baseline = 28.0;
  drawing.labels.push_back(label);
  label.text = "9.9282 ft";
  label.box = {30.0, 40.0, 45.0, 10.0};
  label.baseline = 48.0;
  drawing.labels.push_back(label);
  drawing.lineWidth = 1.5;
  const FlatDrawing flat = flattenDrawing(drawing, {100.0, 200.0, 60.0});
  EXPECT_EQ(flat.numbers,
            (std::vector<double>{100, 200, 60,    1.5,         // the space and the line width
                                 1,   20,  74,    30,          // the bounds, of the labels alone
                                 2,                            // two lines
                                 1,   2.5, 3.125, 4,   0,      // solid
                                 5,   6,   7,     8,   1,      // dashed
                                 2,   1,   28,    30,  48}));  // two labels
  EXPECT_EQ(flat.labels, "B1\n9.9282 ft\n");
}

}  // namespace
}  // namespace solvance
