/*
 * Runs the interactive window on Win32: its menus, grid, drawing, details panel, clipboard,
 * printing and saving. Messages reach handleMessage(), which turns what the person does into
 * inputs on the queue `arrived_`, and waitForInput() pumps messages until it can hand one out. In
 * the other direction show() takes a whole picture, kept in `picture_`, which painting, copying,
 * printing and the screen reader's text all read. layOut() derives the grid's `placement_` from
 * the client area less the panels, so whatever changes a panel's size must end there. Windows
 * sends messages while the constructor still runs, hence the null checks on `renderer_` and
 * `accessible_`.
 */
#include "app/win32/win32_backend.h"

// After <windows.h>, whose types it uses.
#include <commdlg.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "app/core/accessible_text.h"
#include "app/core/copied_text.h"
#include "app/core/keys.h"
#include "app/core/printed_result.h"
#include "app/core/spoken_text.h"
#include "app/core/user_texts.h"
#include "app/dialogue/given_values.h"
#include "app/drawing/drawing_layout.h"
#include "app/win32/utf16.h"
#include "app/win32/virtual_keys.h"
#include "app/win32/win32_printer.h"
#include "app/window/text_grid.h"
#include "app/window/windows1252.h"

namespace solvance {
namespace {

constexpr wchar_t windowClass[] = L"SolvanceWindow";
// The control's notifications arrive as WM_COMMAND with this id. It must differ from the menu
// commands, so that command() finds no action for it and lets it pass.
constexpr int detailsControl = 1;
// One triangle's details, whole; two triangles' scroll.
constexpr int detailsPanelRows = 14;

enum Command : int {
  saveSessionCommand = 100,
  printCommand,
  exitCommand,
  copyCommand,
  copyCommandLineCommand,
  pasteCommand,
  statusBarCommand,
  drawingCommand,
  detailsCommand,
  zoomInCommand,
  zoomOutCommand,
  zoomResetCommand,
  aboutCommand,
  // View > Fraction of an Inch: halves to sixty-fourths, in order.
  firstFractionCommand,
  // Six commands, for 2, 4, 8, 16, 32 and 64. They must stay consecutive, as they are computed
  // from their offset and checked in the menu as one range.
  lastFractionCommand = firstFractionCommand + 5,
};

/// The command of View > Fraction of an Inch that rounds to 1/`denominator`.
int fractionCommand(int denominator) {
  // Counts the doublings from 2 up to the denominator: for 16 it steps at 2, 4 and 8 and gives the
  // fourth command. Anything below 2 gives the first and anything above 64 the last.
  int command = firstFractionCommand;
  for (int of = 2; of < denominator && command < lastFractionCommand; of *= 2) {
    ++command;
  }
  return command;
}

/// What the commands of the View and Help menus ask of the interactive window.
EditAction commandAction(int id) {
  switch (id) {
    case statusBarCommand: return EditAction::toggleStatusLine;
    case drawingCommand: return EditAction::toggleDrawing;
    case detailsCommand: return EditAction::toggleDetails;
    case zoomInCommand: return EditAction::zoomIn;
    case zoomOutCommand: return EditAction::zoomOut;
    case zoomResetCommand: return EditAction::resetZoom;
    case aboutCommand: return EditAction::showAbout;
    default: break;
  }
  if (id >= firstFractionCommand && id <= lastFractionCommand) {
    // The inverse of fractionCommand(): the fourth command has offset 3, and 2 << 3 is 16.
    return inchFractionCommand(2 << (id - firstFractionCommand));
  }
  return EditAction::none;
}

/// `text` (UTF-8, lines ended by '\n') with Windows' line ends, as its text
/// controls and its clipboard hold text.
std::wstring windowsText(const std::string& text) {
  std::wstring wide;
  for (const wchar_t c : utf16FromUtf8(text)) {
    // The text must not hold CR LF already, or each line would end in two CRs.
    if (c == L'\n') {
      wide.push_back(L'\r');
    }
    wide.push_back(c);
  }
  return wide;
}

ScreenRect rectOf(const RECT& rect) {
  // From edges to a corner and a size: left 10, top 20, right 110, bottom 70 becomes 10, 20, 100
  // wide, 50 high.
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

/// The available area of the screen that shows most of `window`.
ScreenRect workArea(HWND window) {
  MONITORINFO screen{};
  // Windows fills the structure only if its size is set first. The nearest monitor is taken even
  // when the window lies outside them all.
  screen.cbSize = sizeof screen;
  GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &screen);
  return rectOf(screen.rcWork);
}

// Writes `text` to `path` whole or not at all: into a file beside it first,
// which then takes its place, so that a failed write leaves what was there.
bool writeWholeFile(const std::wstring& path, std::string_view text) {
  // In the same folder, so that taking the other file's place is a rename within one volume and
  // not a copy.
  const std::wstring part = path + L".part";
  HANDLE file = CreateFileW(part.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    return false;
  }
  bool wrote = true;
  constexpr std::size_t chunk = 1 << 20;
  // WriteFile takes a 32-bit size, so the text goes in pieces of 1 MiB: 2.5 MiB makes three
  // writes. An empty text makes none and leaves an empty file.
  for (std::size_t at = 0; wrote && at < text.size(); at += chunk) {
    const auto size = static_cast<DWORD>(std::min(chunk, text.size() - at));
    DWORD written = 0;
    // A write that took fewer bytes than asked, as on a full disk, counts as failed.
    wrote = WriteFile(file, text.data() + at, size, &written, nullptr) != 0 && written == size;
  }
  // CloseHandle stands first so that it runs after a failed write too: the file was opened without
  // sharing and must be closed before it can be moved or deleted.
  wrote = CloseHandle(file) != 0 && wrote;
  if (wrote && MoveFileExW(part.c_str(), path.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0) {
    return true;
  }
  // Reached when the write or the move failed. Only the partial file goes; the one at `path` is as
  // it was.
  DeleteFileW(part.c_str());
  return false;
}

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The backend's pointer, given as the last argument of CreateWindowExW, is stored here, so that
  // later messages find it. Messages that come before this one go to the system.
  if (message == WM_NCCREATE) {
    const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
  }
  auto* backend = reinterpret_cast<Win32Backend*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // Null again once the destructor has cleared it. WM_NCCREATE itself is left to the system,
  // because the window is made only if the answer is not 0.
  if (backend != nullptr && message != WM_NCCREATE) {
    return backend->handleMessage(message, wParam, lParam);
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK detailsProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  // Needs no null check: the constructor stores the pointer before it installs this procedure, and
  // the destructor takes the procedure out first.
  auto* backend = reinterpret_cast<Win32Backend*>(GetWindowLongPtrW(control, GWLP_USERDATA));
  return backend->handleDetailsMessage(message, wParam, lParam);
}

// The text after each tab only shows the key. Most of the keys work through makeAccelerators(), F1
// and F2 through WM_KEYDOWN. Print and Copy as Command Line start greyed, until show() gets a
// picture with a result.
HMENU makeMenus() {
  HMENU bar = CreateMenu();
  HMENU file = CreatePopupMenu();
  AppendMenuW(file, MF_STRING, saveSessionCommand, L"&Save Session\u2026\tCtrl+S");
  AppendMenuW(file, MF_STRING | MF_GRAYED, printCommand, L"&Print\u2026\tCtrl+P");
  AppendMenuW(file, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(file, MF_STRING, exitCommand, L"E&xit");
  HMENU edit = CreatePopupMenu();
  AppendMenuW(edit, MF_STRING, copyCommand, L"&Copy\tCtrl+C");
  AppendMenuW(edit, MF_STRING, pasteCommand, L"&Paste\tCtrl+V");
  AppendMenuW(edit, MF_STRING | MF_GRAYED, copyCommandLineCommand, L"Copy as Co&mmand Line");
  HMENU view = CreatePopupMenu();
  AppendMenuW(view, MF_STRING, statusBarCommand, L"&Status Bar\tF2");
  AppendMenuW(view, MF_STRING, drawingCommand, L"&Drawing\tF3");
  AppendMenuW(view, MF_STRING, detailsCommand, L"D&etails\tF4");
  AppendMenuW(view, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(view, MF_STRING, zoomInCommand, L"Zoom &In\tCtrl++");
  AppendMenuW(view, MF_STRING, zoomOutCommand, L"Zoom &Out\tCtrl+-");
  AppendMenuW(view, MF_STRING, zoomResetCommand, L"&Actual Size\tCtrl+0");
  AppendMenuW(view, MF_SEPARATOR, 0, nullptr);
  HMENU fractions = CreatePopupMenu();
  // The id comes from the denominator and not from the place in the list, so that show() can check
  // the item through the same function.
  for (const InchFractionChoice& choice : inchFractionChoices()) {
    AppendMenuW(fractions, MF_STRING, static_cast<UINT_PTR>(fractionCommand(choice.denominator)),
                utf16FromUtf8(std::string(choice.label)).c_str());
  }
  AppendMenuW(view, MF_POPUP, reinterpret_cast<UINT_PTR>(fractions),
              utf16FromUtf8(std::string(inchFractionMenuLabel)).c_str());
  HMENU help = CreatePopupMenu();
  AppendMenuW(help, MF_STRING, aboutCommand, L"&About Solvance\tF1");
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), L"&File");
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(edit), L"&Edit");
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(view), L"&View");
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(help), L"&Help");
  return bar;
}

