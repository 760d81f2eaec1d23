#include "app/core/interactive_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/core/spoken_text.h"
#include "app/window/pass_record.h"
#include "app/window/program_end.h"
#include "tests/support/solver_values.h"

namespace solvance {
namespace {

KeyPress typed(char cell) { return {EditAction::insert, cell}; }
WindowInput keys(std::string text, bool unfinished = false) {
  WindowInput input{true, {}, WindowAction::none, unfinished};
  for (const char c : text) {
    input.presses.push_back(c == '\n' ? keyForName(NamedKey::enter) : typed(c));
  }
  return input;
}
WindowInput named(NamedKey key) { return {true, {keyForName(key)}, WindowAction::none, false}; }
WindowInput action(WindowAction what, bool arrived = true) { return {arrived, {}, what, false}; }

/// A platform that a test scripts: each wait brings the next input; once the
/// script runs out, the window is closed.
class ScriptedBackend final : public WindowBackend {
 public:
  explicit ScriptedBackend(std::vector<WindowInput> script)
      : script_(script.begin(), script.end()) {}

  void configure(const WindowSettings&) override {}
  SurfaceSize surface() const override { return surface_; }
  void show(WindowPicture picture) override {
    if (zoomShown) {
      surface_.zoom = zoomShown(picture);
    }
    shown = std::move(picture);
  }
  WindowInput waitForInput() override {
    if (onWait) {
      onWait();
    }
    pictures.push_back(shown);
    if (script_.empty()) {
      return action(WindowAction::close);
    }
    WindowInput input = std::move(script_.front());
    script_.pop_front();
    if (input.action == WindowAction::resized) {
      surface_ = nextSurface;
    }
    return input;
  }
  void end(const WindowPicture&, bool closeAtOnce) override {
    ended = true;
    closedAtOnce = closeAtOnce;
  }

  std::function<void()> onWait;  ///< what happens while the window waits
  /// The zoom a desktop window shows for a picture, which its screen limits;
  /// without it, the surface does not zoom.
  std::function<int(const WindowPicture&)> zoomShown;
  WindowPicture shown;
  std::vector<WindowPicture> pictures;  ///< the picture at each wait
  SurfaceSize nextSurface;              ///< the surface a resize brings
  bool ended = false;
  bool closedAtOnce = false;

