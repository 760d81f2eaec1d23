// The entry point of solvance.exe. Windows hands the arguments over in
// UTF-16; the program reads them in UTF-8, as on Linux, so that a transcript
// path may hold any character. Standard input and output are switched to
// binary: the program writes LF line ends, which text mode would turn into
// CR LF, and reads CR LF itself as a Linux program does.

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/program.h"
#include "app/win32/utf16.h"

int wmain(int argc, wchar_t** argv) {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  std::vector<std::string> arguments;
  arguments.reserve(static_cast<std::size_t>(argc));
  for (int i = 0; i < argc; ++i) {
    arguments.push_back(solvance::utf8FromUtf16(argv[i]));
  }
  std::vector<char*> pointers;
  for (std::string& argument : arguments) {
    pointers.push_back(argument.data());
  }
  pointers.push_back(nullptr);
  return solvance::runProgram(solvance::Program::terminal, argc, pointers.data());
}
