// The entry point of solvance-window.exe, a program of the GUI subsystem:
// Windows hands over the command line in UTF-16, which the program reads in
// UTF-8 as on Linux, and hands the factory the Win32 window.

#include <windows.h>
// After <windows.h>, whose types it uses.
#include <shellapi.h>

#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "app/win32/utf16.h"
#include "app/win32/win32_backend.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  int argc = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &argc);
  std::vector<std::string> arguments;
  for (int i = 0; i < argc; ++i) {
    arguments.push_back(solvance::utf8FromUtf16(wide[i]));
  }
  LocalFree(wide);
  std::vector<char*> pointers;
  for (std::string& argument : arguments) {
    pointers.push_back(argument.data());
  }
  pointers.push_back(nullptr);
  solvance::FrontEnds frontEnds;
  frontEnds.desktop = solvance::openWin32Window;
  return solvance::runProgram(solvance::Program::desktopWindow, argc, pointers.data(), frontEnds);
}