 private:
  std::deque<WindowInput> script_;
  SurfaceSize surface_{10, 80, true};
};

struct Window {
  explicit Window(std::vector<WindowInput> script,
                  Speaker speaker = {&spokenOutcome, &spokenRefusal})
      : backend(new ScriptedBackend(std::move(script))),
        window(std::unique_ptr<WindowBackend>(backend), {"keys"}, nullptr, speaker) {}
  ScriptedBackend* backend;
  InteractiveWindow window;
};

// Tells `window` that a pass ended with `count` triangles (3-4-5, the same
// twice for two, whose details take 14 and 29 lines), or with a message.
void endPass(InteractiveWindow& window, int count) {
  const std::vector<ElementValues> triangles(static_cast<std::size_t>(count),
                                             solvedFromSides(3, 4, 5));
  PassRecord pass;
  pass.given = solvedFromSides(3, 4, 5);
  pass.outcome = count == 0 ? PassOutcome::noTriangle : PassOutcome::triangle;
  pass.message = count == 0 ? "  No triangle possible for these values!" : "";
  pass.triangles = triangles;
  pass.report = {4, 1, 20, 80};
  window.passEnded(pass);
}

// Ends the program with status 0 and tells the backend first.
void expectEnd(Window& w) {
  try {
    w.window.readLine();
    FAIL() << "the program did not end";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.status, 0);
  }
  EXPECT_TRUE(w.backend->ended);
}

TEST(InteractiveWindow, TakesKeysHandedOverAtOnceAndShowsThem) {
  Window w({});
  // A toolkit hands keys over while the dialogue works: they wait for the line.
  w.window.takeInput(keys("4\n5"));
  EXPECT_EQ(w.window.keysTypedAhead(), 3u);
  EXPECT_EQ(w.window.readLine(), "4");
  // While a line is read, they go in at once, and the picture shows them. A
  // close handed over never throws there; the wait's return ends the program.
  w.backend->onWait = [&] {
    w.backend->onWait = nullptr;
    w.window.takeInput(keys("6"));
    ASSERT_TRUE(w.backend->shown.field);
    EXPECT_EQ(w.backend->shown.field->text, "56");
    w.window.takeInput(action(WindowAction::close));
  };
  expectEnd(w);
}

TEST(InteractiveWindow, MovesTheViewAPageAtATimeUntilAKeyBringsItBack) {
  Window w({action(WindowAction::pageUp), action(WindowAction::pageUp),
            action(WindowAction::pageDown), keys("1"), action(WindowAction::pageUp),
            action(WindowAction::resized, false), keys("\n")});
  w.backend->nextSurface = {60, 80, true};
  w.window.setTextPosition({26, 1});
  EXPECT_EQ(w.window.readLine(), "1");
  std::vector<int> offsets;
  for (const WindowPicture& picture : w.backend->pictures) {
    offsets.push_back(picture.viewOffset);
  }
  // Ten rows, two of them pinned: a page is eight rows, and the view stops at
  // the grid's top; a surface tall enough for the line's row needs no offset.
  EXPECT_EQ(offsets, (std::vector<int>{0, 8, 16, 8, 0, 8, 0}));
}

TEST(InteractiveWindow, TypesNothingOnASurfaceTooNarrowButCtrlDEnds) {
  Window w({action(WindowAction::resized, false),
            keys("12"),
            keys("\n"),
            named(NamedKey::left),
            {true, {keyForCharacter(U'\x04')}, WindowAction::none, false}});
  w.backend->nextSurface = {30, 79, true};
  expectEnd(w);
  EXPECT_EQ(w.backend->pictures.back().field->text, "");
}

TEST(InteractiveWindow, ClosesTheAboutBoxWithTheNextInputTakenWhole) {
  Window w({keys("1"), named(NamedKey::f1), keys("9", true), keys("8"), keys("2\n")});
  EXPECT_EQ(w.window.readLine(), "12");
  const std::vector<WindowPicture>& pictures = w.backend->pictures;
  // "9" closes the box and "8", the rest of its key, goes with it.
  ASSERT_EQ(pictures.size(), 5u);
  EXPECT_TRUE(pictures[2].aboutShown);
  EXPECT_EQ(std::vector<std::string>(pictures[2].keyHelp.begin(), pictures[2].keyHelp.end()),
            (std::vector<std::string>{"keys"}));
  EXPECT_FALSE(pictures[3].aboutShown);
  EXPECT_EQ(pictures[4].field->text, "1");
}

TEST(InteractiveWindow, KeepsKeysTypedBeforeTheAboutBoxForTheLine) {
  Window w({{true, {typed('1'), keyForName(NamedKey::f1), typed('2')}, WindowAction::none, false},
            keys("x"),
            keys("\n")});
  EXPECT_EQ(w.window.readLine(), "12");
}

TEST(InteractiveWindow, ShowsAndHidesTheDetailsWithF4OfTheTrianglesOfTheLastPass) {
  Window w({named(NamedKey::f4), keys("1"), named(NamedKey::f4), keys("\n")});
  endPass(w.window, 1);
  EXPECT_EQ(w.window.readLine(), "1");
  std::vector<bool> shown;
  for (const WindowPicture& picture : w.backend->pictures) {
    shown.push_back(picture.detailsShown);
    ASSERT_EQ(picture.triangles().size(), 1u);
    EXPECT_EQ(picture.triangles()[0].values, solvedFromSides(3, 4, 5).values);
    ASSERT_EQ(picture.details().size(), 14u);
    EXPECT_EQ(picture.details()[0], " Found from three sides");
  }
  // Off at start; a key typed leaves them as they are.
  EXPECT_EQ(shown, (std::vector<bool>{false, true, true, false}));
  // After a message there are no triangles, and so no details.
  endPass(w.window, 0);
  EXPECT_TRUE(w.window.picture().triangles().empty());
  EXPECT_TRUE(w.window.picture().details().empty());
}

TEST(InteractiveWindow, ShowsTheDetailsAsABoxThatTheNextInputClosesWhereThereIsNoRoom) {
  Window w({action(WindowAction::resized, false), named(NamedKey::f4), keys("9", true), keys("8"),
            keys("2\n")});
  w.backend->nextSurface = {30, 80, true, true};
  EXPECT_EQ(w.window.readLine(), "2");
  const std::vector<WindowPicture>& pictures = w.backend->pictures;
  ASSERT_EQ(pictures.size(), 5u);
  EXPECT_TRUE(pictures[2].detailsShown);
  EXPECT_FALSE(pictures[3].detailsShown);
  EXPECT_EQ(pictures[4].field->text, "");
}

TEST(InteractiveWindow, MovesThroughDetailsTallerThanTheirBoxAndClosesOnAnyOtherKey) {
  // 29 lines in a box on 30 rows, which shows 24 of them.
  Window w({action(WindowAction::resized, false), named(NamedKey::f4),
            action(WindowAction::pageDown), named(NamedKey::up), action(WindowAction::pageUp),
            named(NamedKey::end), named(NamedKey::down), named(NamedKey::home), keys("x"),
            keys("2\n")});
  w.backend->nextSurface = {30, 80, true, true};
  endPass(w.window, 2);
  EXPECT_EQ(w.window.readLine(), "2");
  std::vector<int> tops;
  std::vector<bool> inBox;
  for (const WindowPicture& picture : w.backend->pictures) {
    tops.push_back(picture.detailsBoxTop);
    inBox.push_back(picture.detailsShown && picture.detailsInBox);
  }
  // Each move stops at either end; the x closes the box and is not typed.
  EXPECT_EQ(tops, (std::vector<int>{0, 0, 0, 5, 4, 0, 5, 5, 0, 0}));
  EXPECT_EQ(inBox,
            (std::vector<bool>{false, false, true, true, true, true, true, true, true, false}));
}

TEST(InteractiveWindow, OpensTheDetailsInABoxWhenTheyAreTallerThanTheTerminalBesideTheGrid) {
  // Two triangles' 29 lines, none of them wider than 58 columns.
  struct Case {
    int rows;
    bool inBox;
  };
  for (const Case c : {Case{29, false}, Case{28, true}}) {
    SCOPED_TRACE(c.rows);
    Window w({action(WindowAction::resized, false), named(NamedKey::f4), keys("7"), keys("\n")});
    w.backend->nextSurface = {c.rows, 140, true, false, 58};
    endPass(w.window, 2);
    // The key that closes the box is not typed.
    EXPECT_EQ(w.window.readLine(), c.inBox ? "" : "7");
    const WindowPicture& afterF4 = w.backend->pictures[2];
    EXPECT_TRUE(afterF4.detailsShown);
    EXPECT_EQ(afterF4.detailsInBox, c.inBox);
    // Beside the grid they stay until F4 again; the box goes with the next key.
    EXPECT_EQ(w.window.picture().detailsShown, !c.inBox);
  }
}

TEST(InteractiveWindow, RingsTheBellAndAnnouncesARefusedLineOnceWithTheNextPicture) {
  Window w({keys("\n"), keys("\n"), keys("\n")});
  w.window.readLine();
  w.window.setTextPosition({1, 1});
  w.window.writeLine("format");
  w.window.writeText("again");
  w.window.lineRead("  Side AB (feet, inches) = ", "1,2,3", LineVerdict::refused);
  w.window.readLine();
  w.window.readLine();
  std::vector<bool> bells;
  std::vector<std::string> announced;
  for (const WindowPicture& picture : w.backend->pictures) {
    bells.push_back(picture.bell);
    announced.push_back(picture.announcement);
  }
  EXPECT_EQ(bells, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(announced, (std::vector<std::string>{
                           "", spokenRefusal("  Side AB (feet, inches) = ", "1,2,3"), ""}));
}

TEST(InteractiveWindow, TellsOfARefusedLineButSaysNothingWithoutASpeaker) {
  Window w({keys("\n"), keys("\n"), keys("\n")}, Speaker{});
  w.window.readLine();
  endPass(w.window, 1);
  w.window.lineRead("  Side AB (feet, inches) = ", "1,2,3", LineVerdict::refused);
  w.window.readLine();
  // An outcome after a refused line is what happened last.
  w.window.lineRead("  Side AB (feet, inches) = ", "4a", LineVerdict::refused);
  endPass(w.window, 1);
  w.window.readLine();
  ASSERT_EQ(w.backend->pictures.size(), 3u);
  const WindowPicture& next = w.backend->pictures[1];
  EXPECT_EQ(next.announcement, "");
  EXPECT_EQ(next.refused, (RefusedLine{"  Side AB (feet, inches) = ", "1,2,3"}));
  EXPECT_TRUE(next.bell);
  EXPECT_TRUE(w.backend->pictures[0].refused.empty());
  EXPECT_TRUE(w.backend->pictures[2].refused.empty());
  EXPECT_TRUE(w.backend->pictures[2].bell);
}

TEST(InteractiveWindow, AnnouncesTheReportOrTheMessageOfAPassOnceWithTheNextPicture) {
  Window w({keys("\n"), keys("\n"), keys("\n")});
  const std::string message = "  No triangle possible for these values!";
  w.window.writeLine(message);
  endPass(w.window, 0);
  w.window.readLine();
  w.window.setTextRegion({4, 1, 20, 80});
  w.window.writeLine(" Side AB");
  endPass(w.window, 1);
  w.window.readLine();
  w.window.readLine();
  ASSERT_EQ(w.backend->pictures.size(), 3u);
  EXPECT_EQ(w.backend->pictures[0].announcement, "No triangle possible for these values!");
  const std::string& report = w.backend->pictures[1].announcement;
  EXPECT_EQ(report.substr(0, 40), "Side AB: 3 feet 0.00 inches, 3.0000 feet") << report;
  EXPECT_TRUE(w.backend->pictures[2].announcement.empty());
}

TEST(InteractiveWindow, ShowsTheDrawingAndZoomsAsFarAsTheScreenHasRoom) {
  const auto command = [](EditAction action) {
    return WindowInput{true, {{action, 0}}, WindowAction::none, false};
  };
  const WindowInput in = command(EditAction::zoomIn);
  const WindowInput out = command(EditAction::zoomOut);
  const WindowInput reset = command(EditAction::resetZoom);
  const WindowInput drawing = command(EditAction::toggleDrawing);
  struct Case {
    const char* name;
    bool zoomable;
    std::vector<WindowInput> script;
    std::vector<int> zooms;
    std::vector<bool> drawn;
  };
  const Case cases[] = {
      {"a desktop window",
       true,
       {in, in, in, in, drawing, out, reset, drawing, out, out, out, reset, keys("\n")},
       // Three steps in fit the screen; beside the drawing one does.
       {0, 1, 2, 3, 3, 1, 0, 0, 0, -1, -2, -2, 0},
       {false, false, false, false, false, true, true, true, false, false, false, false, false}},
      {"a terminal, whose cells are its own",
       false,
       {in, out, out, reset, keys("\n")},
       {0, 0, 0, 0, 0},
       {false, false, false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Window w(c.script);
    if (c.zoomable) {
      w.backend->zoomShown = [](const WindowPicture& picture) {
        return std::clamp(picture.zoom, -2, picture.drawingShown ? 1 : 3);
      };
    }
    EXPECT_EQ(w.window.readLine(), "") << "nothing typed into the line";
    std::vector<int> zooms;
    std::vector<bool> drawn;
    for (const WindowPicture& picture : w.backend->pictures) {
      zooms.push_back(picture.zoom);
      drawn.push_back(picture.drawingShown);
    }
    EXPECT_EQ(zooms, c.zooms);
    EXPECT_EQ(drawn, c.drawn);
  }
}

TEST(InteractiveWindow, RoundsTheWorkingToTheFractionOfAnInchItsCommandsAskForFromThenOn) {
  const auto command = [](EditAction action) {
    return WindowInput{true, {{action, 0}}, WindowAction::none, false};
  };
  auto* backend = new ScriptedBackend({command(EditAction::inchSixtyFourths),
                                       command(EditAction::inchHalves), keys("\n"), keys("\n")});
  InteractiveWindow window(std::unique_ptr<WindowBackend>(backend), {"keys"}, &addWorking);
  // The height onto BC of 3-4-5 is 2' 4.8", 28 4/5 inches.
  const auto heightShown = [](const WindowPicture& picture) {
    for (const std::string& line : picture.details()) {
      if (line.find(" Height onto BC  = ") == 0 && line.find(" m  ") != std::string::npos) {
        return line.substr(line.find(" m  ") + 4);
      }
    }
    return std::string("none");
  };
  endPass(window, 1);
  EXPECT_EQ(window.readLine(), "");
  // The outcome shown is rounded again at once; the picture says to what.
  ASSERT_EQ(backend->pictures.size(), 3u);
  const std::vector<std::pair<int, std::string>> expected = {
      {16, "2' 4 13/16\" (-0.013\")"}, {64, "2' 4 51/64\" (+0.003\")"}, {2, "2' 5\" (-0.200\")"}};
  for (std::size_t k = 0; k < expected.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(backend->pictures[k].inchFraction, expected[k].first);
    EXPECT_EQ(heightShown(backend->pictures[k]), expected[k].second);
  }
  // The next outcome keeps the fraction last asked for.
  endPass(window, 1);
  EXPECT_EQ(window.readLine(), "");
  EXPECT_EQ(backend->pictures.back().inchFraction, 2);
  EXPECT_EQ(heightShown(backend->pictures.back()), "2' 5\" (-0.200\")");
  EXPECT_EQ(window.inchFraction(), 2);
}

TEST(InteractiveWindow, AsksTheBackendToCloseAtOnceAsTheSettingsSay) {
  for (const bool atOnce : {true, false}) {
    SCOPED_TRACE(atOnce);
    Window w({});
    WindowSettings settings;
    settings.closeAtOnceOnEnd = atOnce;
    w.window.configure(settings);
    EXPECT_THROW(w.window.endProgram(), ProgramEnd);
    EXPECT_TRUE(w.backend->ended);
    EXPECT_EQ(w.backend->closedAtOnce, atOnce);
  }
}

TEST(InteractiveWindow, ShowsTheStatusTextOfWhatItDoes) {
  Window w({named(NamedKey::f2), keys("\n")});
  WindowSettings settings;
  settings.statusWhileRunning = "working";
  settings.statusWhileAwaitingInput = "typing";
  w.window.configure(settings);
  EXPECT_EQ(w.backend->shown.statusText, "working");
  w.window.readLine();
  EXPECT_EQ(w.backend->pictures[0].statusText, "typing");
  EXPECT_FALSE(w.backend->pictures[0].statusLineShown);
  EXPECT_TRUE(w.backend->pictures[1].statusLineShown);
  EXPECT_EQ(w.backend->shown.statusText, "working") << "shown again once the line is taken";
}

// A record given up beside the window is told at once: the status line comes
// on with the notice in place of what the window does, for the rest of the
// session (F2 hides it as ever), and the bell and a screen reader along with
// the next picture.
TEST(InteractiveWindow, ShowsANoticeInTheStatusLineAtOnceWithTheBellAndAnAnnouncement) {
  Window w({keys("\n"), keys("\n"), named(NamedKey::f2), keys("\n")});
  WindowSettings settings;
  settings.statusWhileAwaitingInput = "typing";
  w.window.configure(settings);
  w.window.readLine();
  const std::string notice = "Stopped writing the transcript 'log': No space left on device.";
  w.window.notify(notice);
  w.window.readLine();
  w.window.readLine();
  ASSERT_EQ(w.backend->pictures.size(), 4u);
  const WindowPicture& before = w.backend->pictures[0];
  EXPECT_FALSE(before.statusLineShown);
  EXPECT_EQ(before.statusText, "typing");
  EXPECT_EQ(before.notice, "");
  const WindowPicture& told = w.backend->pictures[1];
  EXPECT_TRUE(told.statusLineShown);
  EXPECT_EQ(told.statusText, notice);
  EXPECT_EQ(told.notice, notice);
  EXPECT_TRUE(told.bell);
  EXPECT_EQ(told.announcement, notice);
  const WindowPicture& after = w.backend->pictures[2];
  EXPECT_EQ(after.statusText, notice) << "it stays";
  EXPECT_FALSE(after.bell) << "once";
  EXPECT_TRUE(after.announcement.empty()) << "once";
  EXPECT_FALSE(w.backend->pictures[3].statusLineShown) << "F2 hides it";
}

}  // namespace
}  // namespace solvance
