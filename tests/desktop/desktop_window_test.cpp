// The desktop window driven as a person would: keys, menus, the mouse and the
// clipboard, on the toolkit's headless platform. What it shows is compared
// with the in-memory grid run on the same lines.

#include "app/desktop/desktop_backend.h"
#include "app/desktop/toolkit.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/core/shown_outcome.h"
#include "app/core/spoken_text.h"
#include "app/core/user_texts.h"
#include "app/core/window_picture.h"
#include "app/desktop/desktop_main_window.h"
#include "app/desktop/drawing_panel.h"
#include "app/desktop/grid_widget.h"
#include "app/desktop/result_printer.h"
#include "app/dialogue/dialogue.h"
#include "app/dialogue/session.h"
#include "app/drawing/drawing_layout.h"
#include "app/stream/stream_window.h"
#include "app/window/program_end.h"
#include "app/window/text_grid.h"
#include "app/window/transcript_window.h"
#include "tests/support/golden_files.h"

namespace solvance {
namespace {

// The desktop window as the program makes it, in the toolkit the tests run,
// with its main window at hand.
class DesktopWindow final : public InteractiveWindow {
 public:
  /// With `working`, its details carry the working, as the program's do.
  explicit DesktopWindow(WorkingAdder working = nullptr)
      : DesktopWindow(new DesktopBackend, working) {}
  DesktopMainWindow& mainWindow() { return mainWindow_; }

 private:
  // Takes a bare pointer because the backend is needed twice: the base is given it to own, and the
  // reference is then asked from it. The base is initialised before the members, so by the time
  // `backend->mainWindow()` runs the pointer has been handed over and must not be deleted here.
  DesktopWindow(DesktopBackend* backend, WorkingAdder working)
      : InteractiveWindow(std::unique_ptr<DesktopBackend>(backend), aboutKeyHelp(FrontEnd::desktop),
                          working, Speaker{&spokenOutcome, &spokenRefusal}),
        mainWindow_(backend->mainWindow()) {}

  // Refers to the main window inside the backend handed to the base, so it must not outlive this
  // object.
  DesktopMainWindow& mainWindow_;
};

// Shared by the tests that call `configure`. They count on a window of 570 by 420 at (200, 100),
// which AppliesTheSettings checks.
const WindowSettings settings = dialogueWindowSettings();
// Must stay below `settings`, since namespace-scope objects in one file are initialised from top
// to bottom. The status text equals this caption while a line is awaited, which is the sign that
// `Person::act` waits for.
const QString caption = QString::fromStdString(settings.caption);

// A person at the window: steps done one at a time, each as soon as the
// window waits for a line and has the keyboard. With no step left, the person closes the window,
// so that a test never waits for ever.
class Person {
 public:
  // Make the person before the call that blocks, `readLine` or `runSession`: the steps run from
  // the event loop inside that call. What the steps capture by reference must therefore live until
  // the call returns.
  Person(DesktopWindow& window, std::vector<std::function<void()>> steps)
      : window_(window), steps_(std::move(steps)) {
    // The lambda holds `this`, which is sound because the timer is a member and its connection
    // goes with it. The timer also keeps a Person from being copied.
    QObject::connect(&timer_, &QTimer::timeout, [this] { act(); });
    // An interval of zero fires whenever the event loop has dealt with the events waiting, so a
    // step follows as soon as the window is ready for it.
    timer_.start(0);
  }

  // True when the session wanted another line after the last step. Tests whose steps end the
  // session themselves expect false, which tells a proper end from the closing done here as a last
  // resort.
  bool ranOutOfSteps() const { return ranOut_; }

 private:
  void act() {
    // The event loop runs only while the window waits: for a line, or in
    // a box that a step opened (its own timer handles that box). Like a
    // person, wait for the window to have the keyboard before typing.
    if (window_.mainWindow().statusText() != caption || !window_.mainWindow().isActiveWindow()) {
      // Nothing is lost by leaving: the timer keeps running, and the same step is tried again on
      // its next turn.
      return;
    }
    if (steps_.empty()) {
      ranOut_ = true;
      window_.mainWindow().close();
      return;
    }
    // The step is taken off the list before it runs. A step may run the event loop itself, in
    // `waitUntil` or in a modal box, and must not still stand at the front while it does.
    const std::function<void()> step = std::move(steps_.front());
    steps_.erase(steps_.begin());
    step();
  }

  DesktopWindow& window_;
  // Steps not yet begun, the next one at the front.
  std::vector<std::function<void()>> steps_;
  QTimer timer_;
  bool ranOut_ = false;
};

GridWidget& gridOf(DesktopWindow& window) { return window.mainWindow().grid(); }

// Lets the toolkit run until `condition` holds (its layout and resizing come
// later than the action that asks for them); false after five seconds.
bool waitUntil(const std::function<bool()>& condition) {
  // The condition is tried before the first wait, so one that already holds costs no time. The
  // five seconds are 500 waits of 10 ms; time spent in the condition itself is not counted.
  for (int waited = 0; !condition() && waited < 5000; waited += 10) {
    QTest::qWait(10);
  }
  // The condition is asked again here, after the loop has just asked it, so it must be free of
  // side effects.
  return condition();
}

// One thing done at the keyboard: a text typed, or a key pressed.
struct Stroke {
  // Neither constructor is explicit, so a table of strokes can mix plain strings, keys and braced
  // pairs such as `{Qt::Key_K, control}`.
  Stroke(const char* typed) : text(typed) {}
  Stroke(Qt::Key pressed, Qt::KeyboardModifiers held = Qt::NoModifier)
      : key(pressed), modifiers(held) {}
  // Left empty for a key press. The tests tell the two kinds of stroke apart by this, so an empty
  // text cannot stand for typing nothing.
  QString text;
  Qt::Key key = Qt::Key_unknown;
  Qt::KeyboardModifiers modifiers;
};

// Types `text` key by key; a character without a key of its own arrives as
// the text of an unnamed key, as an input method or a dead key gives it.
void type(DesktopWindow& window, const QString& text) {
  // Goes by UTF-16 units, so a character outside the basic plane would arrive as two halves. The
  // snowman U+2603, used below, is a single unit.
  for (const QChar c : text) {
    if (c.unicode() < 0x80) {
      QTest::keyClick(&gridOf(window), c.toLatin1());
    } else {
      QTest::sendKeyEvent(QTest::Click, &gridOf(window), Qt::Key_unknown, QString(c),
                          Qt::NoModifier);
    }
  }
}

void press(DesktopWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  // The event goes straight to the grid widget, whichever widget has the focus at the time.
  QTest::keyClick(&gridOf(window), key, modifiers);
}

// An empty `line` presses Return alone, which is how a test leaves a value blank.
void typeLine(DesktopWindow& window, const std::string& line) {
  type(window, QString::fromStdString(line));
  press(window, Qt::Key_Return);
}

QAction& action(DesktopWindow& window, const char* name) {
  // Searches the main window's children at any depth by object name. The name is the one set with
  // `setObjectName`, not the text in the menu.
  QAction* found = window.mainWindow().findChild<QAction*>(QString::fromLatin1(name));
  EXPECT_NE(found, nullptr) << name;
  return *found;
}

// The in-memory grid after the dialogue has read `lines` and waits for the next.
TextGrid gridAfter(const std::vector<std::string>& lines) {
  // The grid is itself the window of the session: it answers the prompts from `lines`, and the
  // session ends when they run out. What is left is the screen at the next prompt; with no lines
  // it is the opening screen.
  TextGrid grid(lines);
  runSession(grid);
  return grid;
}

// The grid's rows 1 to `count`, as the window shows them.
std::vector<std::string> topRows(const TextGrid& grid, std::size_t count) {
  std::vector<std::string> rows;
  // Rows count from 1, so row 1 lands at index 0. Callers pass the number of rows the window
  // shows, which gives both sides of the comparison the same length.
  for (int row = 1; row <= static_cast<int>(count); ++row) {
    rows.emplace_back(grid.row(row));
  }
  return rows;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // Blank lines are kept, as they are answers too, and a line break at the very end adds no extra
  // line: "3\r\n\r\n4\n" gives "3", "" and "4".
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    lines.push_back(line);
  }
  return lines;
}

// The middle of a grid cell, in the widget's logical pixels (no view shift).
QPoint pointOfCell(GridWidget& grid, int row, int column) {
  // The placement is in device pixels while mouse events take logical ones, so the result is
  // divided by the ratio at the end.
  const GridPlacement placement = grid.placement();
  const qreal ratio = grid.devicePixelRatioF();
  // Cells count from 1, so the middle of column n lies n - 0.5 cells from the left edge. With
  // cells 7 wide and no margin, column 28 is at 27.5 * 7 = 192.5, which gives 192 at ratio 1 and
  // 96 at ratio 2.
  const double x = placement.left + (column - 0.5) * placement.cell.width;
  const double y = placement.top + (row - 0.5) * placement.cell.height;
  return QPoint(static_cast<int>(x / ratio), static_cast<int>(y / ratio));
}

// The clipboard belongs to the whole application and the next copy replaces its text, so tests
// read it right after the action that fills it.
std::string clipboardText() { return QGuiApplication::clipboard()->text().toStdString(); }

DrawingPanel& panelOf(DesktopWindow& window) { return window.mainWindow().drawing(); }

// The panel's width beside the grid as it stands, in logical pixels.
int expectedPanelWidth(DesktopWindow& window) {
  GridWidget& grid = gridOf(window);
  // Worked out from the cell width of the moment, so a test must call this again after a zoom; an
  // earlier result goes stale.
  return drawingPanelWidth(grid.placement().cell.width, grid.devicePixelRatioF());
}

// The texts of the drawing's labels, in order.
std::vector<std::string> labelTexts(const PanelDrawing& drawing) {
  std::vector<std::string> texts;
  for (const PanelLabel& label : drawing.labels) {
    texts.push_back(label.text);
  }
  return texts;
}

// The panel as it is on the screen, in device pixels.
QImage pixelsOf(DrawingPanel& panel) { return panel.grab().toImage(); }

// How many pixels of `image` inside `area` (device pixels) have `colour`.
int pixelsInside(const QImage& image, const QRectF& area, const QColor& colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // A pixel counts as inside when its middle is. The colour must match exactly, so the blended
      // pixels at the edge of a smoothed line are left out and the count is a cautious one.
      count += area.contains(QPointF(x + 0.5, y + 0.5)) && image.pixelColor(x, y) == colour;
    }
  }
  return count;
}

