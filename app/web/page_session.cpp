// Each session has a window and a dialogue of its own; nothing is kept from
// one to the next.

#include "app/web/page_session.h"

#include <memory>
#include <optional>

#include "app/dialogue/observer_pair.h"
#include "app/dialogue/session.h"
#include "app/web/web_announcer.h"
#include "app/web/web_drawing.h"
#include "app/web/web_window.h"
#include "app/window/transcript_window.h"
#include "app/window_factory.h"

namespace solvance {

int runPageSession(WebPage& page) {
  WebDrawing drawing(page);
  std::optional<WebAnnouncer> announcer;
  ObserverPair observers(&drawing, nullptr);
  WindowRequest request;
  request.program = Program::webPage;
  request.frontEnds.webPage = [&] {
    auto window = std::make_unique<WebWindow>(page);
    announcer.emplace(page, window->grid());
    drawing.showDetailsIn(window.get());
    observers = ObserverPair(&drawing, &*announcer);
    return OpenedWindow{std::move(window), &observers};
  };
  ProgramWindow opened = openFrontEndWindow(request, nullptr);
  // The page saves the session's transcript, as --transcript writes it.
  PageRecord record(page);
  TranscriptWindow window(std::move(opened.window), record, "");
  return runSession(window, opened.observer);
}

}  // namespace solvance
