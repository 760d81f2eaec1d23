#pragma once

#include "app/web/web_page.h"

namespace solvance {

/// Runs one session of the program on `page`, as the web page runs it: the
/// window, the drawing of the solved triangles and what a screen reader hears
/// are all on the page, and the session's transcript goes into the page's
/// record. Returns the session's exit status.
int runPageSession(WebPage& page);

}  // namespace solvance