HACCEL makeAccelerators() {
  // An accelerator matches its modifiers exactly. Zoom In is therefore listed with and without
  // Shift, for keyboards on which plus is a shifted key, and again for the number pad.
  constexpr BYTE control = FVIRTKEY | FCONTROL;
  ACCEL table[] = {
      {control, 'S', saveSessionCommand},
      {control, 'P', printCommand},
      {control, 'C', copyCommand},
      {control, 'V', pasteCommand},
      {FVIRTKEY, VK_F3, drawingCommand},
      // Also while the details panel has the focus.
      {FVIRTKEY, VK_F4, detailsCommand},
      {control, VK_OEM_PLUS, zoomInCommand},
      {control | FSHIFT, VK_OEM_PLUS, zoomInCommand},
      {control, VK_ADD, zoomInCommand},
      {control, VK_OEM_MINUS, zoomOutCommand},
      {control, VK_SUBTRACT, zoomOutCommand},
      {control, '0', zoomResetCommand},
      {control, VK_NUMPAD0, zoomResetCommand},
  };
  return CreateAcceleratorTableW(table, static_cast<int>(std::size(table)));
}

}  // namespace

Win32Backend::Win32Backend() {
  // For the objects that screen readers are handed (WM_GETOBJECT).
  OleInitialize(nullptr);
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClassInfo{};
  windowClassInfo.cbSize = sizeof windowClassInfo;
  windowClassInfo.lpfnWndProc = windowProcedure;
  windowClassInfo.hInstance = instance;
  windowClassInfo.hCursor = LoadCursorW(nullptr, IDC_IBEAM);
  windowClassInfo.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
  windowClassInfo.lpszClassName = windowClass;
  RegisterClassExW(&windowClassInfo);
  menu_ = makeMenus();
  accelerators_ = makeAccelerators();
  // The grid is painted around the details panel, never over it.
  window_ =
      CreateWindowExW(0, windowClass, L"", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT,
                      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, menu_, instance, this);
  if (window_ == nullptr) {
    throw std::runtime_error("cannot open a window (error " + std::to_string(GetLastError()) + ")");
  }
  // Made without a size and hidden; showDetailsPanel() gives it its font and height, and layOut()
  // its place.
  details_ = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                             WS_CHILD | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_READONLY |
                                 ES_AUTOVSCROLL | ES_AUTOHSCROLL,
                             0, 0, 0, 0, window_,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(detailsControl)),
                             instance, nullptr);
  if (details_ == nullptr) {
    throw std::runtime_error("cannot open a window (error " + std::to_string(GetLastError()) + ")");
  }
  // Stored before the procedure is exchanged, since detailsProcedure() uses it from its first
  // message on.
  SetWindowLongPtrW(details_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  // The control's own procedure is kept: handleDetailsMessage() passes on to it what it doesn't
  // handle itself, and the destructor puts it back.
  detailsProcedure_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(details_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(detailsProcedure)));
  dpi_ = GetDpiForWindow(window_);
  HDC dc = GetDC(window_);
  renderer_ = std::make_unique<Win32Renderer>(dc);
  ReleaseDC(window_, dc);
  accessible_ = std::make_unique<Win32Accessible>(window_);
}

