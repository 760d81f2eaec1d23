#pragma once

#include <windows.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/cell_selection.h"
#include "app/core/interactive_window.h"
#include "app/core/utf16_decoder.h"
#include "app/core/window_backend.h"
#include "app/core/window_sizing.h"
#include "app/win32/win32_accessible.h"
#include "app/win32/win32_renderer.h"
#include "app/window/transcript_text.h"

namespace solvance {

/// The interactive window's backend as a window of its own on Windows, with
/// the Win32 API: the platform (the window, its messages, menus and
/// accelerators, the clipboard, the details panel's text control, the Save
/// dialog, the display's DPI), drawn by a Win32Renderer. It waits by running
/// the thread's messages until a key, a paste, a menu's command or a close
/// arrives. Screen readers read it through Win32Accessible. Its menus (File >
/// Save Session, Print, Exit; Edit > Copy, Paste, Copy as Command Line; View >
/// Status Bar, Drawing, Details, zoom; Help > About) send their commands
/// into the interactive window as F1, F2 and F4 do, and the window shows the
/// About box, the status bar, the panels and the zoom from the pictures,
/// sized as window_sizing decides. It keeps the session's record for File >
/// Save Session.
class Win32Backend final : public WindowBackend {
 public:
  /// Makes the window, hidden until the first wait. Throws
  /// std::runtime_error when Windows cannot make it.
  Win32Backend();
  ~Win32Backend() override;
  Win32Backend(const Win32Backend&) = delete;
  Win32Backend& operator=(const Win32Backend&) = delete;

  void configure(const WindowSettings& settings) override;
  SurfaceSize surface() const override;
  void show(WindowPicture picture) override;
  /// Shows the window with the first wait, then runs the thread's messages
  /// until input arrives.
  WindowInput waitForInput() override;
  void end(const WindowPicture& last, bool closeAtOnce) override;
  TranscriptOutput* sessionRecord() override { return &sessionRecord_; }

  /// The window procedure's work, for the window this backend made.
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  /// The details panel's procedure, for a message its text control had first.
  LRESULT handleDetailsMessage(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  void arrive(WindowInput input);
  void arriveKeys(std::vector<KeyPress> presses);
  void command(int id);
  int scaled(int logicalPixels) const;
  /// Lays the window's parts out in its client area and picks the grid's
  /// font for the grid's part, telling the interactive window when that
  /// shows another number of rows.
  void layOut();
  Win32Layout layout() const;
  void showDetailsPanel(bool shown);
  void showDrawing(bool shown);
  void zoomTo(int zoom);
  /// The window as it stands, for window_sizing.
  WindowGeometry geometryNow() const;
  WindowMetrics metrics() const;
  /// The inside of the window at the size the settings give.
  SIZE actualSize() const;
  /// Takes `sizing`'s place and size, the drawing panel's width with it.
  void take(const WindowSizing& sizing);
  TextPosition cellAt(int x, int y) const;
  void copy();
  void putOnClipboard(const std::wstring& text);
  void paste();
  void saveSession();
  /// File > Print: the common Print dialog, then the last result printed.
  void print();
  void tellScreenReaders();

  HWND window_ = nullptr;
  HMENU menu_ = nullptr;
  HACCEL accelerators_ = nullptr;
  std::unique_ptr<Win32Renderer> renderer_;
  std::unique_ptr<Win32Accessible> accessible_;
  UINT dpi_ = 96;
  GridPlacement placement_;
  WindowSettings settings_;
  WindowPicture picture_;
  std::deque<WindowInput> arrived_;
  bool opened_ = false;
  int zoom_ = 0;
  /// The drawing panel's width right of the grid: 0 while it is hidden.
  int drawingWidth_ = 0;
  HWND details_ = nullptr;
  WNDPROC detailsProcedure_ = nullptr;
  HFONT detailsFont_ = nullptr;
  std::wstring detailsText_;
  /// The details panel's height in pixels: 0 while it is hidden.
  int detailsHeight_ = 0;
  /// How much taller the window grew when the panel was shown.
  int detailsGrowth_ = 0;
  CellSelection selection_;
  bool selecting_ = false;
  TextPosition selectionAnchor_;
  /// The typed characters: a surrogate pair's halves come in two messages.
  Utf16Decoder typed_;
  TextOutput sessionRecord_;
};

/// The interactive window in a window of its own on Windows, shown when the
/// first line is awaited. Closing it, or File > Exit, ends the program with
/// status 0. Throws std::runtime_error with a one-line reason when Windows
/// cannot make it.
std::unique_ptr<InteractiveWindow> openWin32Window();

}  // namespace solvance
