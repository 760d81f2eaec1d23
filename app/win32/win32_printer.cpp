/*
 * Lays a result out as a printed document in one pass down the paper. printResult opens the
 * document and its first page, then a PageWriter keeps the height used so far and begins a new
 * page when a line or the drawing would not fit. The monospace size is settled before the body is
 * written, since all of those lines share one font. The triangles are laid out in a space of their
 * own first, and get their place on the page once their real height is known.
 */
#include "app/win32/win32_printer.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "app/drawing/drawing_layout.h"
#include "app/win32/utf16.h"

namespace solvance {
namespace {

constexpr int headingPoints = 14;
constexpr int textPoints = 10;
constexpr int labelPoints = 8;
constexpr int marginMillimetres = 15;

// The negative height asks for the characters' own height, without internal leading: 10 points at
// 600 dots an inch give 83 pixels. The caller deletes the font.
HFONT fontOf(HDC dc, const std::wstring& face, int points, bool bold) {
  return CreateFontW(-MulDiv(points, GetDeviceCaps(dc, LOGPIXELSY), 72), 0, 0, 0,
                     bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH,
                     face.c_str());
}

// Lines written down the printable area, a new page begun where the next
// would not fit.
class PageWriter {
 public:
  // The margin lies inside the printable area. An inch is 254 tenths of a millimetre, so 15 mm at
  // 600 dots an inch are 15 * 6000 / 254 = 354 pixels.
  explicit PageWriter(HDC dc)
      : dc_(dc),
        margin_(MulDiv(marginMillimetres, GetDeviceCaps(dc, LOGPIXELSX) * 10, 254)),
        width_(GetDeviceCaps(dc, HORZRES) - 2 * margin_),
        height_(GetDeviceCaps(dc, VERTRES) - 2 * margin_),
        top_(0) {}

