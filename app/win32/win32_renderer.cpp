/*
 * Paints the window's picture into an off-screen bitmap and copies it to the screen in one step,
 * so that no half-drawn state shows. The constructor settles the font's face, measure answers how
 * large a given size would be, and useFontSize makes the font that paint then draws with, so it
 * has to run before painting. Within paint, the grid comes first, then the drawing, the status bar
 * and the About box over them. These parts share one memory DC, so the text colour and alignment
 * that one leaves behind matter to the next.
 */
#include "app/win32/win32_renderer.h"

// GDI+ wants min and max from <windows.h>, which NOMINMAX would take away.
#include <gdiplus.h>

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "app/drawing/drawing_layout.h"
#include "app/win32/utf16.h"
#include "app/window/text_grid.h"
#include "app/window/view_layout.h"
#include "app/window/windows1252.h"

namespace solvance {
namespace {

// The monospace fonts that hold every cell the grid shows, "º" among them,
// best first: Windows' own, then what Wine finds through fontconfig.
constexpr std::wstring_view fontFaces[] = {L"Consolas", L"Lucida Console", L"Courier New",
                                           L"DejaVu Sans Mono"};

COLORREF colourOf(const Rgb& rgb) {
  return RGB(static_cast<BYTE>(rgb.red), static_cast<BYTE>(rgb.green), static_cast<BYTE>(rgb.blue));
}

// Gives one wchar_t for each cell, so a column's character stays at index column - 1, as paintGrid
// expects.
std::wstring wideCells(std::string_view cells) {
  std::wstring text;
  text.reserve(cells.size());
  for (const char cell : cells) {
    text.push_back(static_cast<wchar_t>(codePointOfCell(cell)));
  }
  return text;
}

// Called only when a font matches, so a single call settles the question; returning 0 ends the
// enumeration there.
int CALLBACK noteFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

bool fontInstalled(HDC dc, std::wstring_view face) {
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  // Copies at most LF_FACESIZE - 1 characters, so the zeroed structure keeps the name terminated.
  face.copy(wanted.lfFaceName, LF_FACESIZE - 1);
  bool found = false;
  EnumFontFamiliesExW(dc, &wanted, noteFace, reinterpret_cast<LPARAM>(&found), 0);
  return found;
}

// The width is the advance of "0", which stands for every cell in a monospace face. The font that
// was selected goes back, so the caller may delete `font` afterwards.
FontMeasures measureFont(HDC dc, HFONT font) {
  const HGDIOBJ before = SelectObject(dc, font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SIZE size{};
  GetTextExtentPoint32W(dc, L"0", 1, &size);
  SelectObject(dc, before);
  return {static_cast<double>(size.cx), static_cast<double>(metrics.tmAscent),
          static_cast<double>(metrics.tmDescent)};
}

}  // namespace

Win32Renderer::Win32Renderer(HDC dc) {
  const Gdiplus::GdiplusStartupInput gdiplusInput;
  // GDI+ has to be running before paintDrawing makes its Graphics; the token is what the
  // destructor shuts it down with.
  Gdiplus::GdiplusStartup(&gdiplusToken_, &gdiplusInput, nullptr);
  for (const std::wstring_view face : fontFaces) {
    if (fontInstalled(dc, face)) {
      fontFace_ = face;
      break;
    }
  }
  if (fontFace_.empty()) {
    // With no listed face found, the last name is used anyway: CreateFontW then lets Windows pick
    // the nearest font instead of failing.
    fontFace_ = fontFaces[std::size(fontFaces) - 1];
  }
}

Win32Renderer::~Win32Renderer() {
  if (font_ != nullptr) {
    DeleteObject(font_);
  }
  Gdiplus::GdiplusShutdown(gdiplusToken_);
}

// The size is the characters' height without internal leading, hence the minus sign. The caller
// owns the font: measure deletes it at once, useFontSize keeps it in font_.
HFONT Win32Renderer::makeFont(int pixelSize) const {
  return CreateFontW(-pixelSize, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, FIXED_PITCH | FF_MODERN,
                     fontFace_.c_str());
}

// Remembers the result by pixel size, so a font is made only the first time a size is asked for.
FontMeasures Win32Renderer::measure(HDC dc, int pixelSize) {
  if (const auto known = measures_.find(pixelSize); known != measures_.end()) {
    return known->second;
  }
  HFONT font = makeFont(pixelSize);
  const FontMeasures measures = measureFont(dc, font);
  DeleteObject(font);
  measures_.emplace(pixelSize, measures);
  return measures;
}

void Win32Renderer::useFontSize(HDC dc, int pixelSize) {
  if (font_ != nullptr) {
    DeleteObject(font_);
  }
  font_ = makeFont(pixelSize);
  // Kept in step with font_, since paintDrawing lays out its labels by these measures while paint
  // has font_ selected.
  fontMeasures_ = measureFont(dc, font_);
}

void Win32Renderer::paint(HDC dc, const WindowPicture& picture, const CellSelection& selection,
                          const Win32Layout& layout, const WindowSettings& settings) const {
  const RECT& client = layout.client;
  HDC memory = CreateCompatibleDC(dc);
  // Made from `dc`, not from `memory`: a new memory DC holds a monochrome bitmap, and one
  // compatible with it would have no colours. The minimum of 1 covers a client area with no width
  // or height.
  HBITMAP bitmap =
      CreateCompatibleBitmap(dc, std::max<LONG>(client.right, 1), std::max<LONG>(client.bottom, 1));
  const HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
  HBRUSH background = CreateSolidBrush(colourOf(settings.background));
  FillRect(memory, &client, background);
  DeleteObject(background);
  const HGDIOBJ oldFont = SelectObject(memory, font_);
  SetBkMode(memory, TRANSPARENT);
  paintGrid(memory, picture, selection, layout, settings);
  if (layout.drawingWidth > 0) {
    paintDrawing(memory, picture, layout, settings);
  }
  paintStatusBar(memory, picture, layout);
  if (picture.aboutShown) {
    paintAbout(memory, picture, layout, settings);
  }
  // The old font and, after the copy, the old bitmap go back first: a bitmap cannot be deleted
  // while a DC holds it, and useFontSize later deletes font_.
  SelectObject(memory, oldFont);
  BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
  SelectObject(memory, oldBitmap);
  DeleteObject(bitmap);
  DeleteDC(memory);
}

void Win32Renderer::paintGrid(HDC dc, const WindowPicture& picture, const CellSelection& selection,
                              const Win32Layout& layout, const WindowSettings& settings) const {
  const GridPlacement& placement = layout.placement;
  const CellSize cell = placement.cell;
  const ViewLayout view = pictureLayout(picture, placement.rowsShown, TextGrid::columnCount, false);
  const COLORREF text = colourOf(settings.text);
  const COLORREF background = colourOf(settings.background);
  // One advance for each column keeps the characters on the grid even where the font's own widths
  // differ from the cell's. ExtTextOutW reads one entry per character, so a row may not hold more
  // than columnCount.
  std::vector<INT> advances(TextGrid::columnCount, cell.width);
  std::optional<TextPosition> cursor;
  if (picture.field && picture.cursorVisible) {
    cursor = picture.field->cursorCell();
  }
  for (int shown = 0; shown < view.gridRowsShown; ++shown) {
    const int row = view.gridRowAt(shown);
    // Rows count from 1; a shown line with no row behind it keeps the plain background.
    if (row < 1 || row > static_cast<int>(picture.rows.size())) {
      continue;
    }
    const std::wstring cells = wideCells(picture.rows[static_cast<std::size_t>(row - 1)]);
    const int top = placement.top + shown * cell.height;
    SetTextColor(dc, text);
    ExtTextOutW(dc, placement.left, top, 0, nullptr, cells.c_str(), static_cast<UINT>(cells.size()),
                advances.data());
    // Selected cells and the cursor's cell: the colours swapped.
    for (int column = 1; column <= TextGrid::columnCount; ++column) {
      const bool selected = selection.contains(row, column);
      // A cell that is both selected and under the cursor is still swapped just once.
      const bool isCursor = cursor && cursor->row == row && cursor->column == column;
      if (!selected && !isCursor) {
        continue;
      }
      // Columns count from 1: with left 10 and cells 8 wide, column 3 covers 26 up to, but not
      // including, 34.
      const RECT box{placement.left + (column - 1) * cell.width, top,
                     placement.left + column * cell.width, top + cell.height};
      HBRUSH brush = CreateSolidBrush(text);
      FillRect(dc, &box, brush);
      DeleteObject(brush);
      // Stays set for the rest of the row, where only swapped cells are still drawn; the next row
      // sets its own colour.
      SetTextColor(dc, background);
      const wchar_t character = cells[static_cast<std::size_t>(column - 1)];
      ExtTextOutW(dc, box.left, top, 0, nullptr, &character, 1, nullptr);
    }
  }
}

void Win32Renderer::paintStatusBar(HDC dc, const WindowPicture& picture,
                                   const Win32Layout& layout) const {
  if (layout.statusBarHeight == 0) {
    return;
  }
  const RECT& client = layout.client;
  RECT bar{0, client.bottom - layout.statusBarHeight, client.right, client.bottom};
  FillRect(dc, &bar, GetSysColorBrush(COLOR_BTNFACE));
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  const std::wstring text = wideCells(picture.statusText);
  // Moved in by a cell only after the fill, so the bar's colour still reaches the window's edge.
  bar.left += layout.placement.cell.width;
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &bar,
            DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}

// The About box over the grid's middle, in the grid's colours swapped.
void Win32Renderer::paintAbout(HDC dc, const WindowPicture& picture, const Win32Layout& layout,
                               const WindowSettings& settings) const {
  const CellSize cell = layout.placement.cell;
  std::vector<std::string> lines = {std::string(picture.aboutText), ""};
  lines.insert(lines.end(), picture.keyHelp.begin(), picture.keyHelp.end());
  std::size_t widest = 0;
  for (const std::string& line : lines) {
    widest = std::max(widest, line.size());
  }
  // Two cells of space on either side and one row above and below: 10 lines with a widest of 40
  // make a box of 44 by 12 cells.
  const int width = (static_cast<int>(widest) + 4) * cell.width;
  const int height = (static_cast<int>(lines.size()) + 2) * cell.height;
  const RECT& area = layout.grid;
  // A box larger than the grid starts at the grid's corner, so that its beginning stays in view.
  const int left = area.left + std::max<int>(0, (area.right - area.left - width) / 2);
  const int top = area.top + std::max<int>(0, (area.bottom - area.top - height) / 2);
  const RECT box{left, top, left + width, top + height};
  HBRUSH brush = CreateSolidBrush(colourOf(settings.text));
  FillRect(dc, &box, brush);
  DeleteObject(brush);
  SetTextColor(dc, colourOf(settings.background));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::wstring line = wideCells(lines[i]);
    TextOutW(dc, left + 2 * cell.width, top + static_cast<int>(i + 1) * cell.height, line.c_str(),
             static_cast<int>(line.size()));
  }
}

// The solved triangles to scale in the panel right of the grid, antialiased.
void Win32Renderer::paintDrawing(HDC dc, const WindowPicture& picture, const Win32Layout& layout,
                                 const WindowSettings& settings) const {
  const std::span<const ElementValues> triangles = picture.triangles();
  if (triangles.empty()) {
    return;
  }
  const RECT& area = layout.grid;
  const int panelLeft = area.right;
  const GridPlacement& placement = layout.placement;
  // Level with the report beside it, as long as the report is in view.
  const int reportRow = pictureLayout(picture, placement.rowsShown, TextGrid::columnCount, false)
                            .terminalRowOf(picture.report().top);
  // A negative row means the report is out of view, and the drawing then starts at the top.
  // Otherwise row 3 with a top of 4 and cells 16 high gives 52.
  const int top = reportRow < 0 ? 0 : placement.top + reportRow * placement.cell.height;
  const PanelSpace space{static_cast<double>(layout.drawingWidth),
                         static_cast<double>(area.bottom - area.top), static_cast<double>(top)};
  const std::optional<PanelDrawing> drawing = layoutPanelDrawing(triangles, space, fontMeasures_);
  if (!drawing) {
    return;
  }
  Gdiplus::Graphics graphics(dc);
  graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  // Shifts only what GDI+ draws. The labels are drawn by GDI, which does not see this transform,
  // so they add panelLeft themselves.
  graphics.TranslateTransform(static_cast<Gdiplus::REAL>(panelLeft), 0.0F);
  const Gdiplus::Color colour(255, static_cast<BYTE>(settings.text.red),
                              static_cast<BYTE>(settings.text.green),
                              static_cast<BYTE>(settings.text.blue));
  Gdiplus::Pen solid(colour, static_cast<Gdiplus::REAL>(drawing->lineWidth));
  Gdiplus::Pen dotted(colour, static_cast<Gdiplus::REAL>(drawing->lineWidth));
  dotted.SetDashStyle(Gdiplus::DashStyleDot);
  for (const TriangleLine& line : drawing->lines) {
    graphics.DrawLine(line.style == LineStyle::solid ? &solid : &dotted,
                      static_cast<Gdiplus::REAL>(line.from.x),
                      static_cast<Gdiplus::REAL>(line.from.y),
                      static_cast<Gdiplus::REAL>(line.to.x), static_cast<Gdiplus::REAL>(line.to.y));
  }
  // Set again because paintGrid may have left the swapped colour in the DC.
  SetTextColor(dc, colourOf(settings.text));
  SetTextAlign(dc, TA_BASELINE | TA_LEFT);
  for (const PanelLabel& label : drawing->labels) {
    const std::wstring text = utf16FromUtf8(label.text);
    TextOutW(dc, panelLeft + static_cast<int>(label.box.left), static_cast<int>(label.baseline),
             text.c_str(), static_cast<int>(text.size()));
  }
  // The status bar and the About box are painted next and place their text from the top.
  SetTextAlign(dc, TA_TOP | TA_LEFT);
}

}  // namespace solvance
