// The window factory of the Windows programs. solvance.exe talks through the
// plain stream window: piped or redirected it is the stream program, byte for
// byte as on Linux; at a console, the console itself echoes each line as it
// is typed. solvance-window.exe, compiled with SOLVANCE_WITH_DESKTOP, opens
// its window.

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
#endif

namespace solvance {
namespace {

bool isConsole(DWORD which) {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(which), &mode) != 0;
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
#endif
  const bool consoleEchoes = isConsole(STD_INPUT_HANDLE) && isConsole(STD_OUTPUT_HANDLE);
  program.window = std::make_unique<StreamWindow>(
      in, out,
      consoleEchoes ? StreamWindow::InputEcho::byTerminal : StreamWindow::InputEcho::byWindow);
  if (request.transcript != nullptr) {
    auto recorded = std::make_unique<TranscriptWindow>(std::move(program.window),
                                                       *request.transcript, request.transcriptName);
    program.transcripts.push_back(recorded.get());
    program.window = std::move(recorded);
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