  int left() const { return margin_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // The top of `height` pixels below what was written, on this page or a new one.
  int take(int height) {
    // Without the test of top_, a block taller than the page would leave an empty page before it.
    // With height_ 1000 and top_ 980, 30 more pixels go to the top of a new page.
    if (top_ > 0 && top_ + height > height_) {
      EndPage(dc_);
      StartPage(dc_);
      top_ = 0;
    }
    const int taken = top_;
    top_ += height;
    return margin_ + taken;
  }

  void line(const std::string& utf8, HFONT font) {
    SelectObject(dc_, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc_, &metrics);
    const std::wstring text = utf16FromUtf8(utf8);
    // Taken before the text is drawn, as this may change the page. An empty string still uses a
    // line's height, which is how printResult leaves its gaps.
    const int top = take(metrics.tmHeight + metrics.tmExternalLeading);
    TextOutW(dc_, margin_, top, text.c_str(), static_cast<int>(text.size()));
  }

 private:
  HDC dc_;
  int margin_;
  int width_;
  int height_;
  int top_;
};

// The widest of `lines` in `font`, in device pixels.
int widestLine(HDC dc, HFONT font, const std::vector<std::string>& lines) {
  SelectObject(dc, font);
  int widest = 0;
  for (const std::string& line : lines) {
    const std::wstring text = utf16FromUtf8(line);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    widest = std::max(widest, static_cast<int>(size.cx));
  }
  return widest;
}

void drawTriangles(HDC dc, const PanelDrawing& drawing, int left, int top, HFONT labels) {
  LOGBRUSH black{BS_SOLID, RGB(0, 0, 0), 0};
  const DWORD width = static_cast<DWORD>(std::max(1.0, drawing.lineWidth));
  // Geometric pens, because the simpler cosmetic ones are dashed only at a width of one pixel.
  HPEN solid = ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND, width, &black, 0, nullptr);
  HPEN dashed = ExtCreatePen(PS_GEOMETRIC | PS_DASH | PS_ENDCAP_FLAT, width, &black, 0, nullptr);
  HGDIOBJ before = SelectObject(dc, solid);
  for (const TriangleLine& line : drawing.lines) {
    SelectObject(dc, line.style == LineStyle::solid ? solid : dashed);
    MoveToEx(dc, left + static_cast<int>(line.from.x), top + static_cast<int>(line.from.y),
             nullptr);
    LineTo(dc, left + static_cast<int>(line.to.x), top + static_cast<int>(line.to.y));
  }
  SelectObject(dc, before);
  DeleteObject(solid);
  DeleteObject(dashed);
  SelectObject(dc, labels);
  SetTextAlign(dc, TA_BASELINE | TA_LEFT);
  for (const PanelLabel& label : drawing.labels) {
    const std::wstring text = utf16FromUtf8(label.text);
    TextOutW(dc, left + static_cast<int>(label.box.left), top + static_cast<int>(label.baseline),
             text.c_str(), static_cast<int>(text.size()));
  }
  // Labels are placed by their baseline, but PageWriter::line places text by its top, so the
  // alignment goes back.
  SetTextAlign(dc, TA_TOP | TA_LEFT);
}

}  // namespace

bool printResult(HDC dc, const PrintedResult& result, const std::wstring& face,
                 const std::wstring& title) {
  DOCINFOW document{};
  document.cbSize = sizeof document;
  document.lpszDocName = title.c_str();
  if (StartDocW(dc, &document) <= 0) {
    return false;
  }
  StartPage(dc);
  SetTextColor(dc, RGB(0, 0, 0));
  SetBkMode(dc, TRANSPARENT);
  PageWriter page(dc);

  HFONT heading = fontOf(dc, L"Arial", headingPoints, true);
  page.line(result.heading, heading);
  // The monospace lines all in one size, smaller where the widest would not fit.
  std::vector<std::string> monospaced = result.report;
  monospaced.push_back(result.given);
  monospaced.insert(monospaced.end(), result.details.begin(), result.details.end());
  HFONT text = fontOf(dc, face, textPoints, false);
  const int widest = widestLine(dc, text, monospaced);
  if (widest > page.width()) {
    DeleteObject(text);
    // Reduced by the ratio of the widths, rounded down: 4000 pixels for a widest line of 6000 turn
    // 10 points into 6.
    text = fontOf(dc, face, std::max(1, textPoints * page.width() / widest), false);
  }
  page.line(result.given, text);
  page.line("", text);
  for (const std::string& line : result.report) {
    page.line(line, text);
  }

  if (!result.triangles.empty()) {
    HFONT labels = fontOf(dc, face, labelPoints, false);
    SelectObject(dc, labels);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const FontMeasures measures{static_cast<double>(metrics.tmAveCharWidth),
                                static_cast<double>(metrics.tmAscent),
                                static_cast<double>(metrics.tmDescent)};
    // On a page of 4000 by 6000 pixels this is the smaller of 2400 and 2800.
    const int height = std::min(page.height() * 2 / 5, page.width() * 7 / 10);
    const PanelSpace space{static_cast<double>(page.width()), static_cast<double>(height), 0.0};
    if (const std::optional<PanelDrawing> drawing =
            layoutPanelDrawing(result.triangles, space, measures)) {
      page.line("", text);
      // As tall as what it draws: the space below it goes to the details.
      const int drawn = std::min(static_cast<int>(drawing->bounds().bottom()) + 1, height);
      // The drawing's coordinates start at 0, so the place that take returns moves it down the
      // page as a whole.
      drawTriangles(dc, *drawing, page.left(), page.take(drawn), labels);
    }
    DeleteObject(labels);
  }

  if (!result.details.empty()) {
    page.line("", text);
    for (const std::string& line : result.details) {
      page.line(line, text);
    }
  }
  EndPage(dc);
  const bool printed = EndDoc(dc) > 0;
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
  DeleteObject(heading);
  DeleteObject(text);
  return printed;
}

}  // namespace solvance
