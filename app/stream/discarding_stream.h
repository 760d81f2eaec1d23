#pragma once

#include <ostream>
#include <streambuf>

namespace solvance {

/// An output stream that takes everything and keeps nothing, for a window
/// whose transcript is not wanted (JSON Lines take its place).
class DiscardingStream final : public std::ostream {
 public:
  DiscardingStream() : std::ostream(&buffer_) {}

 private:
  class Buffer final : public std::streambuf {
   protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char_type*, std::streamsize count) override { return count; }
  };
  Buffer buffer_;
};

}  // namespace solvance
