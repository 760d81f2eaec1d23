// Linked into a test program built for Windows: its standard output and
// error write LF line ends, as on Linux, where text mode would write CR LF.

#include <fcntl.h>
#include <io.h>

#include <cstdio>

namespace {

struct BinaryStreams {
  BinaryStreams() {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
  }
};

// Set before main runs, so that the program itself stays as it is on Linux.
const BinaryStreams binaryStreams;

}  // namespace