Win32Backend::~Win32Backend() {
  if (details_ != nullptr) {
    // From here on the control's messages, those of its destruction included, no longer reach this
    // object.
    SetWindowLongPtrW(details_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(detailsProcedure_));
  }
  // Before the window goes, so that readers hear of it and the caret is destroyed while its window
  // still exists.
  accessible_.reset();
  if (window_ != nullptr) {
    // DestroyWindow sends messages of its own; with the pointer cleared they go to the system and
    // not into an object being taken apart. The details panel and the menu go with the window.
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
  // Only now, as the details control used the font until it was destroyed.
  if (detailsFont_ != nullptr) {
    DeleteObject(detailsFont_);
  }
  DestroyAcceleratorTable(accelerators_);
  OleUninitialize();
}

// The settings place the window's outer rectangle at 96 DPI; at more, it
// grows with the DPI and keeps its place.
void Win32Backend::configure(const WindowSettings& settings) {
  settings_ = settings;
  SetWindowTextW(window_, utf16FromUtf8(cellsToUtf8(settings.caption)).c_str());
  zoom_ = 0;
  SetWindowPos(window_, nullptr, settings_.pixelLeft, settings_.pixelTop,
               scaled(settings_.pixelWidth), scaled(settings_.pixelHeight),
               SWP_NOZORDER | SWP_NOACTIVATE);
  // SetWindowPos sends WM_SIZE, which lays out too, but only when the size changes; this call
  // covers a window that has the right size already.
  layOut();
}

int Win32Backend::scaled(int logicalPixels) const {
  // Rounded to the nearest pixel: 800 at 144 DPI gives 1200, and 1 gives 2.
  return MulDiv(logicalPixels, static_cast<int>(dpi_), USER_DEFAULT_SCREEN_DPI);
}

// Takes the drawing from the right and the status bar and details from the bottom. A client area
// of 1000 by 700 with a drawing of 300, a bar of 26 and details of 200 leaves a grid of 700 by
// 474. In a window too small for them the grid becomes empty, never negative.
Win32Layout Win32Backend::layout() const {
  Win32Layout parts;
  GetClientRect(window_, &parts.client);
  parts.drawingWidth = drawingWidth_;
  parts.statusBarHeight = picture_.statusLineShown ? placement_.cell.height + scaled(6) : 0;
  parts.grid = parts.client;
  parts.grid.right = std::max(parts.grid.right - drawingWidth_, parts.grid.left);
  parts.grid.bottom =
      std::max(parts.grid.bottom - parts.statusBarHeight - detailsHeight_, parts.grid.top);
  parts.placement = placement_;
  return parts;
}

// The details panel between the grid and the status bar, and the largest
// font whose 80 cells fit the grid's area.
void Win32Backend::layOut() {
  if (!renderer_) {
    return;  // the window is still being made
  }
  const Win32Layout parts = layout();
  MoveWindow(details_, 0, parts.client.bottom - parts.statusBarHeight - detailsHeight_,
             parts.client.right, detailsHeight_, TRUE);
  HDC dc = GetDC(window_);
  const GridPlacement before = placement_;
  // The grid's size is tried by measuring fonts on `dc`, so the context is released only after the
  // chosen font has been set.
  placement_ = placeGrid(parts.grid.right - parts.grid.left, parts.grid.bottom - parts.grid.top,
                         [&](int pixelSize) { return renderer_->measure(dc, pixelSize); });
  renderer_->useFontSize(dc, placement_.pixelSize);
  ReleaseDC(window_, dc);
  // The caller is told only when the number of rows changes, and not before the window has been
  // opened. Other changes of size need a repaint and no new picture.
  if (opened_ && before.rowsShown != placement_.rowsShown) {
    arrive({true, {}, WindowAction::resized, false});
  }
  InvalidateRect(window_, nullptr, FALSE);
}

SurfaceSize Win32Backend::surface() const {
  SurfaceSize size{placement_.rowsShown, TextGrid::columnCount, false};
  size.zoom = zoom_;
  return size;
}

void Win32Backend::show(WindowPicture picture) {
  // Both comparisons need the old picture, so they come before it is replaced.
  if (!selectionOutlives(picture_, picture)) {
    selection_ = CellSelection();
  }
  const bool statusChanged = picture.statusLineShown != picture_.statusLineShown;
  picture_ = std::move(picture);
  CheckMenuItem(menu_, statusBarCommand, picture_.statusLineShown ? MF_CHECKED : MF_UNCHECKED);
  CheckMenuItem(menu_, drawingCommand, picture_.drawingShown ? MF_CHECKED : MF_UNCHECKED);
  CheckMenuItem(menu_, detailsCommand, picture_.detailsShown ? MF_CHECKED : MF_UNCHECKED);
  CheckMenuRadioItem(menu_, firstFractionCommand, lastFractionCommand,
                     fractionCommand(picture_.inchFraction), MF_BYCOMMAND);
  std::wstring details = windowsText(detailsText(picture_.details()));
  // Setting the same text again would throw away the panel's selection and scroll position.
  if (details != detailsText_) {
    detailsText_ = std::move(details);
    SetWindowTextW(details_, detailsText_.c_str());
  }
  // A height above 0 is the record that the panel is shown. showDetailsPanel() lays out by itself,
  // so a status bar switched in the same picture needs its own layOut() only in the other case.
  if (picture_.detailsShown != (detailsHeight_ > 0)) {
    showDetailsPanel(picture_.detailsShown);
  } else if (statusChanged) {
    layOut();
  }
  // In the same way a width above 0 records that the drawing is shown.
  if (picture_.drawingShown != (drawingWidth_ > 0)) {
    showDrawing(picture_.drawingShown);
  }
  if (picture_.zoom != zoom_) {
    zoomTo(picture_.zoom);
  }
  // Cleared in the kept picture, so that one request rings once.
  if (std::exchange(picture_.bell, false)) {
    MessageBeep(MB_OK);
  }
  // Outcomes count from 1, and 0 stands for none yet; print() makes the same test.
  const UINT needsResult = picture_.outcome.number > 0 ? MF_ENABLED : MF_GRAYED;
  EnableMenuItem(menu_, printCommand, needsResult);
  EnableMenuItem(menu_, copyCommandLineCommand, needsResult);
  // After the panels and the zoom, because the caret's pixels are computed from the final
  // `placement_`.
  tellScreenReaders();
  InvalidateRect(window_, nullptr, FALSE);
}

// The grid's text, the caret at the typed line's cursor (where the view shows
// it), and the announcement, said once.
void Win32Backend::tellScreenReaders() {
  POINT caret{};
  if (picture_.field) {
    const TextPosition cell = picture_.field->cursorCell();
    const int row = pictureLayout(picture_, placement_.rowsShown, TextGrid::columnCount, false)
                        .terminalRowOf(cell.row);
    // Columns count from 1 and shown rows from 0: with a left edge of 4 and cells 10 wide, column
    // 5 starts at 44. A negative row is put at the top row.
    caret = {placement_.left + (cell.column - 1) * placement_.cell.width,
             placement_.top + std::max(row, 0) * placement_.cell.height};
  }
  accessible_->update(accessibleText(picture_), caret, placement_.cell.height,
                      std::exchange(picture_.announcement, {}));
}

// The panel takes the rows between the grid and the status bar; the window
// grows by its height as far as the screen has room below it, and shrinks
// back by as much.
void Win32Backend::showDetailsPanel(bool shown) {
  // Taken before anything moves; the new height below is reckoned from it.
  RECT outer{};
  GetWindowRect(window_, &outer);
  if (shown) {
    if (detailsFont_ != nullptr) {
      DeleteObject(detailsFont_);
    }
    // The control doesn't own its font. This object deletes it, at the next showing or in the
    // destructor.
    detailsFont_ = renderer_->makeFont(placement_.pixelSize);
    SendMessageW(details_, WM_SETFONT, reinterpret_cast<WPARAM>(detailsFont_), FALSE);
    HDC dc = GetDC(window_);
    const FontMeasures measures = renderer_->measure(dc, placement_.pixelSize);
    ReleaseDC(window_, dc);
    const int lineHeight = static_cast<int>(measures.ascent + measures.descent);
    // Room for the lines, the horizontal scroll bar and the borders: with lines of 16, a bar of 17
    // and edges of 2 that is 224 + 17 + 8 = 249 pixels.
    detailsHeight_ = detailsPanelRows * lineHeight + GetSystemMetricsForDpi(SM_CYHSCROLL, dpi_) +
                     4 * GetSystemMetricsForDpi(SM_CYEDGE, dpi_);
    detailsGrowth_ = detailsGrowth(detailsHeight_, rectOf(outer), workArea(window_));
    ShowWindow(details_, SW_SHOWNA);
  } else {
    // Focus must leave the control before it is hidden, or keys would go on to a panel no one
    // sees.
    if (GetFocus() == details_) {
      SetFocus(window_);  // typing goes on where it was
    }
    ShowWindow(details_, SW_HIDE);
    detailsHeight_ = 0;
  }
  // Shrinks by what the window really grew, not by the panel's height: a panel of 249 that found
  // room for only 100 gives back 100. The exchange leaves 0, so that zoomTo() adds nothing for a
  // hidden panel.
  const int growth = shown ? detailsGrowth_ : -std::exchange(detailsGrowth_, 0);
  SetWindowPos(window_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top + growth,
               SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
  // Needed even when the window could not grow: its size is then unchanged, no WM_SIZE comes, and
  // the grid must still make room.
  layOut();
}

WindowGeometry Win32Backend::geometryNow() const {
  RECT outer{};
  GetWindowRect(window_, &outer);
  RECT client{};
  GetClientRect(window_, &client);
  WindowGeometry now;
  // The frame is the outer rectangle with borders, title and menu; the client size leaves them
  // out, and the sizing needs both.
  now.frame = rectOf(outer);
  now.width = client.right;
  now.height = client.bottom;
  now.drawingWidth = drawingWidth_;
  now.grid = placement_;
  now.room = workArea(window_);
  return now;
}

// The window's pixels are the display's: a zoom step is a pixel at 96 DPI.
WindowMetrics Win32Backend::metrics() const {
  // The measuring function holds this object's pointer, so it must not be kept for longer than the
  // backend lives.
  return {1.0, scaled(1), [this](int pixelSize) {
            HDC dc = GetDC(window_);
            const FontMeasures measures = renderer_->measure(dc, pixelSize);
            ReleaseDC(window_, dc);
            return measures;
          }};
}

SIZE Win32Backend::actualSize() const {
  // The settings give the outer size, so the frame's share is taken off: 800 outside, with 16 more
  // in the frame than in the client area, leaves 784.
  const WindowGeometry now = geometryNow();
  return {scaled(settings_.pixelWidth) - (now.frame.width - now.width),
          scaled(settings_.pixelHeight) - (now.frame.height - now.height)};
}

void Win32Backend::take(const WindowSizing& sizing) {
  // Set before the window is resized, because WM_SIZE arrives within SetWindowPos and lays out
  // with this width.
  drawingWidth_ = sizing.drawingWidth;
  SetWindowPos(window_, nullptr, sizing.frame.left, sizing.frame.top, sizing.frame.width,
               sizing.frame.height, SWP_NOZORDER | SWP_NOACTIVATE);
  layOut();
}

void Win32Backend::showDrawing(bool shown) {
  if (!shown) {
    take(windowWithoutDrawing(geometryNow()));
  } else if (const std::optional<WindowSizing> sizing =
                 windowWithDrawing(geometryNow(), metrics())) {
    take(*sizing);
    // Widening may have cost zoom steps; counting them keeps surface() reporting the zoom that the
    // window has.
    zoom_ += sizing->zoomSteps;
  } else {
    // No room to widen even at the smallest zoom: the grid gives the panel its width.
    drawingWidth_ = drawingPanelWidth(placement_.cell.width, 1.0);
    layOut();
  }
}

// Zoom 0 is the size the settings give; any other zoom steps from the size
// the window has, which the person may have changed by hand.
void Win32Backend::zoomTo(int zoom) {
  const WindowGeometry now = geometryNow();
  std::optional<WindowSizing> sizing;
  if (zoom == 0) {
    const SIZE actual = actualSize();
    // The growth for an open details panel is added to the height, so that going back to actual
    // size doesn't take the panel out of the grid.
    sizing = actualSizeWindow(now, actual.cx, actual.cy + detailsGrowth_, metrics());
  } else {
    // Only the difference is applied: from zoom 2 to 3 is one step, from 2 to -1 three steps down.
    sizing = zoomedWindow(now, zoom - zoom_, metrics());
  }
  // Without a sizing that fits, the window and `zoom_` both stay as they are.
  if (sizing) {
    take(*sizing);
    zoom_ = zoom == 0 ? sizing->zoomSteps : zoom;
  }
}

WindowInput Win32Backend::waitForInput() {
  // The window appears at the first wait, so the caller can configure it and show a picture before
  // it is seen.
  if (!opened_) {
    opened_ = true;
    ShowWindow(window_, SW_SHOWNORMAL);
    SetForegroundWindow(window_);
    SetFocus(window_);
  }
  // A message may queue several inputs or none. Those already waiting are handed out first, one
  // for each call, in the order they came.
  while (arrived_.empty()) {
    MSG message;
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    // 0 is WM_QUIT and -1 an error. Neither may leave the caller waiting, so both are given to it
    // as a close.
    if (got <= 0) {
      arrive({true, {}, WindowAction::close, false});
      break;
    }
    // A key that is an accelerator becomes a WM_COMMAND to the main window, whichever part has the
    // focus, and must not be dispatched as a key as well.
    if (TranslateAcceleratorW(window_, accelerators_, &message) == 0) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  WindowInput input = std::move(arrived_.front());
  arrived_.pop_front();
  return input;
}

void Win32Backend::end(const WindowPicture& last, bool closeAtOnce) {
  picture_ = last;
  if (closeAtOnce) {
    ShowWindow(window_, SW_HIDE);
  } else {
    InvalidateRect(window_, nullptr, FALSE);
    // Paints at once, without waiting for messages to be pumped again.
    UpdateWindow(window_);
  }
}

void Win32Backend::arrive(WindowInput input) { arrived_.push_back(std::move(input)); }

void Win32Backend::arriveKeys(std::vector<KeyPress> presses) {
  arrive({true, std::move(presses), WindowAction::none, false});
}

void Win32Backend::command(int id) {
  switch (id) {
    case saveSessionCommand: saveSession(); break;
    case printCommand: print(); break;
    case copyCommandLineCommand:
      putOnClipboard(utf16FromUtf8(commandLineOf(picture_.outcome.givenLines)));
      break;
    case exitCommand: arrive({true, {}, WindowAction::close, false}); break;
    case copyCommand: copy(); break;
    case pasteCommand: paste(); break;
    default:
      // The View and Help commands change nothing here. They go to the caller like typed keys, and
      // the next picture given to show() brings the new state and its check marks. An unknown id
      // has no action and is dropped.
      if (const EditAction action = commandAction(id); action != EditAction::none) {
        arriveKeys({KeyPress{action, 0}});
      }
      break;
  }
}

void Win32Backend::copy() {
  // Stays empty while the grid has the focus, so that copiedText() can tell which selection is
  // meant.
  std::optional<TextRange> inDetails;
  if (GetFocus() == details_) {
    DWORD start = 0;
    DWORD end = 0;
    // The message's return value has only 16 bits for each end, so the positions are fetched
    // through the pointers.
    SendMessageW(details_, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    inDetails = TextRange{start, end, 2};  // the control's lines end in "\r\n"
  }
  putOnClipboard(windowsText(copiedText(picture_, selection_, inDetails)));
}

void Win32Backend::putOnClipboard(const std::wstring& wide) {
  // Fails while another program has the clipboard open; what it holds is then left alone.
  if (OpenClipboard(window_) == 0) {
    return;
  }
  EmptyClipboard();
  // CF_UNICODETEXT ends in a zero character, which is counted and copied too: "abc" takes 8 bytes.
  const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (memory != nullptr) {
    auto* target = static_cast<wchar_t*>(GlobalLock(memory));
    std::copy(wide.c_str(), wide.c_str() + wide.size() + 1, target);
    GlobalUnlock(memory);
    // Once the clipboard has accepted the memory the system owns it, and it must not be freed
    // here; refused, it is still ours.
    if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) {
      GlobalFree(memory);
    }
  }
  CloseClipboard();
}

void Win32Backend::paste() {
  if (OpenClipboard(window_) == 0) {
    return;
  }
  std::u16string units;
  // The handle belongs to the clipboard: the text is copied while it is open, and the handle is
  // unlocked but not freed.
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT); data != nullptr) {
    if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data)); text != nullptr) {
      units.assign(text, text + std::wstring_view(text).size());
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  // Pasted text enters as key presses, the way typed text does, and all of it as one input. An
  // empty clipboard, or one without text, queues nothing.
  if (!units.empty()) {
    arriveKeys(keyPressesForTypedText(utf32FromUtf16(units)));
  }
}

