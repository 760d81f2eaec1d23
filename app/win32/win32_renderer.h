#pragma once

#include <windows.h>

#include <map>
#include <string>

#include "app/core/cell_metrics.h"
#include "app/core/cell_selection.h"
#include "app/core/window_picture.h"
#include "app/window/text_window.h"

namespace solvance {

/// Where the parts of the Win32 window stand in its client area, in device
/// pixels, as its platform lays them out.
struct Win32Layout {
  RECT client{};            ///< the whole client area
  RECT grid{};              ///< the grid's area: the client less the panels and the status bar
  int drawingWidth = 0;     ///< the drawing panel's width right of the grid, 0 when hidden
  int statusBarHeight = 0;  ///< the status bar's height at the bottom, 0 when hidden
  GridPlacement placement;  ///< where the grid's cells stand in its area
};

/// The Win32 window's renderer: GDI draws the grid's cells (the selection and
/// the cursor in the colours swapped), the status bar and the About box,
/// GDI+ the antialiased drawing of the triangles; the grid's font is its
/// own. It draws whatever picture it is given where the layout says, and
/// decides nothing of what is shown.
class Win32Renderer {
 public:
  /// Starts GDI+ and picks the monospace font that holds every cell the grid
  /// shows, from those installed (looked up in `dc`).
  explicit Win32Renderer(HDC dc);
  ~Win32Renderer();
  Win32Renderer(const Win32Renderer&) = delete;
  Win32Renderer& operator=(const Win32Renderer&) = delete;

  /// The grid's font face: a monospace one that holds every cell.
  const std::wstring& fontFace() const { return fontFace_; }
  /// A new font of the grid's face at `pixelSize`, for a control that the
  /// caller owns (and deletes).
  HFONT makeFont(int pixelSize) const;
  /// How the grid's font measures at `pixelSize`, in `dc`.
  FontMeasures measure(HDC dc, int pixelSize);
  /// Draws the grid and the drawing's labels in the font of `pixelSize` from now on.
  void useFontSize(HDC dc, int pixelSize);

  /// Paints `picture` into `dc` as `layout` places its parts, through a
  /// bitmap first so that nothing flickers: the grid with `selection`, the
  /// drawing panel when it has a width, the status bar and the About box
  /// when the picture shows them, in the settings' text and background colours.
  void paint(HDC dc, const WindowPicture& picture, const CellSelection& selection,
             const Win32Layout& layout, const WindowSettings& settings) const;

 private:
  void paintGrid(HDC dc, const WindowPicture& picture, const CellSelection& selection,
                 const Win32Layout& layout, const WindowSettings& settings) const;
  void paintStatusBar(HDC dc, const WindowPicture& picture, const Win32Layout& layout) const;
  void paintAbout(HDC dc, const WindowPicture& picture, const Win32Layout& layout,
                  const WindowSettings& settings) const;
  void paintDrawing(HDC dc, const WindowPicture& picture, const Win32Layout& layout,
                    const WindowSettings& settings) const;

  ULONG_PTR gdiplusToken_ = 0;
  std::wstring fontFace_;
  HFONT font_ = nullptr;
  FontMeasures fontMeasures_;
  std::map<int, FontMeasures> measures_;
};

}  // namespace solvance
