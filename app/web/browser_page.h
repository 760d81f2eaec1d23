#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/web/web_page.h"

namespace solvance {

/// The web page as the browser runs it: the calls go to page.js, and
/// waitForEvent suspends the program (emscripten's ASYNCIFY) until the page's
/// keyboard handling has queued an event, so the dialogue keeps its plain
/// blocking loop while the browser goes on running the page.
class BrowserPage final : public WebPage {
 public:
  void show(std::string_view frame) override;
  void record(std::string_view text) override;
  std::optional<PageEvent> takeEvent() override;
  void waitForEvent() override;

 private:
  std::u32string buffer_ = std::u32string(256, U'\0');  ///< reused for every event taken
};

}  // namespace solvance
