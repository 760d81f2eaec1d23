#pragma once

#include <vector>

#include "app/core/keys.h"
#include "app/core/window_picture.h"
#include "app/window/text_window.h"
#include "app/window/transcript_text.h"

namespace solvance {

class InteractiveWindow;

/// What a platform's window asks of the interactive window besides keys.
enum class WindowAction {
  none,
  close,     ///< the window was closed (or File > Exit chosen): the program ends
  resized,   ///< the surface changed size
  repaint,   ///< everything was drawn again; nothing else changes
  pageUp,    ///< move the view a page up the grid
  pageDown,  ///< move the view a page back down
};

/// What one wait for input brought.
struct WindowInput {
  /// Something arrived from the person (a key, a byte of one, a paste, a
  /// window action), whether or not it finished a key press. A wait that
  /// ended for no such reason (a pause) brings nothing.
  bool arrived = false;
  /// The key presses it finished, in order: typed, or a pasted text's.
  std::vector<KeyPress> presses;
  WindowAction action = WindowAction::none;
  /// More of the same key or paste is still to come.
  bool unfinished = false;
};

/// The size of a backend's surface, in character cells.
struct SurfaceSize {
  int rows = 0;
  int columns = 0;
  /// The status line, when shown, takes one of these rows (a terminal's); a
  /// status bar of its own does not (a desktop window's, a page's).
  bool statusLineInRows = false;
  /// The details, when asked for, open as a box over the window that any key
  /// closes (a terminal with no room for them beside the grid), rather than
  /// beside it or in a panel of their own.
  bool detailsOverWindow = false;
  /// The width the details have beside the grid in the surface's own rows
  /// (a terminal's), or 0 where they have a panel of their own or none: when
  /// they take more rows there than the surface has, they open in the box.
  int detailsColumnsBeside = 0;
  /// The zoom the surface shows (a desktop window's): how many zoom steps, a
  /// logical pixel per cell each, it has taken from the size the settings
  /// give, as far as its screen had room for the zoom last asked for; 0 for a
  /// surface whose cells are not its own (a terminal's, a page's).
  int zoom = 0;
  bool operator==(const SurfaceSize&) const = default;
};

/// One platform under the interactive window: it shows pictures, waits for
/// input and closes. Each waits its own way (a terminal blocks, a toolkit
/// runs a nested event loop, a browser page suspends); all of them hold no
/// state of the dialogue's.
class WindowBackend {
 public:
  virtual ~WindowBackend() = default;

  /// Applies what the platform has a use for: caption, colours, geometry.
  virtual void configure(const WindowSettings& settings) = 0;
  /// The surface's size now.
  virtual SurfaceSize surface() const = 0;
  /// `picture` is what the window shows from now on; it reaches the screen
  /// at the latest when the backend next waits for input. Its bell rings and
  /// its announcement is told once, when it first reaches the screen; a
  /// backend whose screen needs no bell (its rows 1 and 2 always in view) or
  /// that has no screen reader to tell may leave them.
  virtual void show(WindowPicture picture) = 0;
  /// Takes the next input: input already waiting at once, without drawing;
  /// otherwise draws the latest picture and waits. May return with nothing
  /// arrived (a pause), and throws ProgramEnd when the platform must end now
  /// (a signal, a hung-up terminal).
  virtual WindowInput waitForInput() = 0;
  /// The program ends now at the person's wish (End of input, X, close):
  /// `last` is what the window holds at the end, its outcome's result the
  /// rows to leave on a terminal's own screen. A window asked to close at
  /// once goes from the screen now rather than when it is destroyed.
  virtual void end(const WindowPicture& last, bool closeAtOnce) = 0;

  /// Where a platform that delivers input in callbacks (a toolkit's events)
  /// hands it as it arrives (InteractiveWindow::takeInput): the interactive
  /// window made on this backend calls this once. A backend whose input comes
  /// only from waitForInput has no use for it.
  virtual void handInputTo(InteractiveWindow& /*window*/) {}
  /// Where the window keeps the session's record (the transcript), which it
  /// saves on request (File > Save Session), or nullptr for a window that
  /// saves none. It lives as long as the backend.
  virtual TranscriptOutput* sessionRecord() { return nullptr; }
};

}  // namespace solvance