// The common Print dialog, then the last result on the printer it chose.
void Win32Backend::print() {
  if (picture_.outcome.number == 0) {
    return;  // nothing to print before the first pass has ended
  }
  PRINTDLGW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = window_;
  // PD_RETURNDC has the dialog make the printer's device context, which is deleted below. Copies
  // and collating are left to the printer driver, so the result is sent once.
  dialog.Flags = PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION | PD_USEDEVMODECOPIESANDCOLLATE;
  if (PrintDlgW(&dialog) == 0) {
    return;  // cancelled, or no printer, which the dialog itself says
  }
  const PrintedResult page = printedResult(picture_.outcome);
  // The title leaves out the first word of what was given: "x 3 4" becomes "Solvance: 3 4".
  // Without a space, npos + 1 wraps round to 0 and the whole text stays.
  const std::wstring title = utf16FromUtf8(
      "Solvance: " + page.given.substr(std::min(page.given.find(' ') + 1, page.given.size())));
  if (!printResult(dialog.hDC, page, renderer_->fontFace(), title)) {
    MessageBoxW(window_, L"Cannot print the result.", L"Print", MB_OK | MB_ICONWARNING);
  }
  DeleteDC(dialog.hDC);
  // The dialog allocated these two blocks, and the caller has to free them.
  if (dialog.hDevMode != nullptr) {
    GlobalFree(dialog.hDevMode);
  }
  if (dialog.hDevNames != nullptr) {
    GlobalFree(dialog.hDevNames);
  }
}