// How many pixels of `image` outside `area` differ from `colour`.
int strayPixelsOutside(const QImage& image, const QRectF& area, const QColor& colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // An empty `area` contains no point, so passing `QRectF()` checks the whole image.
      count += !area.contains(QPointF(x + 0.5, y + 0.5)) && image.pixelColor(x, y) != colour;
    }
  }
  return count;
}

// A grab of the whole window for people to look at, left in the build folder.
void keepScreenshot(DesktopWindow& window, const std::string& name) {
  const qreal ratio = window.mainWindow().devicePixelRatioF();
  // The ratio is part of the name, as in "drawing-right-x1.png", so that runs at different screen
  // scales do not overwrite one another's pictures.
  const std::filesystem::path path = std::filesystem::path(SOLVANCE_SCREENSHOT_FOLDER) /
                                     (name + "-x" + std::to_string(std::lround(ratio)) + ".png");
  EXPECT_TRUE(window.mainWindow().grab().save(QString::fromStdString(path.string()))) << path;
}

TEST(DesktopWindow, ShowsEveryScreenOfTheGoldenSessionsAsTheInMemoryGrid) {
  for (const std::filesystem::path& session : goldenSessionFolders()) {
    SCOPED_TRACE(session.filename().string());
    // Just the recorded input is used here. The expected screens come from the in-memory grid, not
    // from the recorded output.
    const std::vector<std::string> lines = linesOf(readFile(session / "input"));
    DesktopWindow window;
    std::vector<std::vector<std::string>> screens;
    std::vector<std::function<void()>> steps;
    for (const std::string& line : lines) {
      // `line` is captured by value because the step runs long after the loop variable is gone;
      // the window and the list of screens are captured by reference.
      steps.push_back([&, line] {
        // The screen is taken before the line is typed, so the entry at index k shows the window
        // after k lines have been read.
        screens.push_back(gridOf(window).visibleRows());
        typeLine(window, line);
      });
    }
    // The lines run out as a piped input would end.
    steps.push_back([&] {
      // One more screen than there are lines: the one left when the last of them has been
      // answered.
      screens.push_back(gridOf(window).visibleRows());
      press(window, Qt::Key_D, Qt::ControlModifier);
    });
    const Person person(window, steps);
    EXPECT_EQ(runSession(window), 0);
    EXPECT_FALSE(person.ranOutOfSteps());
    // Compared after the session has ended, when no step is running and a failed ASSERT leaves the
    // test itself.
    for (std::size_t read = 0; read < screens.size(); ++read) {
      SCOPED_TRACE(testing::Message() << "waiting for line " << read + 1);
      const std::vector<std::string> seen = screens[read];
      ASSERT_GE(seen.size(), 26u) << "the window shows every row a pass uses";
      // The lines already read when the screen was taken: none for the first screen, and the full
      // input for the one taken by the last step.
      const std::vector<std::string> before(lines.begin(), lines.begin() + read);
      // Runs a fresh in-memory session for the screen in hand, so a difference is reported at the
      // first prompt where it shows and not merely at the end.
      EXPECT_EQ(seen, topRows(gridAfter(before), seen.size()));
    }
  }
}

TEST(DesktopWindow, AppliesTheSettings) {
  DesktopWindow window;
  window.configure(settings);
  DesktopMainWindow& frame = window.mainWindow();
  EXPECT_EQ(frame.windowTitle(), caption);
  EXPECT_EQ(frame.statusText(), "Solvance") << "while the dialogue works";
  EXPECT_FALSE(frame.isVisible()) << "shown with the first prompt";

  // Writing does not yet show the window. It becomes visible when `readLine` starts to wait, so
  // the checks of its look have to be made from inside a step.
  window.writeText("  Side AB (feet, inches) = ");
  const Person person(window, {[&] {
                        EXPECT_TRUE(frame.isVisible());
                        EXPECT_EQ(frame.pos(), QPoint(200, 100));
                        EXPECT_EQ(frame.size(), QSize(570, 420));
                        EXPECT_FALSE(frame.statusBar()->isVisible());
                        EXPECT_EQ(frame.statusText(), caption) << "while a line is awaited";
                        GridWidget& grid = gridOf(window);
                        EXPECT_EQ(grid.fontFamily(), "DejaVu Sans Mono");
                        const GridPlacement placement = grid.placement();
                        // Cell sizes are in device pixels and the widget's width is in logical
                        // ones, hence the ratio on the right-hand side.
                        EXPECT_LE(placement.cell.width * 80,
                                  grid.width() * grid.devicePixelRatioF());
                        EXPECT_GE(placement.rowsShown, 26);
                        // Yellow on blue, with the cursor a yellow block after the prompt.
                        const QImage image = grid.grab().toImage();
                        const qreal ratio = grid.devicePixelRatioF();
                        EXPECT_EQ(image.pixelColor(0, 0), QColor(0, 0, 252));
                        // The prompt is 27 characters long, so the cursor stands in column 28 of
                        // row 1. `pointOfCell` answers in logical pixels, and the ratio takes the
                        // point back to those of the image.
                        const QPoint cursor = pointOfCell(grid, 1, 28) * ratio;
                        EXPECT_EQ(image.pixelColor(cursor), QColor(255, 255, 0));
                        // Ends the line that is awaited. Without it `readLine` would go on until
                        // the person ran out of steps and closed the window.
                        press(window, Qt::Key_Return);
                      }});
  EXPECT_EQ(window.readLine(), "");
  EXPECT_EQ(frame.statusText(), "Solvance");
}

// A record given up beside the window (never the desktop's own, which is
// kept in memory) shows the status bar with the notice once it comes.
TEST(DesktopWindow, ShowsTheStatusBarWithANoticeOnceItComes) {
  DesktopWindow window;
  window.configure(settings);
  DesktopMainWindow& frame = window.mainWindow();
  const std::string notice = "Stopped writing the transcript 'log': No space left on device.";
  // Given before the window has been shown. The bar is expected once the window waits for a line.
  window.notify(notice);
  window.writeText("  Side AB (feet, inches) = ");
  bool seen = false;
  // A Person cannot be used here: it waits for the status text to be the caption, but the notice
  // takes that place. A single shot, queued now, runs once `readLine` starts the event loop.
  QTimer::singleShot(0, [&] {
    seen = waitUntil([&] { return frame.statusBar()->isVisible(); });
    EXPECT_EQ(frame.statusText(), QString::fromStdString(notice));
    // Closing is what gets the test out of `readLine`, as no line is ever typed.
    frame.close();
  });
  // Called directly, `readLine` passes the closing on as ProgramEnd. Tests that go through
  // `runSession` see the same closing as a status of 0.
  EXPECT_THROW(window.readLine(), ProgramEnd);
  EXPECT_TRUE(seen) << "the status bar stayed hidden";
}

