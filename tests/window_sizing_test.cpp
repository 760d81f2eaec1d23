#include "app/core/window_sizing.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace solvance {
namespace {

// A monospace font whose cells are 0.6 of its size wide (rounded) and its size tall.
FontMeasures fakeFont(int pixelSize) {
  return {0.6 * pixelSize, 0.75 * pixelSize, 0.25 * pixelSize};
}

WindowMetrics metricsAt(double ratio) { return {ratio, 1, fakeFont}; }

const ScreenRect largeRoom{0, 0, 1600, 1000};

// A window with no frame around it at (left, top), `width` by `height`
// inside, of which the grid takes all but the drawing panel's width and 28
// logical pixels of menu bar.
WindowGeometry windowAt(int left, int top, int width, int height, int drawingWidth = 0,
                        double ratio = 1.0, ScreenRect room = largeRoom) {
  WindowGeometry geometry;
  geometry.frame = {left, top, width, height};
  geometry.width = width;
  geometry.height = height;
  geometry.drawingWidth = drawingWidth;
  geometry.grid = placeGrid(static_cast<int>((width - drawingWidth) * ratio),
                            static_cast<int>((height - 28) * ratio), fakeFont);
  geometry.room = room;
  return geometry;
}

// What a sizing decides that a platform carries out: its frame, its inside,
// its panel, its font's size and its zoom.
struct Sized {
  ScreenRect frame;
  int width = 0;
  int height = 0;
  int drawingWidth = 0;
  int pixelSize = 0;
  int zoomSteps = 0;
  bool operator==(const Sized&) const = default;
};

std::optional<Sized> decided(const std::optional<WindowSizing>& sizing) {
  if (!sizing) {
    return std::nullopt;
  }
  return Sized{sizing->frame,        sizing->width,          sizing->height,
               sizing->drawingWidth, sizing->grid.pixelSize, sizing->zoomSteps};
}

std::ostream& operator<<(std::ostream& out, const Sized& s) {
  return out << s.frame.left << "," << s.frame.top << " " << s.frame.width << "x" << s.frame.height
             << " inside " << s.width << "x" << s.height << " panel " << s.drawingWidth << " font "
             << s.pixelSize << " zoom " << s.zoomSteps;
}

TEST(FitOnScreen, KeepsTheWindowInsideTheAvailableArea) {
  // A screen of 1600 x 1000 whose panel takes the top 40 pixels.
  const ScreenRect room{0, 40, 1600, 960};
  struct Case {
    const char* name;
    ScreenRect frame;
    int width;
    int height;
    std::optional<ScreenRect> expected;
  };
  const Case cases[] = {
      {"room enough where it stands", {200, 100, 570, 420}, 850, 420, {{200, 100, 850, 420}}},
      {"right edge reached: moves left", {1200, 100, 570, 420}, 650, 480, {{950, 100, 650, 480}}},
      {"bottom edge reached: moves up", {200, 700, 570, 420}, 650, 480, {{200, 520, 650, 480}}},
      {"exactly as large as the room", {300, 300, 570, 420}, 1600, 960, {{0, 40, 1600, 960}}},
      {"one pixel too wide", {200, 100, 570, 420}, 1601, 480, std::nullopt},
      {"one pixel too tall", {200, 100, 570, 420}, 650, 961, std::nullopt},
      {"above the panel: moves down into the room",
       {-30, 0, 570, 420},
       570,
       420,
       {{0, 40, 570, 420}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(fitOnScreen(c.frame, c.width, c.height, room), c.expected);
  }
}

TEST(FitOnScreen, HonoursARoomThatDoesNotStartAtTheOrigin) {
  // A second screen right of a first one 1920 pixels wide.
  const ScreenRect room{1920, 0, 1280, 1024};
  EXPECT_EQ(fitOnScreen({2900, 50, 570, 420}, 650, 480, room), (ScreenRect{2550, 50, 650, 480}));
  EXPECT_EQ(fitOnScreen({2900, 50, 570, 420}, 1281, 480, room), std::nullopt);
}

TEST(ZoomedWindow, GrowsEveryCellByAPixelKeepingTheRowsAndStaysInTheRoom) {
  // At 570 pixels the grid's cells are 7 x 12 (size 12) and it shows 32 rows;
  // a step in makes them 8 x 14 (size 14), a step out 6 x 10 (size 10).
  struct Case {
    const char* name;
    WindowGeometry now;
    int steps;
    double ratio;
    std::optional<Sized> expected;
  };
  const Case cases[] = {
      {"in", windowAt(200, 100, 570, 420), 1, 1.0, Sized{{200, 100, 650, 484}, 650, 484, 0, 14, 1}},
      {"out", windowAt(200, 100, 570, 420), -1, 1.0,
       Sized{{200, 100, 490, 356}, 490, 356, 0, 10, -1}},
      {"in with the drawing: the panel stays 40 cells wide", windowAt(200, 100, 850, 420, 280), 1,
       1.0, Sized{{200, 100, 970, 484}, 970, 484, 320, 14, 1}},
      {"in at the room's right edge: moves left", windowAt(1000, 100, 570, 420), 1, 1.0,
       Sized{{950, 100, 650, 484}, 650, 484, 0, 14, 1}},
      {"in, too tall for the room", windowAt(200, 0, 570, 420, 0, 1.0, {0, 0, 1600, 450}), 1, 1.0,
       std::nullopt},
      {"out at the smallest font: the columns would not fit", windowAt(200, 100, 330, 420), -1, 1.0,
       std::nullopt},
      {"in at the largest font", windowAt(0, 0, 19300, 420, 0, 1.0, {0, 0, 40000, 1000}), 1, 1.0,
       std::nullopt},
      // Two device pixels to a logical one: cells 14 x 24 become 16 x 27, and
      // 32 rows grow by 96 device pixels, 48 logical ones.
      {"in at a device pixel ratio of 2", windowAt(200, 100, 570, 420, 0, 2.0), 1, 2.0,
       Sized{{200, 100, 650, 468}, 650, 468, 0, 27, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(decided(zoomedWindow(c.now, c.steps, metricsAt(c.ratio))), c.expected);
  }
}

TEST(ZoomedWindow, CountsTheFrameAroundTheInsideAndGivesBackTheSizeItCameFrom) {
  // A frame of 8 pixels each side and 31 above: the room must hold it too.
  WindowGeometry framed = windowAt(200, 100, 570, 420);
  framed.frame = {192, 69, 586, 459};
  framed.room = {0, 0, 1600, 522};
  EXPECT_EQ(decided(zoomedWindow(framed, 1, metricsAt(1.0))), std::nullopt) << "459 + 64 > 522";
  framed.room.height = 523;
  const std::optional<WindowSizing> in = zoomedWindow(framed, 1, metricsAt(1.0));
  ASSERT_TRUE(in);
  EXPECT_EQ(in->frame, (ScreenRect{192, 0, 666, 523})) << "moved up to the room's top";
  // Out again from there: the size it came from.
  WindowGeometry zoomed = windowAt(200, 100, in->width, in->height);
  zoomed.grid.rowsShown = framed.grid.rowsShown;
  const std::optional<WindowSizing> back = zoomedWindow(zoomed, -1, metricsAt(1.0));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 570);
  EXPECT_EQ(back->height, 420);
}

TEST(WindowWithDrawing, WidensByThePanelOrZoomsOutUntilBothFit) {
  struct Case {
    const char* name;
    WindowGeometry now;
    std::optional<Sized> expected;
  };
  const Case cases[] = {
      {"room enough", windowAt(200, 100, 570, 420),
       Sized{{200, 100, 850, 420}, 850, 420, 280, 12, 0}},
      // 850 pixels do not fit 800; a step out gives cells 6 x 10 and a panel
      // of 240, and the window moves left to stay in the room.
      {"a narrow room: a step out", windowAt(200, 100, 570, 420, 0, 1.0, {0, 0, 800, 1000}),
       Sized{{70, 100, 730, 356}, 730, 356, 240, 10, -1}},
      {"too narrow a room for the smallest font",
       windowAt(0, 0, 570, 420, 0, 1.0, {0, 0, 300, 1000}), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(decided(windowWithDrawing(c.now, metricsAt(1.0))), c.expected);
  }
  EXPECT_EQ(decided(windowWithoutDrawing(windowAt(200, 100, 850, 420, 280))),
            (Sized{{200, 100, 570, 420}, 570, 420, 0, 12, 0}))
      << "and narrows back by the panel";
}

TEST(ActualSizeWindow, GoesBackToTheSettingsSizeWithThePanelAsShown) {
  struct Case {
    const char* name;
    WindowGeometry now;
    std::optional<Sized> expected;
  };
  const Case cases[] = {
      {"zoomed in", windowAt(200, 100, 650, 484), Sized{{200, 100, 570, 420}, 570, 420, 0, 12, 0}},
      {"zoomed out with the drawing", windowAt(200, 100, 730, 356, 240),
       Sized{{200, 100, 850, 420}, 850, 420, 280, 12, 0}},
      {"the drawing in a narrow room: the largest zoom that fits",
       windowAt(70, 100, 730, 356, 240, 1.0, {0, 0, 800, 1000}),
       Sized{{70, 100, 730, 356}, 730, 356, 240, 10, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(decided(actualSizeWindow(c.now, 570, 420, metricsAt(1.0))), c.expected);
  }
}

TEST(DetailsGrowth, IsThePanelsHeightAsFarAsTheRoomBelowTheWindowAllows) {
  struct Case {
    const char* name;
    int panelHeight;
    ScreenRect room;
    int expected;
  };
  const ScreenRect frame{200, 100, 570, 420};
  const Case cases[] = {
      {"room enough", 240, {0, 0, 1600, 1000}, 240},
      {"80 pixels below the window", 240, {0, 0, 1600, 600}, 80},
      {"none below", 240, {0, 0, 1600, 520}, 0},
      {"the window reaching past the room's bottom", 240, {0, 0, 1600, 400}, 0},
      {"a room that starts lower down", 240, {0, 40, 1600, 560}, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(detailsGrowth(c.panelHeight, frame, c.room), c.expected);
  }
}

}  // namespace
}  // namespace solvance
