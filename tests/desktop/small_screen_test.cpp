// The desktop window on a small screen (1400 x 900, run at scale factors 1
// and 2 by the build): it fits the screen's available area however it is
// zoomed or widened, and at its smallest size it still shows every column
// and a whole pass, the drawing giving way beside it.

#include <gtest/gtest.h>

#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/core/cell_metrics.h"
#include "app/core/spoken_text.h"
#include "app/core/user_texts.h"
#include "app/desktop/desktop_backend.h"
#include "app/desktop/desktop_main_window.h"
#include "app/desktop/drawing_panel.h"
#include "app/desktop/grid_widget.h"
#include "app/desktop/toolkit.h"
#include "app/dialogue/dialogue.h"
#include "app/dialogue/session.h"

namespace solvance {
namespace {

// Ties the base class, which takes ownership of the backend, to a reference to that backend's main
// window, so that the test can drive the widgets while the session runs on the same object. The
// public constructor hands a raw pointer to the private one because the pointer is needed twice:
// once to give to the base, once to ask for the window.
class DesktopWindow final : public InteractiveWindow {
 public:
  DesktopWindow() : DesktopWindow(new DesktopBackend) {}
  DesktopMainWindow& mainWindow() { return mainWindow_; }

 private:
  // The base is initialised before mainWindow_, so the backend already has its owner when it is
  // asked for its window.
  explicit DesktopWindow(DesktopBackend* backend)
      : InteractiveWindow(std::unique_ptr<DesktopBackend>(backend),
                          aboutKeyHelp(FrontEnd::desktop)),
        mainWindow_(backend->mainWindow()) {}
  DesktopMainWindow& mainWindow_;
};

// Polls every 10 ms, up to about 5 seconds, with QTest::qWait keeping events flowing so that the
// condition can come true. A condition that already holds costs no wait, and the final call
// decides the result after a timeout.
bool waitUntil(const std::function<bool()>& condition) {
  for (int waited = 0; !condition() && waited < 5000; waited += 10) {
    QTest::qWait(10);
  }
  return condition();
}

// Where the window's frame stands against the screen's available area.
std::string placeOf(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QRect room = window.screen()->availableGeometry();
  return std::to_string(frame.width()) + "x" + std::to_string(frame.height()) + " at " +
         std::to_string(frame.x()) + "," + std::to_string(frame.y()) + " in " +
         std::to_string(room.width()) + "x" + std::to_string(room.height());
}

// The frame geometry counts the title bar and borders, so a window whose contents alone would fit
// can still fail.
bool inside(const QWidget& window) {
  return window.screen()->availableGeometry().contains(window.frameGeometry());
}

TEST(DesktopWindowOnASmallScreen, FitsTheScreenAndShowsAWholePassAtItsSmallestSize) {
  // Qt gives the width in device-independent pixels: at scale factor 2 it is 700, and 700 * 2 =
  // 1400.
  ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().width() *
                std::lround(QGuiApplication::primaryScreen()->devicePixelRatio()),
            1400)
      << "run on the 1400 x 900 screen";
  DesktopWindow window;
  window.configure(dialogueWindowSettings());
  DesktopMainWindow& frame = window.mainWindow();
  GridWidget& grid = frame.grid();
  DrawingPanel& panel = frame.drawing();
  std::vector<std::string> outside;
  bool ranOut = false;
  std::string smallest;
  GridPlacement placement;
  QRect gridBox;
  QRect panelBox;
  QSize minimum;
  // Collects misfits instead of stopping at the first, so one run names each stage that left the
  // screen.
  const auto check = [&](const std::string& when) {
    if (!inside(frame)) {
      outside.push_back(when + ": " + placeOf(frame));
    }
  };
  const std::vector<std::function<void()>> steps = {
      [&] { check("at start"); },
      [&] {
        // AB 5, AC 8 and angle ACB 30 give two triangles, since 8 * sin 30° = 4 is less than 5 and
        // 5 is less than 8.
        for (const char* line : {"5", "8", "", "30"}) {
          QTest::keyClicks(&grid, line);
          QTest::keyClick(&grid, Qt::Key_Return);
        }
      },
      [&] {
        QTest::keyClick(&grid, Qt::Key_F3);
        waitUntil([&] { return panel.isVisible(); });
        check("with the drawing");
        QTest::keyClick(&grid, Qt::Key_F4);
        waitUntil([&] { return frame.detailsShown(); });
        check("with the drawing and the details");
        for (int step = 0; step < 6; ++step) {
          QTest::keyClick(&grid, Qt::Key_Plus, Qt::ControlModifier);
          QTest::qWait(20);
          check("zoomed in " + std::to_string(step + 1) + " times");
        }
        QTest::keyClick(&grid, Qt::Key_F4);
        waitUntil([&] { return !frame.detailsShown(); });
        // As small as the person may make it by hand: its smallest size.
        frame.resize(1, 1);
        // Lets the layout settle before the sizes are read.
        QTest::qWait(50);
        smallest = placeOf(frame);
        // Copied now because the expectations run only after the window has been closed.
        placement = grid.placement();
        gridBox = grid.geometry();
        panelBox = panel.geometry();
        minimum = frame.minimumSizeHint();
        const std::filesystem::path shot = std::filesystem::path(SOLVANCE_SCREENSHOT_FOLDER) /
                                           ("desktop_smallest_on_1400x900-scale" +
                                            qgetenv("QT_SCALE_FACTOR").toStdString() + ".png");
        frame.grab().save(QString::fromStdString(shot.string()));
      }};
  // Each step as soon as the window waits for a line and has the keyboard.
  const QString caption = QString::fromStdString(dialogueWindowSettings().caption);
  std::size_t next = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    // A tick that comes too early does nothing; the next one, 30 ms later, tries again.
    if (frame.statusText() != caption || !frame.isActiveWindow()) {
      return;
    }
    // Reached one tick after the last step; ranOut tells this ending from a session that stopped
    // before its steps were done.
    if (next == steps.size()) {
      ranOut = true;
      frame.close();
      return;
    }
    steps[next++]();
  });
  timer.start(30);
  // Blocks until the session ends, the timer running the steps meanwhile.
  EXPECT_EQ(runSession(window), 0);
  EXPECT_TRUE(ranOut);
  EXPECT_EQ(outside, std::vector<std::string>{});
  SCOPED_TRACE(smallest);
  EXPECT_TRUE(placement.everyColumnFits) << "all 80 columns";
  EXPECT_GE(placement.rowsShown, passRowCount) << "a whole pass's rows";
  EXPECT_GE(panelBox.left(), gridBox.right()) << "the drawing beside the grid, never over it";
  const QRect room = frame.screen()->availableGeometry();
  EXPECT_LE(minimum.width(), room.width());
  EXPECT_LE(minimum.height(), room.height());
}

}  // namespace
}  // namespace solvance
