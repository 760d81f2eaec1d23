#pragma once

#include <algorithm>
#include <cstddef>
#include <string>

#include "app/window/stream_buffers.h"

namespace solvance {

/// An output that takes `room` bytes and then fails with the error number
/// `cause`, as a full disk or a reader that went away would. A header alone,
/// so that the fuzz build, which has no tests, can include it too.
class FailingOutput final : public OutputBuffer {
 public:
  FailingOutput(std::size_t room, int cause) : room_(room), cause_(cause) {}
  const std::string& taken() const { return taken_; }

 protected:
  int writeAll(const char* bytes, std::size_t size) override {
    const std::size_t taken = std::min(size, room_ - taken_.size());
    taken_.append(bytes, taken);
    return taken == size ? 0 : cause_;
  }

 private:
  std::size_t room_;
  int cause_;
  std::string taken_;
};

}  // namespace solvance
