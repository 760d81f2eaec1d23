#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "app/core/accessible_text.h"

struct IAccessible;

namespace solvance {

/// What the Win32 window tells screen readers through Windows' accessibility
/// interfaces (MSAA): its client area is an editable text, named by the
/// prompt being answered, whose value is the grid's rows; the system caret
/// stands where the line is typed; and its one child, an alert, says each
/// outcome and refused line in words. A window painted with GDI shows a
/// reader nothing of its own.
class Win32Accessible {
 public:
  /// For `window`, which answers WM_GETOBJECT through answer().
  explicit Win32Accessible(HWND window);
  /// Readers that still hold the object hear that the window is gone.
  ~Win32Accessible();
  Win32Accessible(const Win32Accessible&) = delete;
  Win32Accessible& operator=(const Win32Accessible&) = delete;

  /// The answer to WM_GETOBJECT's `wParam` and `lParam`: the client area's
  /// object, or 0 for the system's own objects (the window, its caret).
  LRESULT answer(WPARAM wParam, LPARAM lParam);

  /// The grid's text is now `text`, its caret's cell at `caret` (client
  /// pixels) and `cellHeight` tall: tells readers what changed, and, when
  /// `announcement` (UTF-8) is not empty, says it through the alert.
  void update(const AccessibleText& text, POINT caret, int cellHeight,
              const std::string& announcement);
  /// The window has the keyboard (or lost it): the system caret follows.
  void focusChanged(bool focused);

  /// What the objects hold, shared with those readers hold (see the .cpp).
  struct State;

 private:
  HWND window_;
  std::shared_ptr<State> state_;
  IAccessible* client_ = nullptr;
  bool caretMade_ = false;
  POINT caret_{};
  int caretHeight_ = 0;
};

}  // namespace solvance
