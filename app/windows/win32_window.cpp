/*
 * Converts the dialogue's triangles and pass records into display values and text lines, then
 * forwards them to the base window, which takes ownership of the Win32 backend.
 */
#include "app/windows/win32_window.h"

#include "app/dialogue/pass_details.h"
#include "app/window/user_texts.h"
#include "app/windows/win32_backend.h"

namespace solvance {

Win32Window::Win32Window()
    : InteractiveWindow(std::make_unique<Win32Backend>(), aboutKeyHelp(FrontEnd::desktop)) {}

void Win32Window::trianglesShown(std::span<const ElementValues> triangles, TextRegion report) {
  showTriangles(triangleValues(triangles), report);
}

// An empty list replaces the earlier triangles; no report region is passed.
void Win32Window::trianglesCleared() { showTriangles({}); }

void Win32Window::passEnded(const PassRecord& pass) { showDetails(passDetailsLines(pass)); }

}  // namespace solvance
