// What a screen reader reads of solvance-window.exe through Windows'
// accessibility interfaces (MSAA), as a test under Wine runs it beside the
// window: the client area's object, its name, role, value, state and its
// child, the system caret, and the alerts raised while it listens.
//
// accessible_reader read          the object now, one "key: value" a line
// accessible_reader listen SECONDS  every alert raised in that time, its
//                                   object's name one a line ("alert: ...")
// Exits 1 when the window or its object cannot be found. Output is UTF-8.

#include <windows.h>

// After <windows.h>, whose types it uses.
#include <oleacc.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/win32/utf16.h"

namespace {

HWND findWindow() {
  for (int tries = 0; tries < 100; ++tries) {
    if (HWND window = FindWindowW(L"SolvanceWindow", nullptr)) {
      return window;
    }
    Sleep(100);
  }
  return nullptr;
}

void say(const char* key, const std::wstring& value) {
  std::printf("%s: %s\n", key, solvance::utf8FromUtf16(value).c_str());
}

std::wstring textOf(BSTR text) {
  std::wstring copy = text != nullptr ? std::wstring(text, SysStringLen(text)) : std::wstring();
  SysFreeString(text);
  return copy;
}

// The value with its line breaks written as "\n", so that it stands on one line.
std::wstring oneLine(std::wstring text) {
  std::wstring line;
  for (const wchar_t c : text) {
    if (c == L'\r') {
      continue;
    }
    line += c == L'\n' ? std::wstring(L"\\n") : std::wstring(1, c);
  }
  return line;
}

int read(HWND window) {
  IAccessible* client = nullptr;
  const HRESULT found = AccessibleObjectFromWindow(window, OBJID_CLIENT, __uuidof(IAccessible),
                                                   reinterpret_cast<void**>(&client));
  if (FAILED(found) || client == nullptr) {
    std::printf("error: no object for the client area (0x%08lx)\n",
                static_cast<unsigned long>(found));
    return 1;
  }
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR text = nullptr;
  client->get_accName(self, &text);
  say("name", textOf(text));
  text = nullptr;
  client->get_accValue(self, &text);
  say("value", oneLine(textOf(text)));
  VARIANT role{};
  client->get_accRole(self, &role);
  std::printf("role: %ld\n", role.vt == VT_I4 ? role.lVal : -1L);
  VARIANT state{};
  client->get_accState(self, &state);
  std::printf("focused: %s\n",
              state.vt == VT_I4 && (state.lVal & STATE_SYSTEM_FOCUSED) != 0 ? "yes" : "no");
  long children = 0;
  client->get_accChildCount(&children);
  std::printf("children: %ld\n", children);
  VARIANT alert{};
  alert.vt = VT_I4;
  alert.lVal = 1;
  VARIANT alertRole{};
  client->get_accRole(alert, &alertRole);
  std::printf("child role: %ld\n", alertRole.vt == VT_I4 ? alertRole.lVal : -1L);
  text = nullptr;
  client->get_accName(alert, &text);
  say("child name", textOf(text));
  client->Release();
  GUITHREADINFO thread{};
  thread.cbSize = sizeof thread;
  if (GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread) != 0 &&
      thread.hwndCaret == window) {
    std::printf("caret: %ld %ld\n", thread.rcCaret.left, thread.rcCaret.top);
  } else {
    std::printf("caret: none\n");
  }
  return 0;
}

void CALLBACK heard(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD,
                    DWORD) {
  IAccessible* accessible = nullptr;
  VARIANT which{};
  if (event != EVENT_SYSTEM_ALERT ||
      FAILED(AccessibleObjectFromEvent(window, object, child, &accessible, &which))) {
    return;
  }
  BSTR name = nullptr;
  accessible->get_accName(which, &name);
  say("alert", textOf(name));
  std::fflush(stdout);
  accessible->Release();
}

int listen(double seconds) {
  HWINEVENTHOOK hook = SetWinEventHook(EVENT_SYSTEM_ALERT, EVENT_SYSTEM_ALERT, nullptr, heard, 0, 0,
                                       WINEVENT_OUTOFCONTEXT);
  if (hook == nullptr) {
    std::printf("error: no event hook\n");
    return 1;
  }
  std::printf("listening\n");
  std::fflush(stdout);
  const ULONGLONG until = GetTickCount64() + static_cast<ULONGLONG>(seconds * 1000);
  while (GetTickCount64() < until) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != 0) {
      DispatchMessageW(&message);
    }
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
  }
  UnhookWinEvent(hook);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const std::string mode = argc > 1 ? argv[1] : "read";
  int status = 0;
  if (mode == "listen") {
    status = listen(argc > 2 ? std::atof(argv[2]) : 5.0);
  } else {
    HWND window = findWindow();
    status = window == nullptr ? 1 : read(window);
    if (window == nullptr) {
      std::printf("error: no window of class SolvanceWindow\n");
    }
  }
  std::fflush(stdout);
  CoUninitialize();
  return status;
}
