#pragma once

#include <condition_variable>
#include <exception>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>

namespace solvance {

/// Appends `value` to JSON text that goes through a JsonBlockWriter: finite,
/// as a marker byte and its eight bytes, which the writer turns into the
/// shortest decimal that reads back as it; NaN or infinite, as `null`. The
/// marker, 0x01, is found nowhere else in the text: every control cell of a
/// string is written as '?'.
void appendNumberToWrite(std::string& text, double value);

/// Writes blocks of JSON text with their numbers still in binary (see
/// appendNumberToWrite), turning each into its shortest decimal. A block
/// handed on while more input waits is written on a thread of its own, so
/// that the next passes are solved and set out while its numbers, most of
/// the work, are turned into text; every other block is written at once.
class JsonBlockWriter {
 public:
  /// Writes on `out`, which must outlive the writer.
  explicit JsonBlockWriter(std::ostream& out);
  /// Waits for the block being written, if any; a failure then is lost.
  ~JsonBlockWriter();
  JsonBlockWriter(const JsonBlockWriter&) = delete;
  JsonBlockWriter& operator=(const JsonBlockWriter&) = delete;

  /// Takes `block`, leaving it empty, and writes it after the blocks before
  /// it: on the writer's own thread when `inBackground`, else before it
  /// returns. A failed write of this block or one before throws std::system_error.
  void write(std::string& block, bool inBackground);

  /// Waits until every block is written, then flushes the stream. A failed
  /// write throws std::system_error.
  void flush();

 private:
  /// Waits until no block is being written, and throws that block's failure.
  void waitUntilIdle(std::unique_lock<std::mutex>& lock);
  void expandAndWrite(const std::string& block);
  /// Throws std::system_error, with the cause errno gives, if the stream failed.
  void throwIfUnwritten() const;
  void writeInBackground();

  std::ostream& out_;
  std::string expanded_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::string queued_;
  bool busy_ = false;
  bool stopping_ = false;
  std::exception_ptr failure_;
  std::thread worker_;
};

}  // namespace solvance
