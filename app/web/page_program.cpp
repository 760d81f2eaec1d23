// Each session has a window and a dialogue of its own; nothing is kept from
// one to the next.

#include "app/web/page_program.h"

#include "app/dialogue/session.h"
#include "app/web/web_backend.h"
#include "app/window_factory.h"

namespace solvance {

int runPageSession(WebPage& page) {
  WindowRequest request;
  request.program = Program::webPage;
  request.frontEnds.webPage = [&page] { return openWebWindow(page); };
  ProgramWindow opened = openFrontEndWindow(request, nullptr);
  return runSession(*opened.window);
}

}  // namespace solvance
