#pragma once

// Input that arrives in pieces, as from a pipe fed a little at a time: the
// program's own input buffer over a script. Each piece is what one wait for
// input brings; the tests look at what was written before each wait.

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <deque>
#include <functional>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "app/window/stream_buffers.h"

namespace solvance {

/// What one wait for input brings: bytes, the end of the input (none left),
/// or a failure.
struct InputPiece {
  std::string bytes;
  int failure = 0;           ///< an errno value: the read fails with InputFailure
  bool outOfMemory = false;  ///< the read runs out of memory
};

class ScriptedInput final : public InputBuffer {
 public:
  explicit ScriptedInput(std::vector<InputPiece> pieces) : pieces_(pieces.begin(), pieces.end()) {}

  /// Called at each wait, before its piece is taken; what it sees is what
  /// was written before the program waited.
  std::function<void()> onWait;
  /// How many times the program waited for input.
  int waits = 0;

 protected:
  std::size_t readSome(char* bytes, std::size_t size) override {
    ++waits;
    if (onWait) {
      onWait();
    }
    if (pieces_.empty()) {
      return 0;
    }
    InputPiece& piece = pieces_.front();
    if (piece.failure != 0) {
      throw InputFailure(piece.failure);
    }
    if (piece.outOfMemory) {
      throw std::bad_alloc();
    }
    const std::size_t taken = std::min(size, piece.bytes.size());
    std::memcpy(bytes, piece.bytes.data(), taken);
    piece.bytes.erase(0, taken);
    if (piece.bytes.empty()) {
      pieces_.pop_front();
    }
    return taken;
  }

 private:
  std::deque<InputPiece> pieces_;
};

}  // namespace solvance
