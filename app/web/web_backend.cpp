#include "app/web/web_backend.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "app/web/browser_input.h"
#include "app/window/text_grid.h"
#include "app/window/windows1252.h"

namespace solvance {
namespace {

WindowInput inputOf(const PageEvent& event) {
  WindowInput input;
  input.arrived = true;
  if (event.kind == PageEvent::Kind::key) {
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
  screen.statusLineShown = picture.statusLineShown;
  screen.statusLine = cellsToUtf8(picture.statusText);
  screen.aboutShown = picture.aboutShown;
  return screen;
}

WebBackend::WebBackend(WebPage& page, std::vector<std::string> keyHelp)
    : page_(page), keyHelp_(std::move(keyHelp)) {}

void WebBackend::configure(const WindowSettings& settings) { page_.configure(settings, keyHelp_); }

SurfaceSize WebBackend::surface() const { return {pageRowCount, TextGrid::columnCount, false}; }

void WebBackend::show(WindowPicture picture) { picture_ = std::move(picture); }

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

void WebBackend::ringBell() {}

void WebBackend::end(const WindowPicture&, bool) {}

}  // namespace solvance
