#pragma once

#include <string>

namespace solvance {

/// What the environment says about the display, as the toolkit reads it.
struct DisplayEnvironment {
  std::string qtPlatform;      ///< QT_QPA_PLATFORM: the platforms a user asked for
  std::string display;         ///< DISPLAY: an X server
  std::string waylandDisplay;  ///< WAYLAND_DISPLAY
  std::string sessionType;     ///< XDG_SESSION_TYPE: "x11", "wayland", ...
  std::string currentDesktop;  ///< XDG_CURRENT_DESKTOP
};

/// The platform that starts without any display. The toolkit ends the process
/// when none of the platforms it is given can start, so this one always comes
/// last: starting on it, unasked, means that there was no display.
inline constexpr const char* headlessPlatform = "offscreen";

/// The toolkit's platforms to try, in order and separated by ';', on a desktop
/// where the toolkit picks X11 or Wayland: the ones the user asked for, or else
/// those the toolkit itself would pick (Wayland in a Wayland session but for
/// GNOME's, then X11), and then the headless platform.
std::string platformsToTry(const DisplayEnvironment& environment);

/// True when the toolkit started on `platform` though the user asked for none
/// like it: no display could be reached.
bool startedWithoutDisplay(const std::string& platform, const DisplayEnvironment& environment);

/// The one line (without a line end) that says why no window can be opened.
std::string noDisplayMessage(const DisplayEnvironment& environment);

}  // namespace solvance
