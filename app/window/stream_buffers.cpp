#include "app/window/stream_buffers.h"

#include <algorithm>
#include <cstring>

namespace solvance {
namespace {

// Large enough that a fast pipe is read and written in few calls, small
// enough that memory stays flat.
constexpr std::size_t inputBlock = 64 * 1024;
constexpr std::size_t outputBlock = 16 * 1024;

}  // namespace

InputBuffer::InputBuffer() : block_(inputBlock) {
  setg(block_.data(), block_.data(), block_.data());
}

bool InputBuffer::holdsWholeLine() const {
  return std::memchr(gptr(), '\n', static_cast<std::size_t>(egptr() - gptr())) != nullptr;
}

InputBuffer::int_type InputBuffer::underflow() {
  const std::size_t got = readSome(block_.data(), block_.size());
  setg(block_.data(), block_.data(), block_.data() + got);
  return got == 0 ? traits_type::eof() : traits_type::to_int_type(block_.front());
}

// std::getline takes any exception from the buffer (a read error, memory
// running out) for a quiet failure unless the stream asks for it to be thrown.
LineReader::LineReader(std::istream& in)
    : in_(in), buffer_(dynamic_cast<const InputBuffer*>(in.rdbuf())), exceptions_(in.exceptions()) {
  in_.exceptions(exceptions_ | std::ios::badbit);
}

LineReader::~LineReader() { in_.exceptions(exceptions_); }

bool LineReader::lineWaiting() const {
  if (buffer_ != nullptr) {
    return buffer_->holdsWholeLine();
  }
  return in_.rdbuf() != nullptr && in_.rdbuf()->in_avail() > 0;
}

bool LineReader::read(std::string& line) {
  if (!std::getline(in_, line)) {
    return false;
  }
  if (!line.empty() && line.back() == '\r') {
    line.pop_back();
  }
  return true;
}

OutputBuffer::OutputBuffer() : block_(outputBlock) {
  setp(block_.data(), block_.data() + block_.size());
}

bool OutputBuffer::drain() {
  const auto held = static_cast<std::size_t>(pptr() - pbase());
  setp(block_.data(), block_.data() + block_.size());
  return held == 0 || put(block_.data(), held);
}

bool OutputBuffer::put(const char* bytes, std::size_t size) {
  if (failure_ == 0) {
    failure_ = writeAll(bytes, size);
  }
  return failure_ == 0;
}

OutputBuffer::int_type OutputBuffer::overflow(int_type character) {
  if (!drain()) {
    return traits_type::eof();
  }
  if (!traits_type::eq_int_type(character, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(character);
    pbump(1);
  }
  return traits_type::not_eof(character);
}

std::streamsize OutputBuffer::xsputn(const char* bytes, std::streamsize count) {
  const auto size = static_cast<std::size_t>(count);
  if (size <= static_cast<std::size_t>(epptr() - pptr())) {
    std::memcpy(pptr(), bytes, size);
    pbump(static_cast<int>(size));
    return count;
  }
  // A block too big for the room left goes out whole, after what is held.
  if (!drain()) {
    return 0;
  }
  if (size < block_.size()) {
    std::memcpy(pptr(), bytes, size);
    pbump(static_cast<int>(size));
    return count;
  }
  return put(bytes, size) ? count : 0;
}

int OutputBuffer::sync() { return drain() ? 0 : -1; }

int writeFailureCause(const std::ostream& out, int otherwise) {
  if (const auto* buffer = dynamic_cast<const OutputBuffer*>(out.rdbuf());
      buffer != nullptr && buffer->failure() != 0) {
    return buffer->failure();
  }
  return otherwise;
}

}  // namespace solvance
