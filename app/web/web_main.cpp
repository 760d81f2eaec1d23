// The page's way into the program: page.js calls runSolvanceSession to run one
// session, and again when the person starts again. Each run has a window and
// a dialogue of its own; nothing is kept from one to the next.

#include <emscripten.h>

#include <memory>

#include "app/dialogue/session.h"
#include "app/web/browser_page.h"
#include "app/web/web_drawing.h"
#include "app/web/web_window.h"
#include "app/window_factory.h"

extern "C" EMSCRIPTEN_KEEPALIVE int runSolvanceSession() {
  solvance::BrowserPage page;
  solvance::WebDrawing drawing(page);
  solvance::WindowRequest request;
  request.program = solvance::Program::webPage;
  request.frontEnds.webPage = [&page, &drawing] {
    return solvance::OpenedWindow{std::make_unique<solvance::WebWindow>(page), &drawing};
  };
  const solvance::ProgramWindow opened = solvance::openFrontEndWindow(request, nullptr);
  return solvance::runSession(*opened.window, opened.observer);
}