TEST(DesktopWindow, EditsTheLineAsTheTerminalDoes) {
  struct Case {
    const char* name;
    std::vector<Stroke> strokes;
    std::string expected;
  };
  const Qt::KeyboardModifiers control = Qt::ControlModifier;
  // In the first case "45" becomes "145" after Home and "1", then "1456" after End and "6". Left
  // puts the cursor before the 6, Backspace takes the 5 and Delete takes the 6, which leaves "14".
  const Case cases[] = {
      {"Home, End, Left, Backspace, Delete",
       {"45", Qt::Key_Home, "1", Qt::Key_End, "6", Qt::Key_Left, Qt::Key_Backspace, Qt::Key_Delete},
       "14"},
      {"keypad Enter ends the line", {"12,6"}, "12,6"},
      {"Esc does nothing, and the next key counts", {"3", Qt::Key_Escape, "4"}, "34"},
      {"Ctrl+A and Ctrl+K", {"123", Qt::Key_Left, Qt::Key_Left, {Qt::Key_K, control}}, "1"},
      {"Ctrl+U", {"123", Qt::Key_Left, {Qt::Key_U, control}}, "3"},
      {"Ctrl+D within a line deletes", {"34", {Qt::Key_A, control}, {Qt::Key_D, control}}, "4"},
      {"Tab stays in the grid and types nothing", {"3", Qt::Key_Tab, "4"}, "34"},
      {"a character outside Windows-1252", {"3\u2603"}, "3?"},
  };
  // The cut keys work from the cursor: in "123", two steps left and Ctrl+K leave what is before
  // it, "1", while one step left and Ctrl+U leave what is behind it, "3". Ctrl+D on "34" with the
  // cursor at the start takes the 3.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DesktopWindow window;
    window.configure(settings);
    const Person person(window, {[&] {
                          for (const Stroke& stroke : c.strokes) {
                            if (!stroke.text.isEmpty()) {
                              type(window, stroke.text);
                            } else {
                              press(window, stroke.key, stroke.modifiers);
                            }
                          }
                          // The cases share this ending, so the one about keypad Enter needs no
                          // stroke of its own for it.
                          press(window, Qt::Key_Enter, Qt::KeypadModifier);
                        }});
    EXPECT_EQ(window.readLine(), c.expected);
    // Echoed where it was typed, and the position on the next row.
    EXPECT_EQ(window.grid().row(1).substr(0, c.expected.size()), c.expected);
    // No prompt was written, so the line began at row 1, column 1. Ending it moves to the start of
    // row 2.
    EXPECT_EQ(window.getTextPosition(), (TextPosition{2, 1}));
  }
}

TEST(DesktopWindow, RecallsEarlierLinesWithUpAndDown) {
  DesktopWindow window;
  window.configure(settings);
  // There is a step for each of the four `readLine` calls below. A step starts when the window
  // waits again, so the first two lines are in the history before Up is pressed.
  const Person person(window, {[&] { typeLine(window, "14"); }, [&] { typeLine(window, "3,6"); },
                               [&] {
                                 // The history holds "14" and "3,6". The first Up brings the later
                                 // one, "3,6", and the second brings "14".
                                 press(window, Qt::Key_Up);
                                 press(window, Qt::Key_Up);
                                 press(window, Qt::Key_Return);
                               },
                               [&] {
                                 // Up replaces the unfinished "draft" with the last line read, and
                                 // Down past the newest entry must bring it back, not an empty
                                 // line.
                                 type(window, "draft");
                                 press(window, Qt::Key_Up);
                                 press(window, Qt::Key_Down);
                                 press(window, Qt::Key_Return);
                               }});
  EXPECT_EQ(window.readLine(), "14");
  EXPECT_EQ(window.readLine(), "3,6");
  EXPECT_EQ(window.readLine(), "14");
  EXPECT_EQ(window.readLine(), "draft");
}

TEST(DesktopWindow, KeepsKeysTypedAheadOfThePromptsInOrder) {
  DesktopWindow window;
  const Person person(window, {[&] {
                        // All at the first prompt: the rest waits for the prompts to come.
                        for (const char* line : {"3", "4", "5", "30", "x"}) {
                          typeLine(window, line);
                        }
                      }});
  EXPECT_EQ(runSession(window), 0);
  EXPECT_FALSE(person.ranOutOfSteps());
  const std::vector<std::string> rows = gridOf(window).visibleRows();
  // A key lost or out of order would change an answer, and with it the rows.
  EXPECT_EQ(rows, topRows(gridAfter({"3", "4", "5", "30", "x"}), rows.size()));
}

