#include "app/web/web_drawing.h"

#include <cstdio>
#include <initializer_list>
#include <string_view>

#include "app/web/web_window.h"

namespace solvance {
namespace {

// Two decimals are a hundredth of a CSS pixel at the screen's largest font.
void appendNumber(std::string& out, double value) {
  char buffer[32];
  const int length = std::snprintf(buffer, sizeof buffer, "%.2f", value);
  out.append(buffer, static_cast<std::size_t>(length));
}

void appendNumbers(std::string& out, std::initializer_list<double> values) {
  bool first = true;
  for (const double value : values) {
    if (!first) {
      out.push_back(',');
    }
    first = false;
    appendNumber(out, value);
  }
}

void appendString(std::string& out, std::string_view text) {
  out.push_back('"');
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out.push_back('\\');
    }
    out.push_back(c);
  }
  out.push_back('"');
}

}  // namespace

WebDrawing::WebDrawing(WebPage& page) : page_(page) {}

PanelSpace WebDrawing::spaceFor(int reportTop) {
  return {WebPicture::columns * WebPicture::font.advance,
          WebWindow::shownRowCount * WebPicture::rowHeight,
          (reportTop - 1) * WebPicture::rowHeight};
}

void WebDrawing::trianglesShown(std::span<const ElementValues> triangles, TextRegion report) {
  const PanelSpace space = spaceFor(report.top);
  page_.showDrawing(layoutPanelDrawing(triangles, space, WebPicture::font), space);
}

void WebDrawing::trianglesCleared() { page_.showDrawing(std::nullopt, spaceFor(1)); }

}  // namespace solvance

namespace solvance {

std::string drawingAsJson(const std::optional<PanelDrawing>& drawing, const PanelSpace& space) {
  if (!drawing) {
    return "null";
  }
  std::string out = "{\"width\":";
  appendNumber(out, space.width);
  out += ",\"height\":";
  appendNumber(out, space.height);
  out += ",\"top\":";
  appendNumber(out, space.top);
  out += ",\"lineWidth\":";
  appendNumber(out, drawing->lineWidth);
  out += ",\"lines\":[";
  for (std::size_t i = 0; i < drawing->lines.size(); ++i) {
    const PictureLine& line = drawing->lines[i];
    out += i == 0 ? "[" : ",[";
    appendNumbers(out, {line.from.x, line.from.y, line.to.x, line.to.y});
    out += line.style == LineStyle::solid ? ",0]" : ",1]";
  }
  out += "],\"labels\":[";
  for (std::size_t i = 0; i < drawing->labels.size(); ++i) {
    const PanelLabel& label = drawing->labels[i];
    out += i == 0 ? "[" : ",[";
    appendString(out, label.text);
    out.push_back(',');
    appendNumbers(out, {label.box.left, label.baseline});
    out.push_back(']');
  }
  out += "],\"bounds\":[";
  const PanelBox bounds = drawing->bounds();
  appendNumbers(out, {bounds.left, bounds.top, bounds.width, bounds.height});
  out += "]}";
  return out;
}

}  // namespace solvance
