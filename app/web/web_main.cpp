// The page's way into the program: page.js calls runSolvanceSession to run one
// session, and again when the person starts again. Each run has a window and
// a dialogue of its own; nothing is kept from one to the next.

#include <emscripten.h>

#include <memory>
#include <optional>

#include "app/dialogue/observer_pair.h"
#include "app/dialogue/session.h"
#include "app/stream/transcript_window.h"
#include "app/web/browser_page.h"
#include "app/web/web_announcer.h"
#include "app/web/web_drawing.h"
#include "app/web/web_window.h"
#include "app/window_factory.h"

extern "C" EMSCRIPTEN_KEEPALIVE int runSolvanceSession() {
  solvance::BrowserPage page;
  solvance::WebDrawing drawing(page);
  std::optional<solvance::WebAnnouncer> announcer;
  solvance::ObserverPair observers(&drawing, nullptr);
  solvance::WindowRequest request;
  request.program = solvance::Program::webPage;
  request.frontEnds.webPage = [&] {
    auto window = std::make_unique<solvance::WebWindow>(page);
    announcer.emplace(page, window->grid());
    drawing.showDetailsIn(window.get());
    observers = solvance::ObserverPair(&drawing, &*announcer);
    return solvance::OpenedWindow{std::move(window), &observers};
  };
  solvance::ProgramWindow opened = solvance::openFrontEndWindow(request, nullptr);
  // The page saves the session's transcript, as --transcript writes it.
  solvance::PageRecord record(page);
  solvance::TranscriptWindow window(std::move(opened.window), record, "");
  return solvance::runSession(window, opened.observer);
}
