#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "app/core/interactive_window.h"
#include "app/core/utf16_decoder.h"
#include "app/core/window_backend.h"

namespace solvance {

/// The interactive window's backend on a Windows console, with the console
/// API: it paints each picture as the terminal's frame (80 columns, the
/// About box, the status line, the drawing or the details beside a wide
/// enough report, the details as a box over a narrower one) into
/// a screen buffer of its own, and reads key events. PgUp, PgDn, Ctrl-L and
/// resizes are the window's own actions; Ctrl-C ends the program, as an
/// interrupt ends it on Linux. The console's screen, modes, colours and code
/// pages are given back as they were found when the backend goes; when the
/// person ended the program (X, Ctrl-D, Ctrl-C), what they worked out last
/// then stays on the console's own screen.
class ConsoleBackend final : public WindowBackend {
 public:
  /// A backend on the console of `input` and `output`. Throws
  /// std::runtime_error when the console cannot be taken over.
  ConsoleBackend(HANDLE input, HANDLE output);
  ~ConsoleBackend() override;
  ConsoleBackend(const ConsoleBackend&) = delete;
  ConsoleBackend& operator=(const ConsoleBackend&) = delete;

  void configure(const WindowSettings& settings) override;
  SurfaceSize surface() const override;
  void show(WindowPicture picture) override;
  /// Paints the latest picture, then waits for a key, a paste or a resize.
  WindowInput waitForInput() override;
  void end(const WindowPicture& last, bool closeAtOnce) override;

 private:
  /// Gives the console back as it was found.
  void restore();
  /// Writes `text` (UTF-8) on the console's own screen, after it was given back.
  void writeOnConsole(const std::string& text);
  void paint();
  WORD attributeFor(int style) const;

  HANDLE input_;
  HANDLE output_;
  HANDLE screen_ = INVALID_HANDLE_VALUE;
  DWORD inputModeFound_ = 0;
  UINT inputCodePageFound_ = 0;
  UINT outputCodePageFound_ = 0;
  WORD attributesFound_ = 0;
  bool restored_ = false;
  WORD windowColours_ = 0;
  WORD reversedColours_ = 0;
  WindowPicture picture_;
  bool endedByUser_ = false;
  /// The characters of the key events: a surrogate pair's halves come in two.
  Utf16Decoder characters_;
};

/// The interactive window on the console that standard input reads: drawn
/// on standard output when `onStandardOutput`, else on the console's own
/// screen (CONOUT$), standard output being a pipe or a file. nullptr when
/// standard input is no console, or its screen cannot be opened.
std::unique_ptr<InteractiveWindow> openConsoleWindow(bool onStandardOutput);

}  // namespace solvance