TEST(DesktopWindow, PastesEachLineAtAPrompt) {
  struct Case {
    const char* name;
    std::function<void(DesktopWindow&)> paste;
  };
  const Case cases[] = {
      {"Edit > Paste", [](DesktopWindow& window) { action(window, "pasteAction").trigger(); }},
      {"Ctrl+V", [](DesktopWindow& window) { press(window, Qt::Key_V, Qt::ControlModifier); }},
      {"the middle button",
       [](DesktopWindow& window) { QTest::mouseClick(&gridOf(window), Qt::MiddleButton); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Line ends of every kind; a tab, a control character, is dropped.
    QGuiApplication::clipboard()->setText("3\n4\t\r\n5\r");
    // Some platforms keep a selection beside the clipboard, from which the middle button may
    // paste. Where there is one it gets the same text, so the screen expected is the same either
    // way.
    if (QGuiApplication::clipboard()->supportsSelection()) {
      QGuiApplication::clipboard()->setText("3\n4\t\r\n5\r", QClipboard::Selection);
    }
    DesktopWindow window;
    // The second step waits until the pasted lines have been read and the window asks for a
    // fourth, so Ctrl+D comes on an empty line.
    const Person person(
        window, {[&] { c.paste(window); }, [&] { press(window, Qt::Key_D, Qt::ControlModifier); }});
    EXPECT_EQ(runSession(window), 0);
    EXPECT_FALSE(person.ranOutOfSteps());
    const std::vector<std::string> rows = gridOf(window).visibleRows();
    EXPECT_EQ(rows, topRows(gridAfter({"3", "4", "5"}), rows.size()));
  }
}

TEST(DesktopWindow, CopiesTheWholeWindowWithNothingSelected) {
  DesktopWindow window;
  std::string copied;
  const Person person(window, {[&] { typeLine(window, "3"); }, [&] { typeLine(window, "4"); },
                               [&] { typeLine(window, "5"); },
                               [&] {
                                 // Left without Return, to show that the line still being typed is
                                 // part of the copy.
                                 type(window, "12");
                                 press(window, Qt::Key_C, Qt::ControlModifier);
                                 // Read here, while the session is at this prompt, and compared
                                 // after the session has ended.
                                 copied = clipboardText();
                                 press(window, Qt::Key_D, Qt::ControlModifier);
                                 press(window, Qt::Key_D, Qt::ControlModifier);
                                 press(window, Qt::Key_D, Qt::ControlModifier);
                               }});
  EXPECT_EQ(runSession(window), 0);
  // The report starts in row 4, below three empty rows, and trailing blanks are not copied. Angle
  // ACB lies opposite AB, so its sine is 3/5: 36.8699 degrees, and 0.8699 * 60 gives the 52.19
  // minutes.
  EXPECT_EQ(copied,
            "\n\n\n"
            " Side AB =       3',   0.00\"      3.0000\n"
            " Side AC =       4',   0.00\"      4.0000\n"
            " Side BC =       5',   0.00\"      5.0000\n"
            " Angle ACB =    36\u00ba,  52.19'     36.8699       0.6435011 radians\n"
            " Angle ABC =    53\u00ba,   7.81'     53.1301       0.9272952 radians\n"
            " Angle BAC =    90\u00ba,   0.00'     90.0000       1.5707963 radians\n"
            " Area =          6 sq ft,   0.00 sq in         6.0000\n"
            "\n\n\n\n\n\n\n\n\n"
            " Triangle ABC has sides AB, AC, BC and angles ACB, ABC, BAC.\n"
            "  Side AB (feet, inches) = 12");
}

TEST(DesktopWindow, CopiesTheCellsDraggedOver) {
  DesktopWindow window;
  std::vector<std::string> copied;
  // Presses in one cell, moves to another, releases there and copies with Edit > Copy. Both end
  // cells belong to the selection.
  const auto dragAndCopy = [&](TextPosition from, TextPosition to) {
    GridWidget& grid = gridOf(window);
    QTest::mousePress(&grid, Qt::LeftButton, Qt::NoModifier,
                      pointOfCell(grid, from.row, from.column));
    QTest::mouseMove(&grid, pointOfCell(grid, to.row, to.column));
    QTest::mouseRelease(&grid, Qt::LeftButton, Qt::NoModifier,
                        pointOfCell(grid, to.row, to.column));
    action(window, "copyAction").trigger();
    copied.push_back(clipboardText());
  };
  const Person person(window, {[&] { typeLine(window, "3"); }, [&] { typeLine(window, "4"); },
                               [&] { typeLine(window, "5"); },
                               [&] {
                                 // The selection runs as text does, not as a rectangle: row 4 from
                                 // column 2 to its end, then row 5 from column 1 to column 10,
                                 // which is where the "=" of " Side AC =" stands.
                                 dragAndCopy({4, 2}, {5, 10});
                                 dragAndCopy({7, 19}, {7, 2});
                                 press(window, Qt::Key_D, Qt::ControlModifier);
                               }});
  EXPECT_EQ(runSession(window), 0);
  EXPECT_EQ(copied,
            (std::vector<std::string>{"Side AB =       3',   0.00\"      3.0000\n Side AC =",
                                      "Angle ACB =    36\u00ba"}));
}

TEST(GridWidget, KeepsTheSelectionWhileOnlyTheLineTypedChangesAndDropsItWithTheGrid) {
  // The widget is tested here without a main window or a dialogue: pictures are made by hand from
  // this grid, so that the typed line and the grid can be changed separately.
  TextGrid lines;
  lines.writeLine(" Side AB =       3',   0.00\"      3.0000");
  lines.writeText("  Side AC (feet, inches) = ");
  // The place just behind the prompt, where the typed text is laid over the grid. The grid itself
  // does not hold that text.
  const TextPosition field = lines.getTextPosition();
  const auto pictureWith = [&](const std::string& typed) {
    // The last value puts the cursor behind the text typed.
    return pictureOfGrid(lines, TypingField{field, typed, typed.size()});
  };
  GridWidget grid;
  grid.resize(570, 400);
  grid.show();
  // The widget has to be on the screen before it is given mouse events by the cell, since the
  // points are worked out from its placement.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
  grid.setPicture(pictureWith("1"));
  // Columns 2 to 8 of row 1 are the seven characters of "Side AB".
  QTest::mousePress(&grid, Qt::LeftButton, Qt::NoModifier, pointOfCell(grid, 1, 2));
  QTest::mouseMove(&grid, pointOfCell(grid, 1, 8));
  QTest::mouseRelease(&grid, Qt::LeftButton, Qt::NoModifier, pointOfCell(grid, 1, 8));
  ASSERT_FALSE(grid.selection().empty());
  EXPECT_EQ(grid.copyText(), "Side AB");

  // Built from the same grid, so the typed text and its cursor are what differ from the last
  // picture.
  grid.setPicture(pictureWith("12"));
  EXPECT_EQ(grid.copyText(), "Side AB") << "a key typed into the line keeps it";
  // Row 5 lies well away from the selection in row 1. A change anywhere in the grid drops the
  // selection, not just one to the cells selected.
  lines.setTextPosition({5, 2});
  lines.writeText("Area");
  // The typed text is the same as before, so the selection can be lost through nothing but the
  // change to the grid.
  grid.setPicture(pictureWith("12"));
  EXPECT_TRUE(grid.selection().empty()) << "the grid beneath it changed";
}

TEST(DesktopWindow, ShowsTheAboutBoxWithF1AndTheHelpMenu) {
  for (const bool byKey : {true, false}) {
    SCOPED_TRACE(byKey ? "F1" : "Help > About");
    DesktopWindow window;
    window.configure(settings);
    QString shown;
    bool coreShowsIt = false;
    const Person person(
        window, {[&] {
                   // Queued before the box is opened, because the box holds up the step until it
                   // is closed. The shot then runs in the box's own event loop.
                   QTimer::singleShot(0, [&] {
                     auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                     ASSERT_NE(box, nullptr);
                     shown = box->text();
                     // Read while the box is open. After the line has been read, the same flag
                     // must be false again.
                     coreShowsIt = window.picture().aboutShown;
                     // Closes the box as its OK button would and lets the step go on.
                     box->accept();
                   });
                   if (byKey) {
                     press(window, Qt::Key_F1);
                   } else {
                     // The second round opens the same box from the menu, and the queued handler
                     // deals with it in the same way.
                     action(window, "aboutAction").trigger();
                   }
                 },
                 [&] { typeLine(window, "3"); }});
    EXPECT_EQ(window.readLine(), "3") << "typing carries on after the box";
    EXPECT_TRUE(shown.startsWith("SOLVANCE V1.4\n")) << shown.toStdString();
    EXPECT_TRUE(coreShowsIt) << "the core holds it";
    EXPECT_FALSE(window.picture().aboutShown);
  }
}

TEST(DesktopWindow, ShowsAndHidesTheStatusBarWithF2AndTheViewMenu) {
  DesktopWindow window;
  window.configure(settings);
  DesktopMainWindow& frame = window.mainWindow();
  const Person person(
      window, {[&] {
        // Measured before the bar appears, as the number to which the rows must come back at the
        // end.
        const int rowsWithout = gridOf(window).placement().rowsShown;
        press(window, Qt::Key_F2);
        EXPECT_TRUE(window.picture().statusLineShown) << "the core holds it";
        EXPECT_TRUE(frame.statusBar()->isVisible());
        EXPECT_TRUE(action(window, "statusBarAction").isChecked());
        EXPECT_EQ(frame.statusText(), caption);
        // The bar takes its height from the grid, so fewer rows fit. The layout follows after the
        // key press, which is why this is waited for and not checked at once.
        EXPECT_TRUE(waitUntil([&] { return gridOf(window).placement().rowsShown < rowsWithout; }));
        // Turns off from the menu what F2 turned on, so key and menu must share one state.
        action(window, "statusBarAction").trigger();
        EXPECT_FALSE(frame.statusBar()->isVisible());
        EXPECT_TRUE(waitUntil([&] { return gridOf(window).placement().rowsShown == rowsWithout; }));
        press(window, Qt::Key_Return);
      }});
  EXPECT_EQ(window.readLine(), "");
}

TEST(DesktopWindow, ZoomsByResizingTheWindow) {
  DesktopWindow window;
  window.configure(settings);
  DesktopMainWindow& frame = window.mainWindow();
  const Person person(window, {[&] {
                        GridWidget& grid = gridOf(window);
                        const GridPlacement before = grid.placement();
                        press(window, Qt::Key_Plus, Qt::ControlModifier);
                        EXPECT_EQ(window.picture().zoom, 1) << "the core holds it";
                        // One zoom step adds 80 logical pixels to the width, one for each of the
                        // 80 columns: 570 becomes 650.
                        EXPECT_TRUE(waitUntil([&] { return frame.width() == 570 + 80; }));
                        const GridPlacement zoomed = grid.placement();
                        EXPECT_GT(zoomed.pixelSize, before.pixelSize);
                        EXPECT_GT(zoomed.cell.width, before.cell.width);
                        // The window grows in height as well, otherwise the larger cells would
                        // leave room for fewer rows.
                        EXPECT_EQ(zoomed.rowsShown, before.rowsShown);
                        press(window, Qt::Key_Minus, Qt::ControlModifier);
                        EXPECT_TRUE(waitUntil([&] { return frame.size() == QSize(570, 420); }));
                        // Zooming in and out again has to come back to the very same placement,
                        // with no rounding left over.
                        EXPECT_EQ(grid.placement(), before);
                        // Never beyond the screen.
                        for (int i = 0; i < 20; ++i) {
                          // The key for "=" zooms in just as "+" does. Without a limit, 20 steps
                          // would ask for a width of 570 + 20 * 80 = 2170.
                          press(window, Qt::Key_Equal, Qt::ControlModifier);
                          // Lets the resize take effect before the next step is asked for. The
                          // final width depends on the screen, so there is no fixed size to wait
                          // for.
                          QApplication::processEvents();
                        }
                        EXPECT_GT(frame.width(), 570);
                        EXPECT_LE(frame.width(), frame.screen()->availableSize().width());
                        EXPECT_LE(frame.height(), frame.screen()->availableSize().height());
                        // Goes back to the starting size in one step, however many steps in were
                        // taken.
                        press(window, Qt::Key_0, Qt::ControlModifier);
                        EXPECT_TRUE(waitUntil([&] { return frame.size() == QSize(570, 420); }));
                        press(window, Qt::Key_Return);
                      }});
  EXPECT_EQ(window.readLine(), "");
}

// True when the grid's 80 columns fit the grid widget's width.
bool everyColumnFits(GridWidget& grid) {
  // Rounded down, as a part of a device pixel cannot hold any of a column. At width 570 and ratio
  // 1, cells of 7 take 560 and fit with a margin of up to 10, while cells of 8 would need 640.
  const int deviceWidth = static_cast<int>(std::floor(grid.width() * grid.devicePixelRatioF()));
  const GridPlacement placement = grid.placement();
  return placement.left + placement.cell.width * TextGrid::columnCount <= deviceWidth;
}

TEST(DesktopWindow, ShowsEveryColumnAtTheSmallestZoom) {
  DesktopWindow window;
  window.configure(settings);
  DesktopMainWindow& frame = window.mainWindow();
  const Person person(window, {[&] {
                        GridWidget& grid = gridOf(window);
                        // Far more steps than the width allows, since 30 * 80 is 2400 against 570.
                        // The zoom therefore has to stop by itself, and the fit is checked after
                        // each step on the way down.
                        for (int i = 0; i < 30; ++i) {
                          press(window, Qt::Key_Minus, Qt::ControlModifier);
                          QApplication::processEvents();
                          SCOPED_TRACE(testing::Message() << "zoomed out " << i + 1 << " times");
                          EXPECT_TRUE(everyColumnFits(grid)) << grid.width();
                        }
                        // Guards the loop above, which would pass just as well if the key did
                        // nothing.
                        EXPECT_LT(frame.width(), 570) << "zoomed out at all";
                        // Nor when the person makes the window smaller by hand.
                        frame.resize(100, 100);
                        QApplication::processEvents();
                        EXPECT_TRUE(everyColumnFits(grid)) << grid.width();
                        press(window, Qt::Key_Return);
                      }});
  EXPECT_EQ(window.readLine(), "");
}

TEST(DesktopWindow, StaysOnTheScreensAvailableArea) {
  struct Case {
    const char* name;
    std::vector<Stroke> strokes;
  };
  const Stroke zoomIn(Qt::Key_Equal, Qt::ControlModifier);
  const Stroke drawing(Qt::Key_F3);
  // Round brackets make twelve copies of the stroke. Twelve steps of 80 would ask for 570 + 960 =
  // 1530 in width before the panel is added.
  std::vector<Stroke> zoomThenDrawing(12, zoomIn);
  zoomThenDrawing.push_back(drawing);
  // Braces make a list of one stroke, to which the zoom steps are then added. The two orders
  // differ because the second change has to find room in a window that the first has already
  // widened.
  std::vector<Stroke> drawingThenZoom{drawing};
  drawingThenZoom.insert(drawingThenZoom.end(), 12, zoomIn);
  const Case cases[] = {
      {"the drawing shown", {drawing}},
      {"zoomed in as far as it goes, then the drawing", zoomThenDrawing},
      {"the drawing, then zoomed in as far as it goes", drawingThenZoom},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DesktopWindow window;
    window.configure(settings);
    DesktopMainWindow& frame = window.mainWindow();
    const Person person(window, {[&] {
                          for (const Stroke& stroke : c.strokes) {
                            press(window, stroke.key, stroke.modifiers);
                            // The new size and place must have been applied before they are
                            // measured.
                            QApplication::processEvents();
                            const QRect room = frame.screen()->availableGeometry();
                            // `frameGeometry` includes the title bar and borders, and `contains`
                            // checks the position as well as the size. A window of the right size
                            // that hangs over an edge fails too.
                            EXPECT_TRUE(room.contains(frame.frameGeometry()))
                                << "window " << frame.frameGeometry().x() << ","
                                << frame.frameGeometry().y() << " " << frame.frameGeometry().width()
                                << "x" << frame.frameGeometry().height() << " on " << room.width()
                                << "x" << room.height();
                            EXPECT_TRUE(everyColumnFits(gridOf(window)));
                          }
                          // Makes sure that the drawing was not dropped to make things fit.
                          EXPECT_TRUE(panelOf(window).isVisible());
                          press(window, Qt::Key_Return);
                        }});
    EXPECT_EQ(window.readLine(), "");
  }
}

TEST(DesktopWindow, WidensForTheDrawingPanelAndNarrowsBack) {
  DesktopWindow window;
  window.configure(settings);
  DesktopMainWindow& frame = window.mainWindow();
  const Person person(
      window, {[&] {
        GridWidget& grid = gridOf(window);
        // Taken with the panel hidden. It is the size the grid must keep when the panel comes and
        // return to when it goes.
        const QSize gridSize = grid.size();
        const int panelWidth = expectedPanelWidth(window);
        EXPECT_FALSE(panelOf(window).isVisible()) << "hidden at start";
        press(window, Qt::Key_F3);
        EXPECT_TRUE(window.picture().drawingShown) << "the core holds it";
        EXPECT_TRUE(action(window, "drawingAction").isChecked());
        // The window grows sideways by just the panel's width, and its height stays as it was.
        EXPECT_TRUE(waitUntil([&] { return frame.size() == QSize(570 + panelWidth, 420); }));
        EXPECT_TRUE(waitUntil([&] { return panelOf(window).isVisible(); }));
        EXPECT_EQ(panelOf(window).width(), panelWidth);
        EXPECT_EQ(grid.size(), gridSize) << "the grid keeps its size";
        EXPECT_TRUE(grid.hasFocus()) << "typing goes on in the grid";

        // Zoom keeps the panel as many cells wide as the grid's (out, as the
        // window may already be as wide as the screen allows).
        press(window, Qt::Key_Minus, Qt::ControlModifier);
        // A zoom step out takes the 80 pixels from the grid alone; the panel shrinks by its own
        // rule.
        EXPECT_TRUE(waitUntil([&] { return grid.width() == gridSize.width() - 80; }));
        // The expected width is worked out anew, because the cells are now narrower than when
        // `panelWidth` was taken.
        EXPECT_EQ(panelOf(window).width(), expectedPanelWidth(window));
        EXPECT_LT(panelOf(window).width(), panelWidth);
        // Grid and panel fill the window between them, with no strip left over.
        EXPECT_EQ(frame.width(), grid.width() + panelOf(window).width());
        press(window, Qt::Key_0, Qt::ControlModifier);
        EXPECT_TRUE(waitUntil([&] { return frame.size() == QSize(570 + panelWidth, 420); }));
        EXPECT_TRUE(waitUntil([&] { return grid.size() == gridSize; }));

        action(window, "drawingAction").trigger();
        EXPECT_FALSE(action(window, "drawingAction").isChecked());
        EXPECT_TRUE(waitUntil([&] { return frame.size() == QSize(570, 420); }));
        EXPECT_FALSE(panelOf(window).isVisible());
        EXPECT_TRUE(waitUntil([&] { return grid.size() == gridSize; }));
        press(window, Qt::Key_Return);
      }});
  EXPECT_EQ(window.readLine(), "");
}

TEST(DesktopWindow, DrawsTheTrianglesTheReportShows) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    std::size_t triangles;
    std::vector<std::string> labels;
  };
  // The labels give the corners first and then the sides. For 3, 4, 5 the longest side, BC, leads.
  // In the needle, 0.5 ft is 6 inches. In the pair, AB = 5, AC = 8 and ACB = 30 degrees fit two
  // triangles: BC is 8 * cos 30 plus or minus 3, so 9.9282 ft (9' 11.14") or 3.9282 ft (3'
  // 11.14").
  const Case cases[] = {
      {"right", {"3", "4", "5"}, 1, {"B", "C", "A", "5' 0.00\"", "3' 0.00\"", "4' 0.00\""}},
      {"obtuse", {"3", "4", "6"}, 1, {"B", "C", "A", "6' 0.00\"", "3' 0.00\"", "4' 0.00\""}},
      {"needle",
       {"100", "100", "0.5"},
       1,
       {"A", "C", "B", "100' 0.00\"", "100' 0.00\"", "0' 6.00\""}},
      {"pair",
       {"5", "8", "", "30"},
       2,
       {"C", "A", "B1", "B2", "9' 11.14\"", "8' 0.00\"", "5' 0.00\"", "5' 0.00\"", "3' 11.14\""}},
  };
  // These must be the exact colours the panel paints with, as the pixel counts below compare
  // without tolerance.
  const QColor text(255, 255, 0);
  const QColor background(0, 0, 252);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DesktopWindow window;
    std::vector<std::function<void()>> steps;
    steps.push_back([&] {
      press(window, Qt::Key_F3);
      EXPECT_FALSE(panelOf(window).drawing()) << "nothing drawn before a report";
      typeLine(window, c.lines.front());
    });
    for (std::size_t i = 1; i < c.lines.size(); ++i) {
      // The index is captured by value, since the loop is over when the step runs. The case lives
      // in the table, so a reference to it will do.
      steps.push_back([&, i] { typeLine(window, c.lines[i]); });
    }
    steps.push_back([&] {
      DrawingPanel& panel = panelOf(window);
      // A failed ASSERT leaves this step but not the test. Ctrl+D is then not pressed, so the
      // person runs out of steps and closes the window.
      ASSERT_TRUE(waitUntil([&] { return panel.isVisible() && panel.width() > 0; }));
      const std::optional<PanelDrawing> drawing = panel.drawing();
      ASSERT_TRUE(drawing);
      // There is one set of corners for each triangle, so the pair has two although its labels
      // share C and A.
      EXPECT_EQ(drawing->vertices.size(), c.triangles);
      EXPECT_EQ(labelTexts(*drawing), c.labels);
      // The text colour inside what the panel means to draw, and nothing outside it.
      const QImage image = pixelsOf(panel);
      const PanelBox box = drawing->bounds();
      // A line is painted to both sides of its ideal course, and smoothing colours a little beyond
      // that, so the box is widened by the line's width and one pixel more.
      const double spill = drawing->lineWidth + 1;
      const QRectF drawn =
          QRectF(box.left, box.top, box.width, box.height).adjusted(-spill, -spill, spill, spill);
      // A low threshold that merely proves something was painted. The check after it is the strict
      // one: outside the box there must be background and nothing else.
      EXPECT_GT(pixelsInside(image, drawn, text), 40);
      EXPECT_EQ(strayPixelsOutside(image, drawn, background), 0);
      keepScreenshot(window, std::string("drawing-") + c.name);
      press(window, Qt::Key_D, Qt::ControlModifier);
    });
    const Person person(window, steps);
    EXPECT_EQ(runSession(window), 0);
    EXPECT_FALSE(person.ranOutOfSteps());
  }
}

