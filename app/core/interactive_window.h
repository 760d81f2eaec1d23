#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/keys.h"
#include "app/core/line_editor.h"
#include "app/core/shown_outcome.h"
#include "app/core/window_backend.h"
#include "app/core/window_picture.h"
#include "app/window/text_grid.h"
#include "app/window/text_window.h"

namespace solvance {

/// The interactive window every platform shares: the text window the
/// dialogue reads and writes, typed into by a person.
///
/// It keeps the TextGrid, the one truth of what the window shows, and runs
/// the wait for a line: the line being typed in its field, the lines typed
/// before, the keys typed or pasted ahead of the prompts (kept, in order, for
/// the lines to come), the About box, the status line, the details, a desktop
/// window's drawing panel and zoom, the view moved up a page, the end of
/// input, and what the dialogue tells it of each
/// pass's outcome and each refused line. What it shows goes to its backend as
/// a WindowPicture; the backend draws it, waits for input, rings the bell and
/// closes, in its platform's way.
/// What says an outcome and a refused line in words for a screen reader
/// (spokenOutcome and spokenRefusal of spoken_text.h), or nothing for a
/// window that says none or has them said elsewhere: the page loads the
/// words after its first prompt, from what its pictures tell of each.
struct Speaker {
  std::string (*outcome)(const PassRecord& pass) = nullptr;
  std::string (*refusal)(std::string_view prompt, std::string_view line) = nullptr;
};

class InteractiveWindow : public TextWindow {
 public:
  /// A window on `backend`; `keyHelp` is the About box's lines below the
  /// program's own text (Windows-1252 cells). With `addWorking`, the details
  /// of each outcome carry the working too (see addWorking); with `speaker`,
  /// each picture's announcement says in words what came of a pass or why a
  /// line was refused.
  InteractiveWindow(std::unique_ptr<WindowBackend> backend, std::vector<std::string> keyHelp,
                    WorkingAdder addWorking = nullptr, Speaker speaker = {});
  ~InteractiveWindow() override;

  InteractiveWindow(const InteractiveWindow&) = delete;
  InteractiveWindow& operator=(const InteractiveWindow&) = delete;

  void configure(const WindowSettings& settings) override;
  void clearScreen() override;
  void setTextRegion(TextRegion region) override;
  void setTextPosition(TextPosition position) override;
  TextPosition getTextPosition() const override;
  void writeText(std::string_view text) override;
  void writeLine(std::string_view text) override;
  /// Takes keys until Enter, echoes the line as the in-memory window does and
  /// returns it. Ctrl-D on an empty line, or closing the window, ends the
  /// program with status 0.
  std::string readLine() override;
  [[noreturn]] void endProgram() override;
  /// A refused line calls attention, and the next picture tells of it: a
  /// screen reader hears why it was refused.
  void lineRead(std::string_view prompt, std::string_view line, LineVerdict verdict) override;
  /// The window shows this outcome from now on: its triangles, their details,
  /// and what the grid shows of it, kept for after the end; a screen reader
  /// hears the report or the message in words along with the next picture.
  void passEnded(const PassRecord& pass) override;
  /// The status line comes on and shows `notice` from now on in place of what
  /// the window is doing; the bell rings and a screen reader hears it, along
  /// with the next picture.
  void notify(std::string_view notice) override;

  /// Takes input that a platform hands over as it arrives (a toolkit's
  /// events) rather than from waitForInput: its keys go into the line being
  /// read at once, up to the one that ends it, and the picture is shown
  /// again; the rest waits for the lines to come. Never throws: a close or
  /// the end of input ends the program once the backend's wait has returned.
  void takeInput(const WindowInput& input);

  /// Rounds the lengths of the working to the nearest 1/`denominator` of an
  /// inch (2 to 64) from now on, the outcome shown included; others are ignored.
  void setInchFraction(int denominator);
  /// The fraction of an inch the working's lengths are rounded to.
  int inchFraction() const { return inchFraction_; }

  /// Where the window keeps the session's record, which it saves on request,
  /// or nullptr (see WindowBackend::sessionRecord).
  TranscriptOutput* sessionRecord();

  /// What the window shows now.
  WindowPicture picture() const;
  /// The grid the dialogue writes into.
  const TextGrid& grid() const { return grid_; }
  /// How many key presses wait for the lines to come.
  std::size_t keysTypedAhead() const { return typeAhead_.size(); }

 private:
  void showPicture();
  void take(const WindowInput& input);
  void takeTypeAhead();
  void actOn(const WindowInput& input);
  bool* boxAskedFor(EditAction action);
  void showBoxUntilInput(bool& shown);
  bool detailsGoInBox() const;
  bool scrollDetailsBox(const WindowInput& input);
  void resizeFor(EditAction action);
  bool tooNarrow() const;

  [[noreturn]] void endByUser();

  std::unique_ptr<WindowBackend> backend_;
  std::vector<std::string> keyHelp_;
  WorkingAdder addWorking_ = nullptr;
  Speaker speaker_;
  RefusedLine refusedPending_;
  int inchFraction_ = defaultInchFraction;
  TextGrid grid_;
  std::vector<std::string> history_;
  std::deque<KeyPress> typeAhead_;
  /// The line being typed, while readLine waits for it.
  std::optional<LineEditor> editor_;
  TextPosition fieldAt_;
  EditOutcome outcome_ = EditOutcome::editing;
  bool taking_ = false;        ///< keys typed ahead are being applied
  bool endRequested_ = false;  ///< the window was closed
  bool statusLineShown_ = false;
  bool aboutShown_ = false;
  int viewOffset_ = 0;
  bool bellPending_ = false;
  std::string announcementPending_;
  std::string notice_;
  ShownOutcome shownOutcome_;
  bool detailsShown_ = false;
  bool detailsInBox_ = false;
  int detailsBoxTop_ = 0;  ///< the first line of the details that their box shows
  bool drawingShown_ = false;
  int zoom_ = 0;
};

}  // namespace solvance
