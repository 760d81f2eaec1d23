#pragma once

#include <string>
#include <string_view>

namespace solvance {

struct PassRecord;

/// A cell position, counted from 1 and relative to the current text region.
struct TextPosition {
  int row = 1;
  int column = 1;
  bool operator==(const TextPosition&) const = default;
};

/// A rectangle of the grid, counted from 1, corners included.
struct TextRegion {
  int top = 1;
  int left = 1;
  int bottom = 1;
  int right = 1;
  bool operator==(const TextRegion&) const = default;
};

struct Rgb {
  int red = 0;
  int green = 0;
  int blue = 0;
  bool operator==(const Rgb&) const = default;
};

/// Everything a window is told once, at start. A window applies what it has a
/// use for: a terminal has no pixel geometry, a plain stream has no colours.
struct WindowSettings {
  std::string caption;
  Rgb background;
  Rgb text;
  bool cursorVisible = true;
  int pixelLeft = 0;
  int pixelTop = 0;
  int pixelWidth = 0;
  int pixelHeight = 0;
  bool statusLineShown = false;
  std::string statusWhileRunning;        ///< status line text while the dialogue works
  std::string statusWhileAwaitingInput;  ///< status line text while a line is being typed
  std::string aboutText;
  bool closeAtOnceOnEnd = true;
};

/// How value entry judged a line it read.
enum class LineVerdict {
  accepted,     ///< the line gave a value
  refused,      ///< the line is malformed: the same value is asked again
  endsProgram,  ///< the line begins with X
};

/// The text window through which the whole dialogue reads and writes: a grid
/// of 80 columns of single-byte Windows-1252 cells with an output position and
/// a text region. Rows and columns count from 1 and are relative to the region.
///
/// Beside its cells the dialogue tells the window how each line it read was
/// judged and how each pass ended, so that a window can show the outcome in
/// other forms too (a drawing, the details, a record of another kind). A
/// window that shows the cells alone leaves both as they are: they do nothing.
class TextWindow {
 public:
  virtual ~TextWindow() = default;

  /// Applies the settings once, at start; the window is blank afterwards.
  virtual void configure(const WindowSettings& settings) = 0;
  /// Blanks the whole window; the position goes to row 1, column 1 of the region.
  virtual void clearScreen() = 0;
  /// Confines later positions and output to `region`, clipped to the grid; the
  /// position goes to the region's row 1, column 1.
  virtual void setTextRegion(TextRegion region) = 0;
  /// Moves the position; values below 1 become 1, values beyond the region its last row or column.
  virtual void setTextPosition(TextPosition position) = 0;
  /// The current position, relative to the region.
  virtual TextPosition getTextPosition() const = 0;
  /// Writes `text` from the position, changing only the cells written; text
  /// reaching the region's right edge wraps to the next row.
  virtual void writeText(std::string_view text) = 0;
  /// writeText, then a line end: column 1 of the next row. A line end on the
  /// region's last row scrolls the region alone up one row and blanks that row.
  virtual void writeLine(std::string_view text) = 0;
  /// Waits for one typed line, echoes it from the position, ends the line and
  /// returns the typed characters.
  virtual std::string readLine() = 0;
  /// Ends the program with status 0 by throwing ProgramEnd; never returns.
  [[noreturn]] virtual void endProgram() = 0;

  /// Value entry read `line` (cells) behind `prompt`: told before an accepted
  /// line's value is used and before X ends the program, and for a refused
  /// line once the window shows the input format in rows 1 and 2.
  virtual void lineRead(std::string_view /*prompt*/, std::string_view /*line*/,
                        LineVerdict /*verdict*/) {}
  /// A pass ended with a report or a message, which the window now shows in
  /// full: what it was given and what came of it. What it was told last stays
  /// true while the next pass is typed.
  virtual void passEnded(const PassRecord& /*pass*/) {}
};

}  // namespace solvance
