#include "app/web/web_backend.h"

#include <algorithm>
#include <optional>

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

PageFrame pageFrameOf(const WindowPicture& picture) {
  PageFrame frame;
  const ViewLayout view = pictureLayout(picture, pageRowCount, TextGrid::columnCount, false);
  for (int shown = 0; shown < view.gridRowsShown; ++shown) {
    frame.rows.push_back(
        cellsToUtf8(picture.rows[static_cast<std::size_t>(view.gridRowAt(shown) - 1)]));
  }
  if (picture.field && picture.cursorVisible && !picture.aboutShown) {
    const TextPosition cursor = picture.field->cursorCell();
    frame.cursorRow = view.terminalRowOf(cursor.row);
    frame.cursorColumn = cursor.column - 1;
  }
  frame.statusLineShown = picture.statusLineShown;
  frame.statusLine = cellsToUtf8(picture.statusText);
  frame.aboutShown = picture.aboutShown;
  frame.triangles = picture.triangles;
  return frame;
}

WebBackend::WebBackend(WebPage& page) : page_(page) {}

void WebBackend::configure(const WindowSettings& settings) { page_.configure(settings); }

SurfaceSize WebBackend::surface() const { return {pageRowCount, TextGrid::columnCount, false}; }

void WebBackend::show(const WindowPicture& picture) { picture_ = picture; }

WindowInput WebBackend::waitForInput() {
  if (const std::optional<PageEvent> event = page_.takeEvent()) {
    return inputOf(*event);
  }
  page_.show(pageFrameOf(picture_));
  page_.waitForEvent();
  if (const std::optional<PageEvent> event = page_.takeEvent()) {
    return inputOf(*event);
  }
  return {};
}

void WebBackend::ringBell() {}

void WebBackend::end(const WindowPicture&, bool) {}

}  // namespace solvance
