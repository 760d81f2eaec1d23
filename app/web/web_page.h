#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/drawing/drawing_layout.h"
#include "app/window/text_window.h"

namespace solvance {

/// What the page shows of the window at one moment.
struct PageScreen {
  /// The grid rows on the page, top to bottom, each 80 characters of UTF-8 text.
  std::vector<std::string> rows;
  /// The block cursor: an index into `rows` and a column counted from 0, or
  /// no cursor when the row is -1.
  int cursorRow = -1;
  int cursorColumn = 0;
  bool statusLineShown = false;
  std::string statusLine;  ///< UTF-8
  bool aboutShown = false;
  /// The prompt in front of the line being typed, without the blanks around it,
  /// and what is typed there with how many characters stand before the text
  /// cursor (UTF-8; all empty while nothing is being typed).
  std::string prompt;
  std::string typed;
  int typedCursor = 0;
  bool detailsShown = false;
  /// The details of the triangles shown (see WindowPicture): UTF-8, each
  /// line ended by a line break.
  std::string details;
  bool operator==(const PageScreen&) const = default;
};

/// One thing the page's keyboard handling forwards.
struct PageEvent {
  enum class Kind {
    key,    ///< `content` names a key (see keyForBrowserKey)
    text,   ///< `content` was typed, composed or pasted (see keyPressesForTypedText)
    close,  ///< the person ended the session with the page's End button
  };
  Kind kind = Kind::key;
  std::u32string content;
  bool operator==(const PageEvent&) const = default;
};

/// The web page around the window, as the window sees it: the page draws
/// screens and queues what the person types, in order.
class WebPage {
 public:
  virtual ~WebPage() = default;

  /// Shows the caption as the page's title, the colours and the About box:
  /// the settings' About text, then `keyHelp`, whose empty lines end
  /// paragraphs (caption, About text and key help are Windows-1252 cells).
  virtual void configure(const WindowSettings& settings,
                         const std::vector<std::string>& keyHelp) = 0;
  /// Shows `screen` until the next one.
  virtual void show(const PageScreen& screen) = 0;
  /// Draws `drawing`, laid out in a picture of `space`'s size, beside the
  /// window until the next drawing; with none, draws nothing there.
  virtual void showDrawing(const std::optional<PanelDrawing>& drawing, const PanelSpace& space) = 0;
  /// Tells a screen reader `text` (UTF-8 words, see spoken_text.h): the
  /// outcome of a pass, or why a line was refused. Each is told once.
  virtual void announce(const std::string& text) = 0;
  /// Adds `text` to the session's record, which the page saves on request.
  virtual void record(std::string_view text) = 0;
  /// The oldest event not yet taken, or nothing when none is waiting.
  virtual std::optional<PageEvent> takeEvent() = 0;
  /// Returns once an event is waiting; the browser runs the page meanwhile.
  virtual void waitForEvent() = 0;
};

}  // namespace solvance
