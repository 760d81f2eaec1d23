#include "app/web/web_backend.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "app/core/user_texts.h"
#include "app/web/browser_input.h"
#include "app/web/web_drawing.h"
#include "app/window/text_grid.h"
#include "app/window/windows1252.h"

namespace solvance {
namespace {

WindowInput inputOf(const PageEvent& event) {
  WindowInput input;
  input.arrived = true;
  if (event.kind == PageEvent::Kind::close) {
    input.action = WindowAction::close;
  } else if (event.kind == PageEvent::Kind::key) {
    input.presses.push_back(keyForBrowserKey(event.content));
  } else {
    input.presses = keyPressesForTypedText(event.content);
  }
  return input;
}

}  // namespace

PageScreen pageScreenOf(const WindowPicture& picture) {
  PageScreen screen;
  const ViewLayout view = pictureLayout(picture, pageRowCount, TextGrid::columnCount, false);
  for (int shown = 0; shown < view.gridRowsShown; ++shown) {
    screen.rows.push_back(
        cellsToUtf8(picture.rows[static_cast<std::size_t>(view.gridRowAt(shown) - 1)]));
  }
  if (picture.field && picture.cursorVisible && !picture.aboutShown) {
    const TextPosition cursor = picture.field->cursorCell();
    screen.cursorRow = view.terminalRowOf(cursor.row);
    screen.cursorColumn = cursor.column - 1;
  }
  if (picture.field) {
    const TypingField& field = *picture.field;
    const std::string& row = picture.rows[static_cast<std::size_t>(field.at.row - 1)];
    // The prompt as a label: without the blanks that indent and follow it.
    const std::string_view before =
        std::string_view(row).substr(0, static_cast<std::size_t>(std::max(field.at.column - 1, 0)));
    const std::size_t first = before.find_first_not_of(' ');
    if (first != std::string_view::npos) {
      screen.prompt = cellsToUtf8(before.substr(first, before.find_last_not_of(' ') + 1 - first));
    }
    screen.typed = cellsToUtf8(field.text);
    screen.typedCursor = static_cast<int>(field.cursor);
  }
  screen.statusLineShown = picture.statusLineShown;
  screen.statusLine = cellsToUtf8(picture.statusText);
  screen.aboutShown = picture.aboutShown;
  screen.detailsShown = picture.detailsShown;
  for (const std::string& line : picture.details()) {
    appendCellsAsUtf8(screen.details, line);
    screen.details += '\n';
  }
  return screen;
}

void PageRecord::write(std::string_view text, bool /*flush*/) {
  if (!text.empty()) {
    page_.record(text);
  }
}

WebBackend::WebBackend(WebPage& page, std::vector<std::string> keyHelp)
    : page_(page), keyHelp_(std::move(keyHelp)), record_(page) {}

void WebBackend::configure(const WindowSettings& settings) { page_.configure(settings, keyHelp_); }

SurfaceSize WebBackend::surface() const { return {pageRowCount, TextGrid::columnCount, false}; }

void WebBackend::show(WindowPicture picture) {
  if (picture.outcome.number != picture_.outcome.number) {
    if (picture.triangles().empty()) {
      page_.showDrawing(std::nullopt, webDrawingSpace(1));
    } else {
      const PanelSpace space = webDrawingSpace(picture.report().top);
      page_.showDrawing(layoutPanelDrawing(picture.triangles(), space, WebDrawingUnits::font),
                        space);
    }
  }
  if (!picture.announcement.empty()) {
    page_.announce(picture.announcement);
  }
  picture_ = std::move(picture);
}

WindowInput WebBackend::waitForInput() {
  if (const std::optional<PageEvent> event = page_.takeEvent()) {
    return inputOf(*event);
  }
  page_.show(pageScreenOf(picture_));
  page_.waitForEvent();
  if (const std::optional<PageEvent> event = page_.takeEvent()) {
    return inputOf(*event);
  }
  return {};
}

void WebBackend::end(const WindowPicture&, bool) {}

std::unique_ptr<InteractiveWindow> openWebWindow(WebPage& page) {
  return std::make_unique<InteractiveWindow>(
      std::make_unique<WebBackend>(page, aboutKeyHelp(FrontEnd::web)), aboutKeyHelp(FrontEnd::web));
}

}  // namespace solvance
