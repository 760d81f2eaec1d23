/*
 * Expands and writes JSON blocks one at a time: write and flush both wait for busy_ to clear
 * before they touch the stream, which keeps the blocks in order. While busy_ is set, the worker
 * alone uses queued_, expanded_ and the stream, without holding the lock. Its failure is kept in
 * failure_ and thrown from the caller's next write or flush.
 */
#include "app/stream/json_block_writer.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <system_error>
#include <utility>

#include "app/stream/json_text.h"

namespace solvance {
namespace {

constexpr char numberMarker = '\x01';

}  // namespace

void appendNumberToWrite(std::string& text, double value) {
  if (!std::isfinite(value)) {
    text += "null";
    return;
  }
  char bytes[1 + sizeof value];
  bytes[0] = numberMarker;
  std::memcpy(bytes + 1, &value, sizeof value);
  text.append(bytes, sizeof bytes);
}

JsonBlockWriter::JsonBlockWriter(std::ostream& out) : out_(out) {}

JsonBlockWriter::~JsonBlockWriter() {
  if (!worker_.joinable()) {
    return;
  }
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  worker_.join();
}

void JsonBlockWriter::write(std::string& block, bool inBackground) {
  std::unique_lock<std::mutex> lock(mutex_);
  waitUntilIdle(lock);
  if (!inBackground) {
    lock.unlock();
    expandAndWrite(block);
    block.clear();
    return;
  }
  // The swap hands the text over uncopied and leaves the caller the previous block's emptied
  // buffer to fill again.
  queued_.swap(block);
  block.clear();
  busy_ = true;
  if (!worker_.joinable()) {
    worker_ = std::thread([this] { writeInBackground(); });
  }
  lock.unlock();
  changed_.notify_all();
}

void JsonBlockWriter::flush() {
  {
    std::unique_lock<std::mutex> lock(mutex_);
    waitUntilIdle(lock);
  }
  errno = 0;
  out_.flush();
  throwIfUnwritten();
}

void JsonBlockWriter::waitUntilIdle(std::unique_lock<std::mutex>& lock) {
  changed_.wait(lock, [this] { return !busy_; });
  if (failure_) {
    std::rethrow_exception(std::exchange(failure_, nullptr));
  }
}

void JsonBlockWriter::expandAndWrite(const std::string& block) {
  expanded_.clear();
  std::size_t at = 0;
  while (at < block.size()) {
    const std::size_t marker = block.find(numberMarker, at);
    if (marker == std::string::npos || marker + 1 + sizeof(double) > block.size()) {
      expanded_.append(block, at);
      break;
    }
    expanded_.append(block, at, marker - at);
    double value = 0;
    std::memcpy(&value, block.data() + marker + 1, sizeof value);
    appendJsonNumber(expanded_, value);
    // Resumes past the value, whose own bytes may include 0x01: a marker at 5 has its value at 6
    // to 13, so the search goes on at 14.
    at = marker + 1 + sizeof value;
  }
  // Cleared so that a stale errno is not reported as the cause; a failure that sets none becomes
  // EIO.
  errno = 0;
  out_.write(expanded_.data(), static_cast<std::streamsize>(expanded_.size()));
  throwIfUnwritten();
}

void JsonBlockWriter::throwIfUnwritten() const {
  if (!out_) {
    const int cause = errno != 0 ? errno : EIO;
    throw std::system_error(cause, std::generic_category(), "cannot write the JSON lines");
  }
}

void JsonBlockWriter::writeInBackground() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return busy_ || stopping_; });
    // Stopping counts only once busy_ is clear, so a block already queued is still written before
    // the thread ends.
    if (!busy_) {
      return;
    }
    lock.unlock();
    std::exception_ptr failure;
    try {
      expandAndWrite(queued_);
    } catch (...) {
      failure = std::current_exception();
    }
    lock.lock();
    queued_.clear();
    failure_ = failure;
    busy_ = false;
    changed_.notify_all();
  }
}

}  // namespace solvance
