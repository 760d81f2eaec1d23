#include "app/web/web_window.h"

#include <memory>

#include "app/window/user_texts.h"

namespace solvance {

WebWindow::WebWindow(WebPage& page)
    : InteractiveWindow(std::make_unique<WebBackend>(page, aboutKeyHelp(FrontEnd::web)),
                        aboutKeyHelp(FrontEnd::web)) {}

void WebWindow::trianglesShown(std::span<const ElementValues> triangles) {
  showTriangles(triangleValues(triangles));
}

void WebWindow::trianglesCleared() { showTriangles({}); }

PageFrame WebWindow::frame() const { return pageFrameOf(picture()); }

}  // namespace solvance
