// The one place where the program meets the browser: each call below goes to
// a method of the object that page.js hands the module as `page`.

#include "app/web/browser_page.h"

#include <emscripten.h>

#include "app/web/page_arguments.h"
#include "app/web/web_drawing.h"

// clang-format off
EM_JS(void, pageConfigure, (const char* caption, const char* background, const char* text,
                            const char* about, const char* keyHelp), {
  Module['page'].configure(UTF8ToString(caption), UTF8ToString(background), UTF8ToString(text),
                           UTF8ToString(about), UTF8ToString(keyHelp));
});

EM_JS(void, pageShow, (const char* rows, int cursorRow, int cursorColumn, int statusLineShown,
                       const char* statusLine, int aboutShown, const char* prompt,
                       const char* typed, int typedCursor, int detailsShown,
                       const char* details), {
  Module['page'].show(UTF8ToString(rows), cursorRow, cursorColumn, statusLineShown !== 0,
                      UTF8ToString(statusLine), aboutShown !== 0, UTF8ToString(prompt),
                      UTF8ToString(typed), typedCursor, detailsShown !== 0,
                      UTF8ToString(details));
});

EM_JS(void, pageAnnounce, (const char* text), {
  Module['page'].announce(UTF8ToString(text));
});

// The bytes as written, whatever their encoding: the page saves them as they are.
EM_JS(void, pageRecord, (const char* bytes, int count), {
  Module['page'].record(HEAPU8.slice(bytes, bytes + count));
});

// The numbers and labels as flattenDrawing lays them out; no numbers for none.
EM_JS(void, pageShowDrawing, (const double* numbers, int count, const char* labels), {
  Module['page'].showDrawing(HEAPF64.slice(numbers >> 3, (numbers >> 3) + count),
                             UTF8ToString(labels));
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

void BrowserPage::configure(const WindowSettings& settings,
                            const std::vector<std::string>& keyHelp) {
  const PageConfiguration configuration = pageConfiguration(settings, keyHelp);
  pageConfigure(configuration.caption.c_str(), configuration.background.c_str(),
                configuration.text.c_str(), configuration.about.c_str(),
                configuration.keyHelp.c_str());
}

void BrowserPage::show(const PageScreen& screen) {
  joinRows(screen.rows, rows_);
  pageShow(rows_.c_str(), screen.cursorRow, screen.cursorColumn, screen.statusLineShown ? 1 : 0,
           screen.statusLine.c_str(), screen.aboutShown ? 1 : 0, screen.prompt.c_str(),
           screen.typed.c_str(), screen.typedCursor, screen.detailsShown ? 1 : 0,
           screen.details.c_str());
}

void BrowserPage::announce(const std::string& text) { pageAnnounce(text.c_str()); }

void BrowserPage::record(std::string_view text) {
  pageRecord(text.data(), static_cast<int>(text.size()));
}

void BrowserPage::showDrawing(const std::optional<PanelDrawing>& drawing, const PanelSpace& space) {
  if (!drawing) {
    pageShowDrawing(nullptr, 0, "");
    return;
  }
  const FlatDrawing flat = flattenDrawing(*drawing, space);
  pageShowDrawing(flat.numbers.data(), static_cast<int>(flat.numbers.size()), flat.labels.c_str());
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
