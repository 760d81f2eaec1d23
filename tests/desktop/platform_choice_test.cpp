/*
 * These tests check how the desktop program picks a display platform and what it reports when no
 * window can open. A table feeds described display environments to platformsToTry and compares the
 * whole semicolon-separated list, so the order counts. Two further tests cover telling an
 * unplanned headless start from a requested one, and the wording of the message.
 */
#include "app/desktop/platform_choice.h"

#include <gtest/gtest.h>

namespace solvance {
namespace {

TEST(PlatformsToTry, EndsWithTheHeadlessPlatform) {
  struct Case {
    const char* name;
    // Filled by position: the platform asked for, the X display, the Wayland display, the session
    // type and the desktop.
    DisplayEnvironment environment;
    std::string expected;
  };
  const Case cases[] = {
      {"an X session", {"", ":0", "", "x11", "XFCE"}, "xcb;offscreen"},
      {"nothing known", {}, "xcb;offscreen"},
      {"a Wayland session", {"", ":0", "wayland-0", "wayland", "KDE"}, "wayland;xcb;offscreen"},
      {"GNOME's Wayland: X11 first, as the toolkit does",
       {"", ":0", "wayland-0", "wayland", "ubuntu:GNOME"},
       "xcb;offscreen"},
      {"the user's choice first", {"wayland", "", "wayland-0", "", ""}, "wayland;offscreen"},
      {"the user asked for the headless platform", {"offscreen", "", "", "", ""}, "offscreen"},
      {"with its options",
       {"offscreen:configfile=s.json", "", "", "", ""},
       "offscreen:configfile=s.json"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(platformsToTry(c.environment), c.expected);
  }
}

// The headless platform counts as a missing display only if the environment did not ask for it, so
// both arguments matter.
TEST(StartedWithoutDisplay, OnlyOnTheHeadlessPlatformUnasked) {
  const DisplayEnvironment x11{"", ":0", "", "x11", ""};
  const DisplayEnvironment headless{"offscreen", "", "", "", ""};
  EXPECT_TRUE(startedWithoutDisplay("offscreen", x11));
  EXPECT_FALSE(startedWithoutDisplay("xcb", x11));
  EXPECT_FALSE(startedWithoutDisplay("offscreen", headless));
}

TEST(NoDisplayMessage, SaysWhichDisplayFailed) {
  EXPECT_EQ(noDisplayMessage({}), "no display to open a window on (DISPLAY is not set)");
  EXPECT_EQ(noDisplayMessage({"", ":77", "", "", ""}), "cannot open a window on display :77");
  // With no X display named, the Wayland one stands in the message.
  EXPECT_EQ(noDisplayMessage({"", "", "wayland-1", "", ""}),
            "cannot open a window on display wayland-1");
}

}  // namespace
}  // namespace solvance
