/*
 * Turns environment values into the list of platforms the toolkit should try, then judges from the
 * platform it started on whether a display was reached. Both steps look for the headless name in
 * the user's own setting, so asking for it never counts as a missing display.
 */
#include "app/desktop/platform_choice.h"

#include <algorithm>
#include <cctype>

namespace solvance {
namespace {

std::string lowerCase(std::string text) {
  // std::tolower is undefined for negative values, hence the unsigned char parameter.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Matches any substring, so "ubuntu:GNOME", once in lower case, names "gnome".
bool names(const std::string& platforms, const std::string& platform) {
  return platforms.find(platform) != std::string::npos;
}

}  // namespace

std::string platformsToTry(const DisplayEnvironment& environment) {
  std::string platforms = environment.qtPlatform;
  if (platforms.empty()) {
    // GNOME's Wayland gives a toolkit window no title bar of its own, so the
    // toolkit prefers X11 there, through XWayland.
    const bool wayland = environment.sessionType == "wayland" &&
                         !names(lowerCase(environment.currentDesktop), "gnome");
    platforms = wayland ? "wayland;xcb" : "xcb";
  }
  // "xcb" becomes "xcb;offscreen"; a list that already names the headless platform keeps its
  // order.
  if (!names(platforms, headlessPlatform)) {
    platforms += ";";
    platforms += headlessPlatform;
  }
  return platforms;
}

bool startedWithoutDisplay(const std::string& platform, const DisplayEnvironment& environment) {
  return platform == headlessPlatform && !names(environment.qtPlatform, headlessPlatform);
}

std::string noDisplayMessage(const DisplayEnvironment& environment) {
  if (environment.display.empty() && environment.waylandDisplay.empty()) {
    return "no display to open a window on (DISPLAY is not set)";
  }
  // DISPLAY is the one named when both are set.
  const std::string& name =
      environment.display.empty() ? environment.waylandDisplay : environment.display;
  return "cannot open a window on display " + name;
}

}  // namespace solvance
