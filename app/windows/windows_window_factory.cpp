// The window factory of the Windows programs. solvance.exe runs full-screen
// on the console when its keyboard is one, as on a terminal on Linux;
// otherwise it is the stream program, byte for byte as on Linux.
// solvance-window.exe, compiled with SOLVANCE_WITH_DESKTOP, opens its window.

#include <windows.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <utility>

#include "app/stream/stream_window.h"
#include "app/window_factory.h"
#include "app/windows/utf16.h"
#if SOLVANCE_WITH_DESKTOP
#include "app/windows/win32_window.h"
#else
#include "app/windows/console_window.h"
#endif

namespace solvance {
namespace {

#if !SOLVANCE_WITH_DESKTOP
bool isConsole(DWORD which) {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(which), &mode) != 0;
}
#endif

void keepTranscript(ProgramWindow& program, std::ostream& out, const std::string& name) {
  auto recorded = std::make_unique<TranscriptWindow>(std::move(program.window), out, name);
  program.transcripts.push_back(recorded.get());
  program.window = std::move(recorded);
}

}  // namespace

ProgramWindow makeWindow(std::istream& in, std::ostream& out, const WindowRequest& request) {
  ProgramWindow program;
#if SOLVANCE_WITH_DESKTOP
  if (request.program == Program::desktopWindow) {
    auto window = std::make_unique<Win32Window>();
    program.observer = window.get();
    program.window = std::move(window);
    return program;
  }
#else
  // At a console, the full-screen window; with standard output piped or in a
  // file, the window on the console's own screen and the transcript there.
  if (isConsole(STD_INPUT_HANDLE)) {
    const bool outputIsConsole = isConsole(STD_OUTPUT_HANDLE);
    HANDLE screen = outputIsConsole ? GetStdHandle(STD_OUTPUT_HANDLE)
                                    : CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                                  FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                                  OPEN_EXISTING, 0, nullptr);
    if (screen != INVALID_HANDLE_VALUE) {
      auto window = std::make_unique<ConsoleWindow>(GetStdHandle(STD_INPUT_HANDLE), screen);
      program.observer = window.get();
      program.window = std::move(window);
      if (!outputIsConsole) {
        keepTranscript(program, out, "");
      }
    }
  }
#endif
  if (program.window == nullptr) {
    program.window = std::make_unique<StreamWindow>(in, out, StreamWindow::InputEcho::byWindow);
  }
  if (request.transcript != nullptr) {
    keepTranscript(program, *request.transcript, request.transcriptName);
  }
  return program;
}

std::string openTranscriptFile(std::ofstream& file, const std::string& path) {
  // The path arrives in UTF-8; the wide-character name opens any file Windows can name.
  errno = 0;
  file.open(std::filesystem::path(utf16FromUtf8(path)),
            std::ios::out | std::ios::trunc | std::ios::binary);
  const int cause = errno;
  if (file.is_open()) {
    return "";
  }
  return "cannot open the transcript '" + path +
         "': " + (cause != 0 ? std::strerror(cause) : "cannot be opened");
}

}  // namespace solvance
