/*
 * Converts what the dialogue reports into triangle values and detail lines, and hands them to the
 * inherited window's showTriangles and showDetails.
 */
#include "app/win32/win32_window.h"

#include "app/core/pass_details.h"
#include "app/core/user_texts.h"
#include "app/win32/win32_backend.h"

namespace solvance {

Win32Window::Win32Window()
    : InteractiveWindow(std::make_unique<Win32Backend>(), aboutKeyHelp(FrontEnd::desktop)) {}

void Win32Window::trianglesShown(std::span<const ElementValues> triangles, TextRegion report) {
  showTriangles(triangleValues(triangles), report);
}

// The empty list replaces the triangles kept, so later pictures carry none.
void Win32Window::trianglesCleared() { showTriangles({}); }

void Win32Window::passEnded(const PassRecord& pass) { showDetails(passDetailsLines(pass)); }

}  // namespace solvance
