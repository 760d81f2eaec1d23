// The standard streams of the programs that run under node (solvance-node.js).
// Emscripten emulates them as terminals even when node reads a pipe or writes
// a file. Asked whether they are terminals, the program would leave the echo
// of each answer to a terminal that is not there; and its C library would
// write standard output a line at a time, one system call each. Node knows
// what the process's streams really are. Where node was handed non-blocking
// pipes (a parent node process makes them so), a read or write that would
// block fails at once, which would cut the transcript short or end the input
// early: such calls wait and try again, as on blocking pipes. And the empty
// writes that emscripten makes of each flush (it writes the C library's
// buffer and the empty rest separately) are not made at all.

#include <emscripten.h>

#include <cstdio>

// clang-format off
EM_JS(int, nodeStreamIsTerminal, (int descriptor), {
  return require('tty').isatty(descriptor) ? 1 : 0;
});

EM_JS(void, nodeWaitWhereStreamsWouldBlock, (), {
  const fs = require('fs');
  const pause = new Int32Array(new SharedArrayBuffer(4));
  for (const name of ['readSync', 'writeSync']) {
    const call = fs[name];
    fs[name] = function(descriptor, buffer, offset, length) {
      if (name === 'writeSync' && length === 0) {
        return 0;
      }
      for (;;) {
        try {
          return call.apply(fs, arguments);
        } catch (error) {
          if (error.code !== 'EAGAIN') {
            throw error;
          }
          Atomics.wait(pause, 0, 0, 1);
        }
      }
    };
  }
});
// clang-format on

extern "C" int isatty(int descriptor) { return nodeStreamIsTerminal(descriptor); }

namespace {

__attribute__((constructor)) void prepareStandardStreams() {
  nodeWaitWhereStreamsWouldBlock();
  // Output to a pipe or file is written a buffer at a time, as natively; the
  // program flushes whenever it waits for input.
  if (isatty(1) == 0) {
    std::setvbuf(stdout, nullptr, _IOFBF, BUFSIZ);
  }
}

}  // namespace
