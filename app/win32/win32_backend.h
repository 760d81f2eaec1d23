#pragma once

#include <windows.h>

#include <deque>
#include <memory>
#include <string>

#include "app/core/cell_metrics.h"
#include "app/core/cell_selection.h"
#include "app/core/interactive_window.h"
#include "app/core/window_backend.h"

namespace solvance {

/// The interactive window's backend as a window of its own on Windows, with
/// the Win32 API: GDI draws the cells, GDI+ the antialiased drawing of the
/// triangles. It waits by running the thread's messages until a key, a paste
/// or a close arrives. The menus (File > Exit; Edit > Copy, Paste; View >
/// Status Bar, Drawing, Details, zoom; Help > About), the drawing panel, zoom
/// and the clipboard are the window's own; F1, F2 and F4 reach the
/// interactive window as the keys they are, and the details panel below the
/// grid (a read-only text, selectable and copyable) follows the picture.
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

  /// The window procedure's work, for the window this backend made.
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  /// The details panel's procedure, for a message its text control had first.
  LRESULT handleDetailsMessage(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  void arrive(WindowInput input);
  void arriveKeys(std::vector<KeyPress> presses);
  void command(int id);
  void chooseFont();
  void fitWindow();
  int scaled(int logicalPixels) const;
  int statusBarHeight() const;
  int drawingWidth() const;
  RECT gridArea() const;
  void showDetailsPanel(bool shown);
  void placeDetailsPanel();
  TextPosition cellAt(int x, int y) const;
  void paint(HDC dc);
  void paintGrid(HDC dc);
  void paintStatusBar(HDC dc);
  void paintAbout(HDC dc);
  void paintDrawing(HDC dc);
  void copy();
  void putOnClipboard(const std::wstring& text);
  void paste();
  void zoom(int step);

  HWND window_ = nullptr;
  HMENU menu_ = nullptr;
  HACCEL accelerators_ = nullptr;
  HFONT font_ = nullptr;
  std::wstring fontFace_;
  ULONG_PTR gdiplusToken_ = 0;
  UINT dpi_ = 96;
  int zoomSteps_ = 0;
  GridPlacement placement_;
  FontMeasures fontMeasures_;
  WindowSettings settings_;
  WindowPicture picture_;
  std::deque<WindowInput> arrived_;
  bool opened_ = false;
  bool drawingShown_ = false;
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
  wchar_t highSurrogate_ = 0;
};

/// The interactive window in a window of its own on Windows, shown when the
/// first line is awaited. Closing it, or File > Exit, ends the program with
/// status 0. Throws std::runtime_error with a one-line reason when Windows
/// cannot make it.
std::unique_ptr<InteractiveWindow> openWin32Window();

}  // namespace solvance
