#include "app/windows/win32_window.h"

#include "app/desktop/desktop_key_help.h"
#include "app/windows/win32_backend.h"

namespace solvance {

Win32Window::Win32Window()
    : InteractiveWindow(std::make_unique<Win32Backend>(), desktopKeyHelp()) {}

void Win32Window::trianglesShown(std::span<const ElementValues> triangles) {
  showTriangles(triangleValues(triangles));
}

void Win32Window::trianglesCleared() { showTriangles({}); }

}  // namespace solvance
