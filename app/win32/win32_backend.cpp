#include "app/win32/win32_backend.h"

// GDI+ wants min and max from <windows.h>, which NOMINMAX would take away.
#include <gdiplus.h>

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "app/core/interactive_window.h"
#include "app/core/keys.h"
#include "app/core/spoken_text.h"
#include "app/core/user_texts.h"
#include "app/drawing/drawing_layout.h"
#include "app/win32/utf16.h"
#include "app/win32/virtual_keys.h"
#include "app/window/windows1252.h"

namespace solvance {
namespace {

constexpr wchar_t windowClass[] = L"SolvanceWindow";
constexpr int detailsControl = 1;
// One triangle's details, whole; two triangles' scroll.
constexpr int detailsPanelRows = 14;

enum Command : int {
  exitCommand = 100,
  copyCommand,
  pasteCommand,
  statusBarCommand,
  drawingCommand,
  detailsCommand,
  zoomInCommand,
  zoomOutCommand,
  zoomResetCommand,
  aboutCommand,
};

// The monospace fonts that hold every cell the grid shows, "º" among them,
// best first: Windows' own, then what Wine finds through fontconfig.
constexpr std::wstring_view fontFaces[] = {L"Consolas", L"Lucida Console", L"Courier New",
                                           L"DejaVu Sans Mono"};

COLORREF colourOf(const Rgb& rgb) {
  return RGB(static_cast<BYTE>(rgb.red), static_cast<BYTE>(rgb.green), static_cast<BYTE>(rgb.blue));
}

std::wstring wideCells(std::string_view cells) {
  std::wstring text;
  text.reserve(cells.size());
  for (const char cell : cells) {
    text.push_back(static_cast<wchar_t>(codePointOfCell(cell)));
  }
  return text;
}

// The lines of cells as one text for a text control, CR LF between them.
std::wstring wideLines(std::span<const std::string> lines) {
  std::wstring text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) {
      text += L"\r\n";
    }
    text += wideCells(lines[i]);
  }
  return text;
}

int CALLBACK noteFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

bool fontInstalled(HDC dc, std::wstring_view face) {
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  face.copy(wanted.lfFaceName, LF_FACESIZE - 1);
  bool found = false;
  EnumFontFamiliesExW(dc, &wanted, noteFace, reinterpret_cast<LPARAM>(&found), 0);
  return found;
}

HFONT makeFont(const std::wstring& face, int pixelSize) {
  return CreateFontW(-pixelSize, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, FIXED_PITCH | FF_MODERN,
                     face.c_str());
}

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

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
  }
  auto* backend = reinterpret_cast<Win32Backend*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (backend != nullptr && message != WM_NCCREATE) {
    return backend->handleMessage(message, wParam, lParam);
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK detailsProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* backend = reinterpret_cast<Win32Backend*>(GetWindowLongPtrW(control, GWLP_USERDATA));
  return backend->handleDetailsMessage(message, wParam, lParam);
}

HMENU makeMenus() {
  HMENU bar = CreateMenu();
  HMENU file = CreatePopupMenu();
  AppendMenuW(file, MF_STRING, exitCommand, L"E&xit");
  HMENU edit = CreatePopupMenu();
  AppendMenuW(edit, MF_STRING, copyCommand, L"&Copy\tCtrl+C");
  AppendMenuW(edit, MF_STRING, pasteCommand, L"&Paste\tCtrl+V");
  HMENU view = CreatePopupMenu();
  AppendMenuW(view, MF_STRING, statusBarCommand, L"&Status Bar\tF2");
  AppendMenuW(view, MF_STRING, drawingCommand, L"&Drawing\tF3");
  AppendMenuW(view, MF_STRING, detailsCommand, L"D&etails\tF4");
  AppendMenuW(view, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(view, MF_STRING, zoomInCommand, L"Zoom &In\tCtrl++");
  AppendMenuW(view, MF_STRING, zoomOutCommand, L"Zoom &Out\tCtrl+-");
  AppendMenuW(view, MF_STRING, zoomResetCommand, L"&Actual Size\tCtrl+0");
  HMENU help = CreatePopupMenu();
  AppendMenuW(help, MF_STRING, aboutCommand, L"&About Solvance\tF1");
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), L"&File");
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(edit), L"&Edit");
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(view), L"&View");
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(help), L"&Help");
  return bar;
}

