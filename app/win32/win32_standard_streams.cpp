// The program's standard streams on Windows: a console stands where a
// terminal would on Linux, and file names go to Windows in UTF-16.

#include <windows.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "app/standard_streams.h"
#include "app/win32/utf16.h"

namespace solvance {
namespace {

bool isConsole(DWORD which) {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(which), &mode) != 0;
}

}  // namespace

StandardStreams inspectStandardStreams() {
  return {isConsole(STD_INPUT_HANDLE), isConsole(STD_OUTPUT_HANDLE)};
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
