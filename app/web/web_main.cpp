// The page's way into the program: page.js calls runSolvanceSession to run one
// session, and again when the person starts again.

#include <emscripten.h>

#include "app/web/browser_page.h"
#include "app/web/page_program.h"

extern "C" EMSCRIPTEN_KEEPALIVE int runSolvanceSession() {
  solvance::BrowserPage page;
  return solvance::runPageSession(page);
}
