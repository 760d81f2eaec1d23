#pragma once

#include <array>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "app/core/step_texts.h"
#include "app/window/transcript_text.h"
#include "app/window/window_wrapper.h"
#include "report/solution_steps.h"

namespace solvance {

/// A window that writes the session as JSON Lines on its output beside the
/// window it wraps, in place of a transcript: one object per finished pass (the
/// values given, the lines typed for them, the outcome, the message, each
/// triangle with its elements, area, details and report lines, the steps
/// that solved it and why no triangle fits, if so, and the command line that
/// solves the same pass), one per
/// refused line, and one at the end for the lines typed after the last
/// finished pass, if any. The objects' shape is docs/solvance-json.schema.json.
class JsonLinesWindow final : public WindowWrapper {
 public:
  /// Writes beside `inner` on `output`, which must outlive the window: in
  /// blocks while a whole line waits in the inner window's input, and
  /// everything before it waits for the person. A failed write throws
  /// OutputFailure, unless `output` keeps the failure to itself (a
  /// GuardedOutput). Lengths are also given to the nearest 1/`inchFraction`
  /// of an inch.
  JsonLinesWindow(std::unique_ptr<TextWindow> inner, TranscriptOutput& output,
                  int inchFraction = 16);
  /// Writes beside `inner` on `out`, which must outlive the window; a failed
  /// write throws OutputFailure.
  JsonLinesWindow(std::unique_ptr<TextWindow> inner, std::ostream& out, int inchFraction = 16);
  /// Writes out what is still buffered, without the end object.
  ~JsonLinesWindow() override;
  JsonLinesWindow(const JsonLinesWindow&) = delete;
  JsonLinesWindow& operator=(const JsonLinesWindow&) = delete;

  /// The inner window's line; when the program ends there instead (the end
  /// of input, a close), the end object and everything buffered are written.
  std::string readLine() override;
  /// Writes the end object and everything buffered, then ends the program
  /// through the inner window.
  [[noreturn]] void endProgram() override;
  void lineRead(std::string_view prompt, std::string_view line, LineVerdict verdict) override;
  void passEnded(const PassRecord& pass) override;

 private:
  void appendTriangle(const PassRecord& pass, std::size_t index);
  void appendSteps(const PassRecord& pass);
  void endObject();
  /// Writes the end object for the lines of an unfinished pass, if any, and
  /// everything still buffered.
  void finish();
  /// Writes the objects buffered, flushed when `flush`.
  void writePending(bool flush);

  int inchFraction_;
  /// The output on a stream, when given one.
  std::unique_ptr<StreamOutput> streamOutput_;
  TranscriptOutput& output_;
  /// The objects not yet written.
  std::string pending_;
  /// The typed lines of the pass under way, as JSON array items.
  std::string passLines_;
  /// A step's words that put no number in, as JSON members: its element,
  /// what it finds and its formula, then what it says (or nothing).
  struct StepWordsJson {
    std::string head;
    std::string says;
  };
  /// The words of `step` that put no number in, composed once for each kind,
  /// element found, names and conclusion that the session's steps have.
  const StepWordsJson& stepWordsJson(const SolutionStep& step);

  /// The numbers of the step being written, whose room each step reuses.
  StepText stepText_;
  /// The steps' words composed so far: as many as the routes have kinds, elements
  /// and names (71 on 100,000 mixed passes), however long the session.
  std::map<std::array<int, 7>, StepWordsJson> stepWords_;
};

}  // namespace solvance