TEST(DesktopWindow, KeepsTheDrawingWhileTheNextPassIsTypedAndEmptiesItAfterAMessage) {
  DesktopWindow window;
  std::vector<std::string> drawn;
  std::optional<PanelDrawing> afterMessage;
  QImage emptied;
  // An empty list stands for no drawing, so a missing one shows up as a plain difference in the
  // comparison.
  const auto labelsNow = [&] {
    const std::optional<PanelDrawing> drawing = panelOf(window).drawing();
    return drawing ? labelTexts(*drawing) : std::vector<std::string>{};
  };
  const Person person(window, {[&] {
                                 action(window, "drawingAction").trigger();
                                 typeLine(window, "3");
                               },
                               [&] { typeLine(window, "4"); }, [&] { typeLine(window, "5"); },
                               [&] { typeLine(window, "1"); },
                               [&] {
                                 // One line of the new pass has been read and the second is
                                 // awaited, so the drawing has to outlast the start of a pass.
                                 drawn = labelsNow();
                                 typeLine(window, "1");
                               },
                               [&] { typeLine(window, "5"); },
                               [&] {
                                 // The sides 1 and 1 cannot reach across 5, so the pass has ended
                                 // in a message and not in a report.
                                 afterMessage = panelOf(window).drawing();
                                 emptied = pixelsOf(panelOf(window));
                                 press(window, Qt::Key_D, Qt::ControlModifier);
                               }});
  EXPECT_EQ(runSession(window), 0);
  EXPECT_FALSE(person.ranOutOfSteps());
  EXPECT_EQ(drawn, (std::vector<std::string>{"B", "C", "A", "5' 0.00\"", "3' 0.00\"", "4' 0.00\""}))
      << "the drawing of 3, 4, 5 while 1, 1, 5 is typed";
  EXPECT_FALSE(afterMessage) << "no triangle possible for 1, 1, 5";
  // Shows that the last step did run and took a picture. A null image has no pixels, so the check
  // below would pass without looking at anything.
  ASSERT_FALSE(emptied.isNull());
  EXPECT_EQ(strayPixelsOutside(emptied, QRectF(), QColor(0, 0, 252)), 0) << "the panel is empty";
}

