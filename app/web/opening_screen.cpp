// A session run on a page that keeps what it is shown and ends the session at
// the first wait for a key, as the End button would.

#include "app/web/opening_screen.h"

#include <optional>
#include <string_view>

#include "app/web/page_program.h"
#include "app/web/web_page.h"

namespace solvance {
namespace {

/// Keeps the last frame shown before the first wait for a key; then ends the session.
class OpeningPage final : public WebPage {
 public:
  void show(std::string_view frame) override {
    if (!waited_) {
      frame_ = frame;
    }
  }
  void record(std::string_view) override {}
  std::optional<PageEvent> takeEvent() override {
    if (!waited_) {
      return std::nullopt;
    }
    return PageEvent{PageEvent::Kind::close, U"End"};
  }
  void waitForEvent() override { waited_ = true; }

  const std::string& frame() const { return frame_; }

 private:
  std::string frame_;
  bool waited_ = false;
};

}  // namespace

std::string openingScreenJson() {
  OpeningPage page;
  runPageSession(page);
  return page.frame() + '\n';
}

}  // namespace solvance
