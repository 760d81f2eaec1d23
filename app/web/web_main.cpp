// The page's way into the program: page.js calls runSolvanceSession to run one
// session, and again when the person starts again. Each run has a window and
// a dialogue of its own; nothing is kept from one to the next.

#include <emscripten.h>

#include "app/dialogue/session.h"
#include "app/web/browser_page.h"
#include "app/web/web_window.h"

extern "C" EMSCRIPTEN_KEEPALIVE int runSolvanceSession() {
  solvance::BrowserPage page;
  solvance::WebWindow window(page);
  return solvance::runSession(window, &window);
}
