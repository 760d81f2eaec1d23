#pragma once

#include <cstddef>
#include <istream>
#include <ostream>
#include <streambuf>
#include <string>
#include <system_error>
#include <vector>

namespace solvance {

// The program's own buffers on the system's descriptors: its standard input,
// its standard output and a transcript file. The platform reads and writes;
// these hold the blocks, know whether a whole line is already in, and keep why
// a write failed.

/// Standard input could not be read: `code()` says why (an errno value).
class InputFailure : public std::system_error {
 public:
  explicit InputFailure(int cause)
      : std::system_error(cause, std::generic_category(), "cannot read standard input") {}
};

/// Input from the system in blocks of what is ready, so that it knows
/// whether a whole line is already in, which can then be read without
/// waiting.
class InputBuffer : public std::streambuf {
 public:
  InputBuffer();
  /// A line end is in the buffer: the next line can be read without waiting.
  bool holdsWholeLine() const;

 protected:
  /// Waits until input is ready and reads up to `size` bytes of it into
  /// `bytes`: how many, or 0 at the end of the input. Throws InputFailure when
  /// reading fails, ProgramEnd when a signal ends the program while it waits.
  virtual std::size_t readSome(char* bytes, std::size_t size) = 0;

 private:
  int_type underflow() override;

  std::vector<char> block_;
};

/// Reads the lines of a stream and knows when the next one is already in:
/// asked of the stream's InputBuffer; a stream of any other kind (a string's,
/// which never waits) holds one whenever it holds anything at all. A failure
/// of the input itself (InputFailure, memory running out, ProgramEnd) is
/// thrown, never taken for the end of the input. `in` must outlive it.
class LineReader {
 public:
  explicit LineReader(std::istream& in);
  /// Gives `in` back its own exceptions.
  ~LineReader();
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  /// Whether the next line can be read without waiting for input.
  bool lineWaiting() const;
  /// Reads the next line into `line`, without its LF or CR LF; false at the
  /// end of the input.
  bool read(std::string& line);

 private:
  std::istream& in_;
  const InputBuffer* buffer_;  ///< the stream's, or nullptr for another kind
  std::ios::iostate exceptions_;
};

/// Output to the system in blocks, which keeps why the first write that
/// failed did.
class OutputBuffer : public std::streambuf {
 public:
  OutputBuffer();
  /// The cause of the first write that failed (an errno value), or 0.
  int failure() const { return failure_; }

 protected:
  /// Writes all `size` bytes of `bytes`; returns 0, or the errno value that
  /// says why they could not all be written.
  virtual int writeAll(const char* bytes, std::size_t size) = 0;

 private:
  int_type overflow(int_type character) override;
  std::streamsize xsputn(const char* bytes, std::streamsize count) override;
  int sync() override;
  /// Writes what the block holds; false once a write has failed.
  bool drain();
  bool put(const char* bytes, std::size_t size);

  std::vector<char> block_;
  int failure_ = 0;
};

/// Why writing `out` failed: its OutputBuffer's cause, or `otherwise` for a
/// stream of any other kind.
int writeFailureCause(const std::ostream& out, int otherwise);

}  // namespace solvance
