#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/dialogue/solution_observer.h"
#include "app/stream/json_block_writer.h"

namespace solvance {

/// Writes the session as JSON Lines on `out`, in place of a transcript: one
/// object per finished pass (the values given, the lines typed for them, the
/// outcome, the message, and each triangle with its elements, area, details
/// and report lines), one per refused line, and one at the end for the lines
/// typed after the last finished pass, if any. The objects' shape is
/// docs/solvance-json.schema.json.
// Not final: a program that holds one it never makes (the web page, through
// ProgramWindow) then deletes it through the vtable, and so links neither the
// writer nor the output streams it flushes.
class JsonLinesWriter : public SolutionObserver {
 public:
  /// Writes on `out`. When `in` is given, output waits in a buffer while `in`
  /// holds typed lines not yet read, as a transcript does, and is written
  /// beside the next passes; without it every object is flushed at once. Both
  /// must outlive the writer; `in`, if tied to `out`, is untied until then.
  explicit JsonLinesWriter(std::ostream& out, std::istream* in = nullptr);
  /// Writes out what is left, without the end object: call finish() for it.
  ~JsonLinesWriter() override;
  JsonLinesWriter(const JsonLinesWriter&) = delete;
  JsonLinesWriter& operator=(const JsonLinesWriter&) = delete;

  void trianglesShown(std::span<const ElementValues>, TextRegion) override {}
  void trianglesCleared() override {}
  void passEnded(const PassRecord& pass) override;
  void lineRead(std::string_view prompt, std::string_view line, LineVerdict verdict) override;

  /// Writes the end object for the lines of an unfinished pass, if any, and
  /// everything still buffered. A failed write throws std::system_error.
  void finish();

 private:
  void appendTriangle(const PassRecord& pass, std::size_t index);
  /// Appends `prompt` as a JSON string, escaped once per distinct prompt.
  void appendPrompt(std::string& out, std::string_view prompt);
  void endObject();
  void hand(bool flush);

  std::istream* in_;
  /// The stream `in` was tied to until the writer took it over, if any.
  std::ostream* untied_ = nullptr;
  /// The objects not yet handed on, their numbers still in binary.
  std::string pending_;
  /// The typed lines of the pass under way, as JSON array items.
  std::string passLines_;
  struct EscapedPrompt {
    std::string prompt;
    std::string json;
  };
  /// The dialogue's few prompts, escaped; a text beyond the first few is
  /// escaped every time.
  std::vector<EscapedPrompt> prompts_;
  JsonBlockWriter blocks_;
};

}  // namespace solvance
