/*
 * Checks the placing of a window that is about to change size, so that it stays within the usable
 * part of a screen. Each case gives the present frame and the new size, and expects either a
 * shifted rectangle or nothing when the size cannot fit.
 */
#include "app/desktop/screen_fit.h"

#include <gtest/gtest.h>

#include <optional>

namespace solvance {
namespace {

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
  // Right edge: 1200 + 650 = 1850 passes 1600, so the left becomes 1600 - 650 = 950. Bottom edge:
  // 700 + 480 passes 1000, so the top becomes 520.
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
  // The right limit is 1920 + 1280 = 3200, so the left becomes 3200 - 650 = 2550.
  EXPECT_EQ(fitOnScreen({2900, 50, 570, 420}, 650, 480, room), (ScreenRect{2550, 50, 650, 480}));
  EXPECT_EQ(fitOnScreen({2900, 50, 570, 420}, 1281, 480, room), std::nullopt);
}

}  // namespace
}  // namespace solvance