// The common Save dialog, then the session's record written whole.
void Win32Backend::saveSession() {
  // The dialog reads the suggested name from this buffer and writes the chosen path over it. The
  // zeros it is filled with end the name.
  std::wstring path(32768, L'\0');
  constexpr std::wstring_view suggested = L"solvance-session.txt";
  suggested.copy(path.data(), suggested.size());
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = window_;
  // Pairs of a label and a pattern, each ended by a zero. The list ends with one zero more, which
  // the literal's own terminator supplies.
  dialog.lpstrFilter = L"Text files (*.txt)\0*.txt\0All files (*.*)\0*.*\0";
  dialog.lpstrFile = path.data();
  dialog.nMaxFile = static_cast<DWORD>(path.size());
  dialog.lpstrTitle = L"Save Session";
  dialog.lpstrDefExt = L"txt";
  // The dialog itself asks before an existing file is chosen, so the write needs no second
  // question. OFN_NOCHANGEDIR keeps browsing from changing the process's current folder.
  dialog.Flags = OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
  if (GetSaveFileNameW(&dialog) == 0) {
    return;  // cancelled
  }
  // Cut to the chosen path: with the buffer's zeros left in, the ".part" that writeWholeFile()
  // adds would stand behind them and be lost.
  path.resize(std::wstring_view(path.c_str()).size());
  if (!writeWholeFile(path, sessionRecord_.text())) {
    MessageBoxW(window_, (L"Cannot write " + path + L".").c_str(), L"Save Session",
                MB_OK | MB_ICONWARNING);
  }
}