HACCEL makeAccelerators() {
  constexpr BYTE control = FVIRTKEY | FCONTROL;
  ACCEL table[] = {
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
  const Gdiplus::GdiplusStartupInput gdiplusInput;
  Gdiplus::GdiplusStartup(&gdiplusToken_, &gdiplusInput, nullptr);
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
  details_ = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                             WS_CHILD | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_READONLY |
                                 ES_AUTOVSCROLL | ES_AUTOHSCROLL,
                             0, 0, 0, 0, window_,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(detailsControl)),
                             instance, nullptr);
  if (details_ == nullptr) {
    throw std::runtime_error("cannot open a window (error " + std::to_string(GetLastError()) + ")");
  }
  SetWindowLongPtrW(details_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  detailsProcedure_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(details_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(detailsProcedure)));
  dpi_ = GetDpiForWindow(window_);
  HDC dc = GetDC(window_);
  for (const std::wstring_view face : fontFaces) {
    if (fontInstalled(dc, face)) {
      fontFace_ = face;
      break;
    }
  }
  ReleaseDC(window_, dc);
  if (fontFace_.empty()) {
    fontFace_ = fontFaces[std::size(fontFaces) - 1];
  }
}

Win32Backend::~Win32Backend() {
  if (details_ != nullptr) {
    SetWindowLongPtrW(details_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(detailsProcedure_));
  }
  if (window_ != nullptr) {
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
  if (font_ != nullptr) {
    DeleteObject(font_);
  }
  if (detailsFont_ != nullptr) {
    DeleteObject(detailsFont_);
  }
  DestroyAcceleratorTable(accelerators_);
  Gdiplus::GdiplusShutdown(gdiplusToken_);
}

void Win32Backend::configure(const WindowSettings& settings) {
  settings_ = settings;
  SetWindowTextW(window_, wideCells(settings.caption).c_str());
  zoomSteps_ = 0;
  fitWindow();
}

int Win32Backend::scaled(int logicalPixels) const {
  return MulDiv(logicalPixels, static_cast<int>(dpi_), USER_DEFAULT_SCREEN_DPI);
}

// The settings place the window's outer rectangle at 96 DPI; at more, it
// grows with the DPI and keeps its place.
void Win32Backend::fitWindow() {
  const bool drawing = drawingShown_;
  const int details = detailsHeight_;
  drawingShown_ = false;
  detailsHeight_ = 0;
  SetWindowPos(window_, nullptr, settings_.pixelLeft, settings_.pixelTop,
               scaled(settings_.pixelWidth), scaled(settings_.pixelHeight),
               SWP_NOZORDER | SWP_NOACTIVATE);
  chooseFont();
  if (drawing || details > 0) {
    // The panels beside and below the grid in the font the settings' size gives.
    drawingShown_ = drawing;
    detailsHeight_ = details;
    SetWindowPos(window_, nullptr, 0, 0, scaled(settings_.pixelWidth) + drawingWidth(),
                 scaled(settings_.pixelHeight) + (details > 0 ? detailsGrowth_ : 0),
                 SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
    chooseFont();
  }
}

int Win32Backend::statusBarHeight() const {
  return picture_.statusLineShown ? placement_.cell.height + scaled(6) : 0;
}

int Win32Backend::drawingWidth() const {
  return drawingShown_ ? placement_.cell.width * drawingPanelColumns : 0;
}

RECT Win32Backend::gridArea() const {
  RECT area{};
  GetClientRect(window_, &area);
  area.right -= drawingWidth();
  area.bottom -= statusBarHeight() + detailsHeight_;
  area.right = std::max(area.right, area.left);
  area.bottom = std::max(area.bottom, area.top);
  return area;
}

// The largest font whose 80 cells fit the grid's area, or, zoomed, the size
// whose cells are as many pixels wider or narrower.
void Win32Backend::chooseFont() {
  placeDetailsPanel();
  HDC dc = GetDC(window_);
  const auto measure = [&](int pixelSize) {
    HFONT font = makeFont(fontFace_, pixelSize);
    const FontMeasures measures = measureFont(dc, font);
    DeleteObject(font);
    return measures;
  };
  const RECT area = gridArea();
  const GridPlacement before = placement_;
  placement_ = placeGrid(area.right - area.left, area.bottom - area.top, measure);
  if (font_ != nullptr) {
    DeleteObject(font_);
  }
  font_ = makeFont(fontFace_, placement_.pixelSize);
  fontMeasures_ = measureFont(dc, font_);
  ReleaseDC(window_, dc);
  if (opened_ && before.rowsShown != placement_.rowsShown) {
    arrive({true, {}, WindowAction::resized, false});
  }
  InvalidateRect(window_, nullptr, FALSE);
}

SurfaceSize Win32Backend::surface() const {
  return {placement_.rowsShown, TextGrid::columnCount, false};
}

void Win32Backend::show(WindowPicture picture) {
  const bool statusChanged = picture.statusLineShown != picture_.statusLineShown;
  picture_ = std::move(picture);
  CheckMenuItem(menu_, statusBarCommand, picture_.statusLineShown ? MF_CHECKED : MF_UNCHECKED);
  CheckMenuItem(menu_, detailsCommand, picture_.detailsShown ? MF_CHECKED : MF_UNCHECKED);
  std::wstring details = wideLines(picture_.details());
  if (details != detailsText_) {
    detailsText_ = std::move(details);
    SetWindowTextW(details_, detailsText_.c_str());
  }
  if (picture_.detailsShown != (detailsHeight_ > 0)) {
    showDetailsPanel(picture_.detailsShown);
  } else if (statusChanged) {
    chooseFont();
  }
  if (std::exchange(picture_.bell, false)) {
    MessageBeep(MB_OK);
  }
  InvalidateRect(window_, nullptr, FALSE);
}

// The panel takes the rows between the grid and the status bar; the window
// grows by its height, as far as the screen has room below it, so that the
// grid keeps its rows and the report stays in view, and shrinks back by as
// much.
void Win32Backend::showDetailsPanel(bool shown) {
  RECT outer{};
  GetWindowRect(window_, &outer);
  if (shown) {
    if (detailsFont_ != nullptr) {
      DeleteObject(detailsFont_);
    }
    detailsFont_ = makeFont(fontFace_, placement_.pixelSize);
    SendMessageW(details_, WM_SETFONT, reinterpret_cast<WPARAM>(detailsFont_), FALSE);
    HDC dc = GetDC(window_);
    const FontMeasures measures = measureFont(dc, detailsFont_);
    ReleaseDC(window_, dc);
    const int lineHeight = static_cast<int>(measures.ascent + measures.descent);
    detailsHeight_ = detailsPanelRows * lineHeight + GetSystemMetricsForDpi(SM_CYHSCROLL, dpi_) +
                     4 * GetSystemMetricsForDpi(SM_CYEDGE, dpi_);
    MONITORINFO screen{};
    screen.cbSize = sizeof screen;
    GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTONEAREST), &screen);
    detailsGrowth_ =
        std::clamp(detailsHeight_, 0, std::max<int>(screen.rcWork.bottom - outer.bottom, 0));
    ShowWindow(details_, SW_SHOWNA);
    SetWindowPos(window_, nullptr, 0, 0, outer.right - outer.left,
                 outer.bottom - outer.top + detailsGrowth_,
                 SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
  } else {
    if (GetFocus() == details_) {
      SetFocus(window_);  // typing goes on where it was
    }
    ShowWindow(details_, SW_HIDE);
    detailsHeight_ = 0;
    SetWindowPos(window_, nullptr, 0, 0, outer.right - outer.left,
                 outer.bottom - outer.top - detailsGrowth_,
                 SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
    detailsGrowth_ = 0;
  }
  chooseFont();
}

void Win32Backend::placeDetailsPanel() {
  RECT client{};
  GetClientRect(window_, &client);
  MoveWindow(details_, 0, client.bottom - statusBarHeight() - detailsHeight_, client.right,
             detailsHeight_, TRUE);
}

WindowInput Win32Backend::waitForInput() {
  if (!opened_) {
    opened_ = true;
    ShowWindow(window_, SW_SHOWNORMAL);
    SetForegroundWindow(window_);
    SetFocus(window_);
  }
  while (arrived_.empty()) {
    MSG message;
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got <= 0) {
      arrive({true, {}, WindowAction::close, false});
      break;
    }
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
    UpdateWindow(window_);
  }
}

void Win32Backend::arrive(WindowInput input) { arrived_.push_back(std::move(input)); }

void Win32Backend::arriveKeys(std::vector<KeyPress> presses) {
  selection_ = CellSelection();
  arrive({true, std::move(presses), WindowAction::none, false});
}

void Win32Backend::command(int id) {
  switch (id) {
    case exitCommand: arrive({true, {}, WindowAction::close, false}); break;
    case copyCommand: copy(); break;
    case pasteCommand: paste(); break;
    case statusBarCommand: arriveKeys({keyForName(NamedKey::f2)}); break;
    case aboutCommand: arriveKeys({keyForName(NamedKey::f1)}); break;
    case detailsCommand: arriveKeys({keyForName(NamedKey::f4)}); break;
    case drawingCommand:
      drawingShown_ = !drawingShown_;
      CheckMenuItem(menu_, drawingCommand, drawingShown_ ? MF_CHECKED : MF_UNCHECKED);
      {
        // The window widens by the panel, and the grid keeps its size.
        RECT outer{};
        GetWindowRect(window_, &outer);
        const int panel = placement_.cell.width * drawingPanelColumns;
        SetWindowPos(window_, nullptr, 0, 0,
                     outer.right - outer.left + (drawingShown_ ? panel : -panel),
                     outer.bottom - outer.top, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
      }
      chooseFont();
      break;
    case zoomInCommand: zoom(1); break;
    case zoomOutCommand: zoom(-1); break;
    case zoomResetCommand:
      zoomSteps_ = 0;
      fitWindow();
      break;
    default: break;
  }
}

// Every cell one pixel wider (or narrower) at 96 DPI: the window grows (or
// shrinks) to show the same rows in the next font size.
void Win32Backend::zoom(int step) {
  RECT client{};
  GetClientRect(window_, &client);
  const int columns = TextGrid::columnCount + (drawingShown_ ? drawingPanelColumns : 0);
  const int widthChange = scaled(step) * columns;
  const int heightChange = scaled(step) * placement_.rowsShown * placement_.cell.height /
                           std::max(placement_.cell.width, 1);
  const int newWidth = client.right + widthChange;
  const int newHeight = client.bottom + heightChange;
  if (newWidth < TextGrid::columnCount * smallestPixelSize / 2 || newHeight < 1) {
    return;
  }
  const HMONITOR monitor = MonitorFromWindow(window_, MONITOR_DEFAULTTONEAREST);
  MONITORINFO screen{};
  screen.cbSize = sizeof screen;
  GetMonitorInfoW(monitor, &screen);
  RECT outer{0, 0, newWidth, newHeight};
  AdjustWindowRectExForDpi(&outer, WS_OVERLAPPEDWINDOW, TRUE, 0, dpi_);
  if (outer.right - outer.left > screen.rcWork.right - screen.rcWork.left ||
      outer.bottom - outer.top > screen.rcWork.bottom - screen.rcWork.top) {
    return;
  }
  zoomSteps_ += step;
  SetWindowPos(window_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
               SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
  chooseFont();
}

void Win32Backend::copy() {
  // In the details panel, what is selected there, or all of it.
  if (GetFocus() == details_) {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(details_, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    end = std::min<DWORD>(end, static_cast<DWORD>(detailsText_.size()));
    putOnClipboard(start < end ? detailsText_.substr(start, end - start) : detailsText_);
    return;
  }
  std::string text =
      selection_.empty() ? wholeWindowText(picture_.rows) : selectedText(picture_.rows, selection_);
  std::wstring wide;
  for (const wchar_t c : utf16FromUtf8(text)) {
    if (c == L'\n') {
      wide.push_back(L'\r');
    }
    wide.push_back(c);
  }
  putOnClipboard(wide);
}

void Win32Backend::putOnClipboard(const std::wstring& wide) {
  if (OpenClipboard(window_) == 0) {
    return;
  }
  EmptyClipboard();
  const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (memory != nullptr) {
    auto* target = static_cast<wchar_t*>(GlobalLock(memory));
    std::copy(wide.c_str(), wide.c_str() + wide.size() + 1, target);
    GlobalUnlock(memory);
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
  std::wstring wide;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT); data != nullptr) {
    if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data)); text != nullptr) {
      wide = text;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  std::u32string text;
  for (std::size_t i = 0; i < wide.size(); ++i) {
    char32_t c = wide[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < wide.size() && wide[i + 1] >= 0xDC00 &&
        wide[i + 1] < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (wide[i + 1] - 0xDC00);
      ++i;
    }
    text.push_back(c);
  }
  if (!text.empty()) {
    arriveKeys(keyPressesForTypedText(text));
  }
}

TextPosition Win32Backend::cellAt(int x, int y) const {
  const ViewLayout layout =
      pictureLayout(picture_, placement_.rowsShown, TextGrid::columnCount, false);
  const int shownRow = std::clamp((y - placement_.top) / std::max(placement_.cell.height, 1), 0,
                                  std::max(layout.gridRowsShown - 1, 0));
  const int column = std::clamp((x - placement_.left) / std::max(placement_.cell.width, 1) + 1, 1,
                                TextGrid::columnCount);
  return {std::max(layout.gridRowAt(shownRow), 1), column};
}

LRESULT Win32Backend::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE: arrive({true, {}, WindowAction::close, false}); return 0;
    case WM_COMMAND: command(LOWORD(wParam)); return 0;
    case WM_SIZE: chooseFont(); return 0;
    case WM_DPICHANGED: {
      dpi_ = HIWORD(wParam);
      const auto* suggested = reinterpret_cast<const RECT*>(lParam);
      SetWindowPos(window_, nullptr, suggested->left, suggested->top,
                   suggested->right - suggested->left, suggested->bottom - suggested->top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      chooseFont();
      return 0;
    }
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
      PAINTSTRUCT painting;
      HDC dc = BeginPaint(window_, &painting);
      paint(dc);
      EndPaint(window_, &painting);
      return 0;
    }
    case WM_KEYDOWN: {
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
      break;
    }
    case WM_CHAR: {
      const auto unit = static_cast<wchar_t>(wParam);
      if (unit >= 0xD800 && unit < 0xDC00) {
        highSurrogate_ = unit;
        return 0;
      }
      char32_t codePoint = unit;
      if (unit >= 0xDC00 && unit < 0xE000 && highSurrogate_ != 0) {
        codePoint = 0x10000 + ((highSurrogate_ - 0xD800) << 10) + (unit - 0xDC00);
      }
      highSurrogate_ = 0;
      const KeyPress press = keyForCharacter(codePoint);
      if (press.action != EditAction::none) {
        arriveKeys({press});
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
      selecting_ = true;
      selectionAnchor_ =
          cellAt(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
      selection_ = CellSelection();
      SetCapture(window_);
      InvalidateRect(window_, nullptr, FALSE);
      return 0;
    case WM_MOUSEMOVE:
      if (selecting_) {
        const TextPosition end =
            cellAt(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        selection_ =
            end == selectionAnchor_ ? CellSelection() : CellSelection(selectionAnchor_, end);
        InvalidateRect(window_, nullptr, FALSE);
      }
      return 0;
    case WM_LBUTTONUP:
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
      SetFocus(window_);
      return handleMessage(message, wParam, lParam);
    case WM_KEYDOWN:
      if (wParam == VK_DELETE) {
        SetFocus(window_);
        return handleMessage(message, wParam, lParam);
      }
      if (wParam == VK_F1 || wParam == VK_F2) {
        return handleMessage(message, wParam, lParam);
      }
      break;
    default: break;
  }
  return CallWindowProcW(detailsProcedure_, details_, message, wParam, lParam);
}

// Draws into a bitmap first, so that nothing flickers.
void Win32Backend::paint(HDC dc) {
  RECT client{};
  GetClientRect(window_, &client);
  HDC memory = CreateCompatibleDC(dc);
  HBITMAP bitmap =
      CreateCompatibleBitmap(dc, std::max<LONG>(client.right, 1), std::max<LONG>(client.bottom, 1));
  const HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
  HBRUSH background = CreateSolidBrush(colourOf(settings_.background));
  FillRect(memory, &client, background);
  DeleteObject(background);
  const HGDIOBJ oldFont = SelectObject(memory, font_);
  SetBkMode(memory, TRANSPARENT);
  paintGrid(memory);
  if (drawingShown_) {
    paintDrawing(memory);
  }
  paintStatusBar(memory);
  if (picture_.aboutShown) {
    paintAbout(memory);
  }
  SelectObject(memory, oldFont);
  BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
  SelectObject(memory, oldBitmap);
  DeleteObject(bitmap);
  DeleteDC(memory);
}

void Win32Backend::paintGrid(HDC dc) {
  const CellSize cell = placement_.cell;
  const ViewLayout layout =
      pictureLayout(picture_, placement_.rowsShown, TextGrid::columnCount, false);
  const COLORREF text = colourOf(settings_.text);
  const COLORREF background = colourOf(settings_.background);
  std::vector<INT> advances(TextGrid::columnCount, cell.width);
  std::optional<TextPosition> cursor;
  if (picture_.field && picture_.cursorVisible) {
    cursor = picture_.field->cursorCell();
  }
  for (int shown = 0; shown < layout.gridRowsShown; ++shown) {
    const int row = layout.gridRowAt(shown);
    if (row < 1 || row > static_cast<int>(picture_.rows.size())) {
      continue;
    }
    const std::wstring cells = wideCells(picture_.rows[static_cast<std::size_t>(row - 1)]);
    const int top = placement_.top + shown * cell.height;
    SetTextColor(dc, text);
    ExtTextOutW(dc, placement_.left, top, 0, nullptr, cells.c_str(),
                static_cast<UINT>(cells.size()), advances.data());
    // Selected cells and the cursor's cell: the colours swapped.
    for (int column = 1; column <= TextGrid::columnCount; ++column) {
      const bool selected = selection_.contains(row, column);
      const bool isCursor = cursor && cursor->row == row && cursor->column == column;
      if (!selected && !isCursor) {
        continue;
      }
      const RECT box{placement_.left + (column - 1) * cell.width, top,
                     placement_.left + column * cell.width, top + cell.height};
      HBRUSH brush = CreateSolidBrush(text);
      FillRect(dc, &box, brush);
      DeleteObject(brush);
      SetTextColor(dc, background);
      const wchar_t character = cells[static_cast<std::size_t>(column - 1)];
      ExtTextOutW(dc, box.left, top, 0, nullptr, &character, 1, nullptr);
    }
  }
}

void Win32Backend::paintStatusBar(HDC dc) {
  if (!picture_.statusLineShown) {
    return;
  }
  RECT client{};
  GetClientRect(window_, &client);
  RECT bar{0, client.bottom - statusBarHeight(), client.right, client.bottom};
  FillRect(dc, &bar, GetSysColorBrush(COLOR_BTNFACE));
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  const std::wstring text = wideCells(picture_.statusText);
  bar.left += placement_.cell.width;
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &bar,
            DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}

// The About box over the grid's middle, in the grid's colours swapped.
void Win32Backend::paintAbout(HDC dc) {
  const CellSize cell = placement_.cell;
  std::vector<std::string> lines = {std::string(picture_.aboutText), ""};
  lines.insert(lines.end(), picture_.keyHelp.begin(), picture_.keyHelp.end());
  std::size_t widest = 0;
  for (const std::string& line : lines) {
    widest = std::max(widest, line.size());
  }
  const int width = (static_cast<int>(widest) + 4) * cell.width;
  const int height = (static_cast<int>(lines.size()) + 2) * cell.height;
  const RECT area = gridArea();
  const int left = area.left + std::max<int>(0, (area.right - area.left - width) / 2);
  const int top = area.top + std::max<int>(0, (area.bottom - area.top - height) / 2);
  const RECT box{left, top, left + width, top + height};
  HBRUSH brush = CreateSolidBrush(colourOf(settings_.text));
  FillRect(dc, &box, brush);
  DeleteObject(brush);
  SetTextColor(dc, colourOf(settings_.background));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::wstring line = wideCells(lines[i]);
    TextOutW(dc, left + 2 * cell.width, top + static_cast<int>(i + 1) * cell.height, line.c_str(),
             static_cast<int>(line.size()));
  }
}

// The solved triangles to scale in the panel right of the grid, antialiased.
void Win32Backend::paintDrawing(HDC dc) {
  const std::span<const ElementValues> triangles = picture_.triangles();
  if (triangles.empty()) {
    return;
  }
  const RECT area = gridArea();
  const int panelLeft = area.right;
  const int panelWidth = drawingWidth();
  const PanelSpace space{static_cast<double>(panelWidth),
                         static_cast<double>(area.bottom - area.top),
                         static_cast<double>(placement_.top + 2 * placement_.cell.height)};
  const std::optional<PanelDrawing> drawing = layoutPanelDrawing(triangles, space, fontMeasures_);
  if (!drawing) {
    return;
  }
  Gdiplus::Graphics graphics(dc);
  graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  graphics.TranslateTransform(static_cast<Gdiplus::REAL>(panelLeft), 0.0F);
  const Gdiplus::Color colour(255, static_cast<BYTE>(settings_.text.red),
                              static_cast<BYTE>(settings_.text.green),
                              static_cast<BYTE>(settings_.text.blue));
  Gdiplus::Pen solid(colour, static_cast<Gdiplus::REAL>(drawing->lineWidth));
  Gdiplus::Pen dotted(colour, static_cast<Gdiplus::REAL>(drawing->lineWidth));
  dotted.SetDashStyle(Gdiplus::DashStyleDot);
  for (const TriangleLine& line : drawing->lines) {
    graphics.DrawLine(line.style == LineStyle::solid ? &solid : &dotted,
                      static_cast<Gdiplus::REAL>(line.from.x),
                      static_cast<Gdiplus::REAL>(line.from.y),
                      static_cast<Gdiplus::REAL>(line.to.x), static_cast<Gdiplus::REAL>(line.to.y));
  }
  SetTextColor(dc, colourOf(settings_.text));
  SetTextAlign(dc, TA_BASELINE | TA_LEFT);
  for (const PanelLabel& label : drawing->labels) {
    const std::wstring text = utf16FromUtf8(label.text);
    TextOutW(dc, panelLeft + static_cast<int>(label.box.left), static_cast<int>(label.baseline),
             text.c_str(), static_cast<int>(text.size()));
  }
  SetTextAlign(dc, TA_TOP | TA_LEFT);
}

std::unique_ptr<InteractiveWindow> openWin32Window() {
  return std::make_unique<InteractiveWindow>(std::make_unique<Win32Backend>(),
                                             aboutKeyHelp(FrontEnd::desktop), &addWorking,
                                             Speaker{&spokenOutcome, &spokenRefusal});
}

}  // namespace solvance