TEST(DesktopWindow, ShowsTheDetailsInAPanelWithF4AndTheViewMenu) {
  DesktopWindow window;
  DesktopMainWindow& frame = window.mainWindow();
  QString afterReport;
  QString afterMessage;
  QString copied;
  std::vector<std::string> gridRows;
  const Person person(window,
                      {[&] {
                         EXPECT_FALSE(frame.detailsShown()) << "hidden at start";
                         press(window, Qt::Key_F4);
                         EXPECT_TRUE(action(window, "detailsAction").isChecked());
                         EXPECT_TRUE(waitUntil([&] { return frame.detailsShown(); }));
                         EXPECT_TRUE(gridOf(window).hasFocus()) << "typing goes on in the grid";
                         EXPECT_EQ(frame.detailsText(), "") << "nothing before a report";
                         typeLine(window, "3");
                       },
                       [&] { typeLine(window, "4"); }, [&] { typeLine(window, "5"); },
                       [&] {
                         afterReport = frame.detailsText();
                         // The rows are taken at the moment the details are filled, so the two can
                         // be compared after the session.
                         gridRows = window.picture().rows;
                         // Its text is selectable and copies as any text does.
                         auto* text = frame.findChild<QPlainTextEdit*>(QStringLiteral("details"));
                         ASSERT_NE(text, nullptr);
                         text->selectAll();
                         text->copy();
                         // Read before the next line is typed, while the panel still holds this
                         // report.
                         copied = QGuiApplication::clipboard()->text();
                         typeLine(window, "1");
                       },
                       [&] { typeLine(window, "1"); }, [&] { typeLine(window, "5"); },
                       [&] {
                         // The pass 1, 1, 5 has just ended in a message, which must empty the
                         // panel even though it stays open.
                         afterMessage = frame.detailsText();
                         action(window, "detailsAction").trigger();
                         EXPECT_FALSE(action(window, "detailsAction").isChecked());
                         EXPECT_TRUE(waitUntil([&] { return !frame.detailsShown(); }));
                         press(window, Qt::Key_D, Qt::ControlModifier);
                       }});
  EXPECT_EQ(runSession(window), 0);
  EXPECT_FALSE(person.ranOutOfSteps());
  const QStringList lines = afterReport.split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 14);
  EXPECT_EQ(lines[0], " Found from three sides");
  EXPECT_EQ(lines[1], " Kind            = right, scalene");
  // 3 + 4 + 5 = 12, in feet and inches and again as a decimal.
  EXPECT_EQ(lines[2], QString::fromUtf8(" Perimeter       =      12',   0.00\"     12.0000"));
  EXPECT_EQ(copied, afterReport);
  EXPECT_EQ(afterMessage, "") << "no triangle possible for 1, 1, 5";
  // The details belong to their panel; the grid must stay as it is without them.
  for (const std::string& row : gridRows) {
    EXPECT_EQ(row.find("Perimeter"), std::string::npos) << "never in the grid: " << row;
  }
}

TEST(DesktopWindow, RoundsTheWorkingToTheFractionOfAnInchChosenInTheViewMenu) {
  // Handing over `addWorking` is what puts the working into the details. The other tests leave it
  // out and get the shorter text.
  DesktopWindow window(&addWorking);
  DesktopMainWindow& frame = window.mainWindow();
  // Gathers the denominators whose menu entries are ticked. The tests compare the whole list, so
  // two ticks at once would fail as surely as none.
  const auto ticked = [&window] {
    std::vector<int> denominators;
    for (const InchFractionChoice& choice : inchFractionChoices()) {
      // The entries are named after their denominators, "fraction64Action" for example.
      const std::string name = "fraction" + std::to_string(choice.denominator) + "Action";
      if (action(window, name.c_str()).isChecked()) {
        denominators.push_back(choice.denominator);
      }
    }
    return denominators;
  };
  const auto holds = [&frame](const char* text) {
    return frame.detailsText().contains(QString::fromUtf8(text));
  };
  std::vector<int> tickedAtStart;
  QString menuTitle;
  const Person person(window,
                      {[&] {
                         tickedAtStart = ticked();
                         auto* menu = frame.findChild<QMenu*>(QStringLiteral("fractionMenu"));
                         ASSERT_NE(menu, nullptr);
                         menuTitle = menu->title();
                         press(window, Qt::Key_F4);
                         typeLine(window, "3");
                       },
                       [&] { typeLine(window, "4"); }, [&] { typeLine(window, "5"); },
                       [&] {
                         // 3-4-5's height onto BC is 2' 4.8", to sixteenths as the program starts.
                         EXPECT_TRUE(holds(" In metres, and in inches to the nearest 1/16:"))
                             << frame.detailsText().toStdString();
                         // 3 * 4 / 5 is 2.4 ft, or 2' 4.8". In sixteenths 4.8 is 76.8, rounded to
                         // 77, which is 4 13/16 or 4.8125. The number in brackets is the exact
                         // value less the rounded one, -0.0125, shown as -0.013.
                         EXPECT_TRUE(holds("2' 4 13/16\" (-0.013\")"));
                         // Chosen with the report already shown and no new line typed, so the
                         // panel has to be written again at once. In sixty-fourths 4.8 is 307.2,
                         // rounded to 307, which is 4 51/64 or 4.796875, and 0.003 is left over.
                         action(window, "fraction64Action").trigger();
                         EXPECT_TRUE(waitUntil([&] { return holds("2' 4 51/64\" (+0.003\")"); }))
                             << frame.detailsText().toStdString();
                         EXPECT_TRUE(holds(" In metres, and in inches to the nearest 1/64:"));
                         EXPECT_EQ(ticked(), std::vector<int>{64});
                         keepScreenshot(window, "desktop-fraction-64");
                         typeLine(window, "5");
                       },
                       [&] { typeLine(window, "8"); }, [&] { typeLine(window, ""); },
                       [&] { typeLine(window, "30"); },
                       [&] {
                         // Remembered for the passes that follow: 9.9282 ft is 9' 11 9/64".
                         EXPECT_TRUE(holds(" In metres, and in inches to the nearest 1/64:"));
                         EXPECT_FALSE(holds("nearest 1/16"));
                         EXPECT_EQ(ticked(), std::vector<int>{64});
                         // Another change after a later report, to show that the choice can be
                         // made again at any prompt.
                         action(window, "fraction2Action").trigger();
                         EXPECT_TRUE(waitUntil([&] { return holds("nearest 1/2:"); }));
                         EXPECT_EQ(ticked(), std::vector<int>{2});
                         press(window, Qt::Key_D, Qt::ControlModifier);
                       }});
  EXPECT_EQ(runSession(window), 0);
  EXPECT_FALSE(person.ranOutOfSteps());
  EXPECT_EQ(tickedAtStart, std::vector<int>{16});
  EXPECT_EQ(menuTitle, QStringLiteral("&Fraction of an Inch"));
  // The choice can still be read from the window once the session is over.
  EXPECT_EQ(window.inchFraction(), 2);
}