// The reverse of the caret's reckoning: with a left edge of 4 and cells 10 wide, x = 47 falls in
// column 5. Points outside the grid give the nearest cell, so a drag may leave the window. The
// inner max() calls avoid a division by 0 before the first placement and an upper limit below the
// lower one.
TextPosition Win32Backend::cellAt(int x, int y) const {
  const ViewLayout view =
      pictureLayout(picture_, placement_.rowsShown, TextGrid::columnCount, false);
  const int shownRow = std::clamp((y - placement_.top) / std::max(placement_.cell.height, 1), 0,
                                  std::max(view.gridRowsShown - 1, 0));
  const int column = std::clamp((x - placement_.left) / std::max(placement_.cell.width, 1) + 1, 1,
                                TextGrid::columnCount);
  return {std::max(view.gridRowAt(shownRow), 1), column};
}

// A case that returns has dealt with its message; one that breaks lets the system act on it as
// well.
LRESULT Win32Backend::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    // Only queues the wish to close. The window stays until the destructor destroys it, so the
    // caller can still finish its work.
    case WM_CLOSE: arrive({true, {}, WindowAction::close, false}); return 0;
    case WM_GETOBJECT:
      // On 0 the system answers, for its own objects such as the window's frame.
      if (const LRESULT object = accessible_ ? accessible_->answer(wParam, lParam) : 0) {
        return object;
      }
      break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      if (accessible_) {
        accessible_->focusChanged(message == WM_SETFOCUS);
      }
      break;
    // The low word is the command's id, whether it comes from a menu, an accelerator or the
    // details control.
    case WM_COMMAND: command(LOWORD(wParam)); return 0;
    case WM_SIZE: layOut(); return 0;
    case WM_DPICHANGED: {
      // The panel keeps its share of the window's width at the new DPI.
      drawingWidth_ = MulDiv(drawingWidth_, HIWORD(wParam), static_cast<int>(dpi_));
      // Replaced only after the drawing's width has been scaled by the old value: from 96 to 144
      // DPI a width of 300 becomes 450.
      dpi_ = HIWORD(wParam);
      const auto* suggested = reinterpret_cast<const RECT*>(lParam);
      SetWindowPos(window_, nullptr, suggested->left, suggested->top,
                   suggested->right - suggested->left, suggested->bottom - suggested->top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      layOut();
      return 0;
    }
    // Says that the background is erased already, so that it isn't cleared before each painting,
    // which would flicker.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
      PAINTSTRUCT painting;
      // BeginPaint and EndPaint run even without a renderer: they mark the window as painted, or
      // Windows would send WM_PAINT again without end.
      HDC dc = BeginPaint(window_, &painting);
      if (renderer_) {
        renderer_->paint(dc, picture_, selection_, layout(), settings_);
      }
      EndPaint(window_, &painting);
      return 0;
    }
    case WM_KEYDOWN: {
      // The About box drawn over the grid goes with any key, Esc among them.
      if (wParam == VK_ESCAPE && picture_.aboutShown) {
        // An input without keys or action is enough here; the next picture decides whether the box
        // is still shown.
        arrive({true, {}, WindowAction::none, false});
        return 0;
      }
      if (wParam == VK_PRIOR || wParam == VK_NEXT) {
        arrive(
            {true, {}, wParam == VK_PRIOR ? WindowAction::pageUp : WindowAction::pageDown, false});
        return 0;
      }
      const std::optional<NamedKey> named = namedKeyForVirtualKey(static_cast<WORD>(wParam));
      if (named) {
        arriveKeys({keyForName(*named)});
        return 0;
      }
      // Keys without a name type characters, which TranslateMessage posts as WM_CHAR.
      break;
    }
    case WM_CHAR: {
      std::u32string characters;
      // WM_CHAR brings UTF-16 units, and a character above U+FFFF comes as two messages. `typed_`
      // lives on between them, and a message that completes no character queues nothing.
      typed_.feed(static_cast<char16_t>(wParam), characters);
      std::vector<KeyPress> presses;
      for (const char32_t character : characters) {
        if (const KeyPress press = keyForCharacter(character); press.action != EditAction::none) {
          presses.push_back(press);
        }
      }
      if (!presses.empty()) {
        arriveKeys(std::move(presses));
      }
      return 0;
    }
    case WM_CTLCOLORSTATIC:
      // The read-only panel in the colours of a text one reads, not greyed.
      if (reinterpret_cast<HWND>(lParam) == details_) {
        const auto dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
      }
      break;
    case WM_LBUTTONDOWN:
      SetFocus(window_);  // from the details panel back to the grid
      // And with a click.
      if (picture_.aboutShown) {
        arrive({true, {}, WindowAction::none, false});
        return 0;
      }
      selecting_ = true;
      // The coordinates are signed 16-bit values: without the casts a point 5 pixels left of the
      // window would read as 65531.
      selectionAnchor_ =
          cellAt(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
      selection_ = CellSelection();
      // With the mouse captured, the moves and the release arrive here even when they happen
      // outside the window.
      SetCapture(window_);
      InvalidateRect(window_, nullptr, FALSE);
      return 0;
    case WM_MOUSEMOVE:
      if (selecting_) {
        const TextPosition end =
            cellAt(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        // A drag that ends in its first cell selects nothing, so a plain click just clears the old
        // selection.
        selection_ =
            end == selectionAnchor_ ? CellSelection() : CellSelection(selectionAnchor_, end);
        InvalidateRect(window_, nullptr, FALSE);
      }
      return 0;
    case WM_LBUTTONUP:
      // Only the dragging ends; `selection_` stays for copy() until a click or a picture it
      // doesn't outlive clears it.
      selecting_ = false;
      ReleaseCapture();
      return 0;
    default: break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

// The panel is only read: typing in it goes on in the grid, and F1 and F2
// keep their meaning; the keys that move and select stay with the panel.
LRESULT Win32Backend::handleDetailsMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CHAR:
      if (wParam == 0x01) {  // Ctrl+A: all of it
        SendMessageW(details_, EM_SETSEL, 0, -1);
        return 0;
      }
      // The focus moves first, and the same character is then handled as if typed in the grid, so
      // it isn't lost.
      SetFocus(window_);
      return handleMessage(message, wParam, lParam);
    case WM_KEYDOWN:
      // Delete edits the typed line, so it takes the focus to the grid as a character does.
      if (wParam == VK_DELETE) {
        SetFocus(window_);
        return handleMessage(message, wParam, lParam);
      }
      // These leave the focus in the panel. F3 and F4 don't come here, as the accelerators take
      // them earlier.
      if (wParam == VK_F1 || wParam == VK_F2) {
        return handleMessage(message, wParam, lParam);
      }
      break;
    default: break;
  }
  // The edit control's own procedure does the scrolling, selecting and painting.
  return CallWindowProcW(detailsProcedure_, details_, message, wParam, lParam);
}

// The backend opens its window in its constructor, so a failure to open one is thrown from here,
// before there is an InteractiveWindow.
std::unique_ptr<InteractiveWindow> openWin32Window() {
  return std::make_unique<InteractiveWindow>(std::make_unique<Win32Backend>(),
                                             aboutKeyHelp(FrontEnd::win32Window), &addWorking,
                                             Speaker{&spokenOutcome, &spokenRefusal});
}

}  // namespace solvance
