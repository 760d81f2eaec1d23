#include "app/web/web_window.h"

#include <memory>

#include "app/dialogue/pass_details.h"
#include "app/window/user_texts.h"

namespace solvance {

WebWindow::WebWindow(WebPage& page)
    : InteractiveWindow(std::make_unique<WebBackend>(page, aboutKeyHelp(FrontEnd::web)),
                        aboutKeyHelp(FrontEnd::web)) {}

PageScreen WebWindow::screen() const { return pageScreenOf(picture()); }

void WebWindow::trianglesShown(std::span<const ElementValues> triangles, TextRegion report) {
  showTriangles(triangleValues(triangles), report);
}

void WebWindow::trianglesCleared() { showTriangles({}); }

void WebWindow::passEnded(const PassRecord& pass) { showDetails(passDetailsLines(pass)); }

}  // namespace solvance