TEST(DesktopWindow, CopiesTheDetailsPanelsSelectionOrAllOfItAndClosesItByItsOwnButton) {
  DesktopWindow window;
  window.configure(settings);
  DesktopMainWindow& frame = window.mainWindow();
  std::vector<std::string> copied;
  QSize before;
  QSize withDetails;
  QSize afterClosing;
  bool coreHidesThem = false;
  const Person person(window,
                      {[&] { typeLine(window, "3"); }, [&] { typeLine(window, "4"); },
                       [&] { typeLine(window, "5"); },
                       [&] {
                         // The size to which the window must return when the panel is closed.
                         before = frame.size();
                         press(window, Qt::Key_F4);
                         ASSERT_TRUE(waitUntil([&] { return frame.detailsShown(); }));
                         withDetails = frame.size();
                         auto* text = frame.findChild<QPlainTextEdit*>(QStringLiteral("details"));
                         ASSERT_NE(text, nullptr);
                         // Edit > Copy serves the panel while its text has the focus; in
                         // CopiesTheCellsDraggedOver the same action copies from the grid.
                         text->setFocus();
                         // " Kind            = right, scalene" is the second line.
                         QTextCursor cursor = text->textCursor();
                         // The first line has 23 characters and a line end, so the second starts
                         // at 24. In it "right" begins after 19 characters and ends after 24,
                         // which makes the selection 43 to 48.
                         cursor.setPosition(24 + 19);
                         cursor.setPosition(24 + 24, QTextCursor::KeepAnchor);
                         text->setTextCursor(cursor);
                         action(window, "copyAction").trigger();
                         copied.push_back(clipboardText());
                         // The focus stays in the text and just the selection goes, so this second
                         // copy takes all of the details.
                         cursor.clearSelection();
                         text->setTextCursor(cursor);
                         action(window, "copyAction").trigger();
                         copied.push_back(clipboardText());
                         // The panel's own close button asks as View > Details does.
                         frame.findChild<QDockWidget*>(QStringLiteral("detailsDock"))->close();
                         ASSERT_TRUE(waitUntil([&] { return !frame.detailsShown(); }));
                         coreHidesThem = !window.picture().detailsShown;
                         EXPECT_FALSE(action(window, "detailsAction").isChecked());
                         ASSERT_TRUE(waitUntil([&] { return frame.size() == before; }));
                         afterClosing = frame.size();
                         // Sent to the grid itself, so it ends the session although the focus was
                         // last moved to the details.
                         press(window, Qt::Key_D, Qt::ControlModifier);
                       }});
  EXPECT_EQ(runSession(window), 0);
  EXPECT_FALSE(person.ranOutOfSteps());
  ASSERT_EQ(copied.size(), 2u);
  EXPECT_EQ(copied[0], "right");
  // The 48 characters are the first line with its line end, 24, and the second up to the end of
  // "right", another 24.
  EXPECT_EQ(copied[1].substr(0, 48), " Found from three sides\n Kind            = right");
  // Fourteen lines have 13 line ends between them, so none follows the last line.
  EXPECT_EQ(std::count(copied[1].begin(), copied[1].end(), '\n'), 13);
  EXPECT_GT(withDetails.height(), before.height()) << "the window grew by the panel";
  EXPECT_TRUE(coreHidesThem);
  EXPECT_EQ(afterClosing, before) << "and shrank back";
}

