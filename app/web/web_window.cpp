#include "app/web/web_window.h"

#include <memory>

namespace solvance {

WebWindow::WebWindow(WebPage& page) : InteractiveWindow(std::make_unique<WebBackend>(page), {}) {}

void WebWindow::trianglesShown(std::span<const ElementValues> triangles) {
  showTriangles(triangleValues(triangles));
}

void WebWindow::trianglesCleared() { showTriangles({}); }

PageFrame WebWindow::frame() const { return pageFrameOf(picture()); }

}  // namespace solvance
