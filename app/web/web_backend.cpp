/*
 * Runs the interactive window over a page that is shown frames and queues events. show() only
 * stores the picture; waitForInput() sends it as a frame, with whatever the page has not been told
 * yet, and then waits for an event. News is found by comparing the stored picture with members
 * that remember the last frame.
 */
#include "app/web/web_backend.h"

#include <optional>
#include <utility>

#include "app/core/user_texts.h"
#include "app/web/browser_input.h"
#include "app/web/page_frame.h"
#include "app/window/text_grid.h"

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

void PageRecord::write(std::string_view text, bool /*flush*/) {
  if (!text.empty()) {
    page_.record(text);
  }
}

WebBackend::WebBackend(WebPage& page, std::vector<std::string> keyHelp)
    : page_(page), keyHelp_(std::move(keyHelp)), record_(page) {}

void WebBackend::configure(const WindowSettings& settings) {
  settings_ = settings;
  configured_ = true;
}

SurfaceSize WebBackend::surface() const { return {pageRowCount, TextGrid::columnCount, false}; }

void WebBackend::show(WindowPicture picture) {
  // Told once, with the next frame: the latest, as the page's live region
  // holds only the latest. An outcome after a refused line is the latest.
  if (picture.outcome.number != picture_.outcome.number) {
    refused_ = {};
  }
  if (!picture.refused.empty()) {
    refused_ = std::move(picture.refused);
  }
  picture_ = std::move(picture);
}

WindowInput WebBackend::waitForInput() {
  // Returning here leaves configured_, outcomeShown_ and refused_ as they are, so their news waits
  // for the next frame.
  if (const std::optional<PageEvent> event = page_.takeEvent()) {
    return inputOf(*event);
  }
  PageNews news;
  if (std::exchange(configured_, false)) {
    news.settings = &settings_;
    news.keyHelp = keyHelp_;
  }
  // outcomeShown_ starts at -1, so an outcome numbered 0 is still new in the first frame.
  news.outcome = picture_.outcome.number != std::exchange(outcomeShown_, picture_.outcome.number);
  news.refused = refused_.empty() ? nullptr : &refused_;
  if (picture_.notice != noticeTold_) {
    noticeTold_ = picture_.notice;
    news.notice = noticeTold_;
  }
  page_.show(pageFrame(picture_, news));
  // news.refused points at refused_, so this must follow pageFrame().
  refused_ = {};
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