TEST(DesktopWindow, EndsTheProgramWithStatusZero) {
  struct Case {
    const char* name;
    std::function<void(DesktopWindow&)> end;
  };
  const Case cases[] = {
      {"the close button", [](DesktopWindow& window) { window.mainWindow().close(); }},
      {"File > Exit", [](DesktopWindow& window) { action(window, "exitAction").trigger(); }},
      {"Ctrl+Q", [](DesktopWindow& window) { press(window, Qt::Key_Q, Qt::ControlModifier); }},
      {"Ctrl+D on an empty line",
       [](DesktopWindow& window) { press(window, Qt::Key_D, Qt::ControlModifier); }},
      {"X", [](DesktopWindow& window) { typeLine(window, "X"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DesktopWindow window;
    // A side is answered first, so that the program is ended in the middle of a pass and not just
    // at its first prompt.
    const Person person(window, {[&] { typeLine(window, "3"); }, [&] { c.end(window); }});
    EXPECT_EQ(runSession(window), 0);
    EXPECT_FALSE(person.ranOutOfSteps());
    // Checked while `window` still exists, so the window must have been hidden by the ending and
    // not by its destruction.
    EXPECT_FALSE(window.mainWindow().isVisible()) << "the window closes at once";
  }
}

// The transcript that the stream window writes for `lines`, as --transcript does.
std::string streamTranscript(const std::string& lines) {
  std::istringstream in(lines);
  std::ostringstream out;
  {
    // The inner block ends the stream window before `out` is read, so anything it writes on its
    // way out is in the text too.
    StreamWindow stream(in, out);
    runSession(stream);
  }
  return out.str();
}

std::string fileText(const QString& path) {
  QFile file(path);
  // Opened without text mode, so line ends are compared exactly as they were written.
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return file.readAll().toStdString();
}

// The events themselves reach a screen reader only through a platform's
// bridge, which the headless platform has not: accessibility_test.sh hears
// them. Here, what a reader finds when it looks.
TEST(DesktopWindow, ShowsScreenReadersTheGridsTextItsCaretAndEachOutcomeInWords) {
  DesktopWindow window;
  // The interface is asked for anew at each use instead of being kept across the steps.
  const auto grid = [&window] { return QAccessible::queryAccessibleInterface(&gridOf(window)); };
  // The words to be spoken are the name of the grid's one child, which has the role of a
  // notification.
  const auto said = [&grid] { return grid()->child(0)->text(QAccessible::Name).toStdString(); };
  std::string typing;
  // No caret can be at -1, so a step that did not run is noticed.
  int caretWhileTyping = -1;
  std::string name;
  std::string afterThreeSides;
  const Person person(window, {[&] { typeLine(window, "3"); }, [&] { typeLine(window, "4"); },
                               [&] { typeLine(window, "5"); },
                               [&] {
                                 afterThreeSides = said();
                                 // Not a valid length. The caret and text are looked at while it
                                 // is being typed, and Return then has it refused.
                                 type(window, "1a");
                                 QAccessibleTextInterface* text = grid()->textInterface();
                                 typing = text->text(0, text->characterCount()).toStdString();
                                 caretWhileTyping = text->cursorPosition();
                                 name = grid()->text(QAccessible::Name).toStdString();
                                 press(window, Qt::Key_Return);
                               },
                               [&] {
                                 // The refusal names the prompt and what was typed, so the same
                                 // function that makes the window's words is given both.
                                 EXPECT_EQ(said(),
                                           spokenRefusal("  Side AB (feet, inches) = ", "1a"));
                                 typeLine(window, "x");
                               }});
  EXPECT_EQ(runSession(window), 0);
  EXPECT_FALSE(person.ranOutOfSteps());
  // The rows as text, the caret behind what is typed, the line named by its prompt.
  EXPECT_TRUE(typing.starts_with("\n\n\n Side AB =       3',   0.00\"      3.0000\n")) << typing;
  EXPECT_TRUE(typing.ends_with("\n  Side AB (feet, inches) = 1a")) << typing;
  // The caret counts the toolkit's characters. The text has to be turned back for its length,
  // since the degree sign takes two bytes in UTF-8 but is one character in a QString.
  EXPECT_EQ(caretWhileTyping, static_cast<int>(QString::fromStdString(typing).size()));
  // The prompt without its leading blanks and without the " = " at its end.
  EXPECT_EQ(name, "Side AB (feet, inches)");
  EXPECT_EQ(grid()->role(), QAccessible::EditableText);
  ASSERT_EQ(grid()->childCount(), 1);
  EXPECT_EQ(grid()->child(0)->role(), QAccessible::Notification);
  EXPECT_TRUE(afterThreeSides.starts_with("Side AB: 3 feet 0.00 inches, 3.0000 feet. Side AC:"))
      << afterThreeSides;
}

// `text` with every run of blanks one blank and none at a line's ends: how
// a PDF's text reads back, which keeps the words and their order but not
// the blanks between them.
std::string withSingleBlanks(std::string_view text) {
  std::string single;
  for (const char c : text) {
    // Skips a blank at the start of the text, after another blank or after a line break. "  Side
    // AB =   3'" becomes "Side AB = 3'".
    if (c == ' ' && (single.empty() || single.back() == ' ' || single.back() == '\n')) {
      continue;
    }
    // Before a line break one blank at most can be waiting, because longer runs were cut above, so
    // taking one away is enough. A blank at the very end of a text without a line break stays.
    if (c == '\n' && !single.empty() && single.back() == ' ') {
      single.pop_back();
    }
    single += c;
  }
  return single;
}

// The text of a PDF as pdftotext reads it back, with single blanks; nothing
// when poppler-utils is missing.
std::optional<std::string> pdfText(const QString& path) {
  QProcess reader;
  reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
  // `waitForFinished` is false when the tool could not be started as well as when it took over 20
  // seconds. A file the tool cannot read also gives nothing, so callers cannot tell these cases
  // apart.
  if (!reader.waitForFinished(20000) || reader.exitStatus() != QProcess::NormalExit ||
      reader.exitCode() != 0) {
    return std::nullopt;
  }
  std::string text(1, '\n');  // so that every line, the first too, follows a line break
  text += withSingleBlanks(reader.readAllStandardOutput().toStdString());
  return text;
}

// Its first page as a picture for people to look at, left in the build folder.
void keepPdfPage(const QString& path, const std::string& name) {
  const std::filesystem::path picture = std::filesystem::path(SOLVANCE_SCREENSHOT_FOLDER) / name;
  // The outcome is not looked at: the picture is an extra, and a machine without pdftoppm must not
  // fail for it. The tool adds ".png" to the name itself.
  QProcess::execute(QStringLiteral("pdftoppm"),
                    {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                     QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-singlefile"), path,
                     QString::fromStdString(picture.string())});
}

TEST(DesktopWindow, ExportsTheLastResultAsAPdfAndCopiesItsCommandLine) {
  const QTemporaryDir folder;
  DesktopWindow window;
  DesktopMainWindow& main = window.mainWindow();
  const std::vector<std::string> actions = {"printAction", "exportPdfAction",
                                            "copyCommandLineAction"};
  std::vector<bool> enabledBefore;
  std::string command;
  std::vector<bool> written;
  std::string printJob;
  const auto exportAs = [&](const char* name) {
    written.push_back(main.exportPdfTo(folder.filePath(QString::fromLatin1(name))));
  };
  const Person person(
      window, {[&] {
                 for (const std::string& name : actions) {
                   enabledBefore.push_back(action(window, name.c_str()).isEnabled());
                 }
                 // No triangle has been solved yet, so the export has to answer false. This is the
                 // first entry of `written`.
                 written.push_back(main.exportPdfTo(folder.filePath("none.pdf")));
                 typeLine(window, "3");
               },
               [&] { typeLine(window, "4"); }, [&] { typeLine(window, "5"); },
               [&] {
                 // The result of the pass just finished. The export after the second pass must
                 // show that one instead.
                 exportAs("three-sides.pdf");
                 action(window, "copyCommandLineAction").trigger();
                 // Read at once, because the clipboard is shared and the result it describes is
                 // replaced by the next pass.
                 command = clipboardText();
                 typeLine(window, "5");
               },
               [&] { typeLine(window, "8"); }, [&] { typeLine(window, ""); },
               [&] { typeLine(window, "30"); },
               [&] {
                 exportAs("two-triangles.pdf");
                 // Ctrl+P opens the print dialog, which is left unused.
                 auto* waiting = new QTimer(&main);
                 QObject::connect(waiting, &QTimer::timeout, [&printJob, waiting] {
                   auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
                   if (dialog == nullptr) {
                     return;
                   }
                   waiting->stop();
                   // Deleted later and not here, since the timer is still sending the signal that
                   // runs this code.
                   waiting->deleteLater();
                   // The title must already be set on the printer when the dialog opens, as the
                   // dialog is rejected and nothing is printed.
                   printJob = dialog->printer()->docName().toStdString();
                   dialog->reject();
                 });
                 waiting->start(10);
                 press(window, Qt::Key_P, Qt::ControlModifier);
                 typeLine(window, "x");
               }});
  EXPECT_EQ(runSession(window), 0);
  EXPECT_FALSE(person.ranOutOfSteps());
  EXPECT_EQ(enabledBefore, (std::vector<bool>{false, false, false}));
  EXPECT_EQ(written, (std::vector<bool>{false, true, true}));
  // The empty third answer belongs to the later pass; here the three sides are given in the order
  // in which they were asked.
  EXPECT_EQ(command, "solvance AB=3 AC=4 BC=5");
  EXPECT_EQ(action(window, "printAction").shortcuts(),
            QKeySequence::keyBindings(QKeySequence::Print));

  const std::optional<std::string> one = pdfText(folder.filePath("three-sides.pdf"));
  // What can be checked without reading a PDF stands above this point, since skipping leaves the
  // test.
  if (!one) {
    GTEST_SKIP() << "pdftotext (poppler-utils) is missing: the PDFs were written, not read";
  }
  const std::string x = std::to_string(std::lround(main.devicePixelRatioF()));
  keepPdfPage(folder.filePath("three-sides.pdf"), "desktop_printed_three_sides-x" + x);
  keepPdfPage(folder.filePath("two-triangles.pdf"), "desktop_printed_two_triangles-x" + x);
  for (const std::string_view line :
       {"Solvance: triangle ABC", "solvance AB=3 AC=4 BC=5",
        " Side AB =       3',   0.00\"      3.0000",
        " Angle ACB =    36\u00ba,  52.19'     36.8699       0.6435011 radians",
        " Area =          6 sq ft,   0.00 sq in         6.0000", " Found from three sides"}) {
    // A line break on both sides makes the search match whole lines, so a text that merely
    // contains the wanted one does not count. The break that `pdfText` puts in front lets the
    // first line match too.
    std::string wanted(1, '\n');
    wanted += withSingleBlanks(line);
    wanted += '\n';
    EXPECT_NE(one->find(wanted), std::string::npos) << line << " in\n" << *one;
  }
  // The drawing's labels are text too.
  EXPECT_NE(one->find("\n5' 0.00\"\n"), std::string::npos) << *one;
  const std::optional<std::string> two = pdfText(folder.filePath("two-triangles.pdf"));
  // The tool has just read the first file, so a failure here is the fault of this PDF and not a
  // reason to skip.
  ASSERT_TRUE(two.has_value());
  // The blank third answer is left out of the command line, and the angle is given by its name.
  EXPECT_NE(two->find("solvance AB=5 AC=8 ACB=30"), std::string::npos) << *two;
  EXPECT_NE(two->find("\nOR\n"), std::string::npos) << *two;
  EXPECT_NE(two->find("the second of two"), std::string::npos) << *two;
  // A printer prints the same lines, under the same title; its pages may
  // break elsewhere, on its own paper and margins.
  EXPECT_EQ(printJob, "Solvance: AB=5 AC=8 ACB=30");
  // Prints through a printer object that writes a PDF, so that the printing path can be read back
  // without a real printer.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(folder.filePath("printed.pdf"));
  // The session is over by now, but the main window still holds the last result to be printed.
  ASSERT_TRUE(printResult(printer, main.printedPage(), QFont(gridOf(window).fontFamily())));
  const auto withoutPageBreaks = [](std::string text) {
    // pdftotext marks the end of a page with a form feed. These are removed from both texts, so
    // that the same lines compare equal wherever the pages break.
    std::erase(text, '\f');
    return text;
  };
  // A file that could not be read counts as an empty text and so fails the comparison.
  EXPECT_EQ(withoutPageBreaks(pdfText(folder.filePath("printed.pdf")).value_or("")),
            withoutPageBreaks(*two));
}

TEST(DesktopWindow, SavesTheSessionsTranscriptWithFileSaveSession) {
  auto owned = std::make_unique<DesktopWindow>();
  // The references to the window and its record are taken before the window is handed over below.
  // They stay good as long as `recorded` lives.
  DesktopWindow& window = *owned;
  TranscriptOutput& record = *owned->sessionRecord();
  // Passes the dialogue on to the desktop window and writes it to the record. The session runs on
  // this outer window, while the person goes on acting on the one inside.
  const auto recorded = std::make_unique<TranscriptWindow>(std::move(owned), record);
  EXPECT_EQ(action(window, "saveSessionAction").shortcuts(),
            QKeySequence::keyBindings(QKeySequence::Save));
  const QTemporaryDir folder;
  const QString during = folder.filePath("during.txt");
  const QString after = folder.filePath("after.txt");
  bool savedDuring = false;
  const Person person(window, {[&] { typeLine(window, "3"); }, [&] { typeLine(window, "4"); },
                               [&] { typeLine(window, "5"); },
                               [&] {
                                 // Saved while the fourth line is awaited, so the report is
                                 // complete but the "x" has not been typed.
                                 savedDuring = window.mainWindow().saveSessionTo(during);
                                 typeLine(window, "x");
                               }});
  EXPECT_EQ(runSession(*recorded), 0);
  // The window is closed by now, yet the record can still be saved in full.
  EXPECT_TRUE(window.mainWindow().saveSessionTo(after));
  // The stream window serves as the measure: both ways of running the same lines must leave the
  // same transcript.
  EXPECT_EQ(fileText(after), streamTranscript("3\n4\n5\nx\n"));
  // During the session: everything up to the last line typed.
  ASSERT_TRUE(savedDuring);
  const std::string soFar = fileText(during);
  // Searching backwards from position 0 can match at the start alone, so this asks whether the
  // full transcript begins with the part saved so far.
  EXPECT_EQ(streamTranscript("3\n4\n5\nx\n").rfind(soFar, 0), 0u);
  // An empty file would pass as a beginning too, so the report must be seen to be in it.
  EXPECT_NE(soFar.find(" Area ="), std::string::npos);
  // A file that cannot be written is refused.
  EXPECT_FALSE(window.mainWindow().saveSessionTo(folder.filePath("no/such/folder/s.txt")));
}

}  // namespace
}  // namespace solvance
