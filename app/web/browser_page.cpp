// The one place where the program meets the browser: each call below goes to
// a method of the object that page.js hands the module as `page`.

#include "app/web/browser_page.h"

#include <emscripten.h>

// clang-format off
EM_JS(void, pageShow, (const char* frame, int length), {
  Module['page'].show(UTF8ToString(frame, length));
});

// The bytes as written, whatever their encoding: the page saves them as they are.
EM_JS(void, pageRecord, (const char* bytes, int count), {
  Module['page'].record(HEAPU8.slice(bytes, bytes + count));
});

// Writes the oldest event into buffer (its kind, then its code points) and
// returns how many were written; 0 when none waits; minus the room needed,
// taking nothing, when the buffer is too small.
EM_JS(int, pageTakeEvent, (char32_t* buffer, int capacity), {
  return Module['page'].takeEvent(HEAPU32, buffer >> 2, capacity);
});

EM_ASYNC_JS(void, pageWaitForEvent, (), {
  await Module['page'].eventArrived();
});
// clang-format on

namespace solvance {
namespace {

// The kinds of event as page.js writes them.
constexpr char32_t keyEvent = 1;
constexpr char32_t closeEvent = 3;

}  // namespace

void BrowserPage::show(std::string_view frame) {
  pageShow(frame.data(), static_cast<int>(frame.size()));
}

void BrowserPage::record(std::string_view text) {
  pageRecord(text.data(), static_cast<int>(text.size()));
}

std::optional<PageEvent> BrowserPage::takeEvent() {
  for (;;) {
    const int count = pageTakeEvent(buffer_.data(), static_cast<int>(buffer_.size()));
    if (count == 0) {
      return std::nullopt;
    }
    if (count < 0) {
      buffer_.resize(static_cast<std::size_t>(-count));
      continue;
    }
    PageEvent event;
    event.kind = buffer_[0] == keyEvent     ? PageEvent::Kind::key
                 : buffer_[0] == closeEvent ? PageEvent::Kind::close
                                            : PageEvent::Kind::text;
    event.content.assign(buffer_, 1, static_cast<std::size_t>(count - 1));
    return event;
  }
}

void BrowserPage::waitForEvent() { pageWaitForEvent(); }

}  // namespace solvance
