#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace solvance {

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

/// The web page around the window, as the window sees it: the page shows
/// frames, keeps the session's record and queues what the person types, in
/// order.
class WebPage {
 public:
  virtual ~WebPage() = default;

  /// Shows `frame` (a JSON object, see pageFrame) until the next one.
  virtual void show(std::string_view frame) = 0;
  /// Adds `text` to the session's record, which the page saves on request.
  virtual void record(std::string_view text) = 0;
  /// The oldest event not yet taken, or nothing when none is waiting.
  virtual std::optional<PageEvent> takeEvent() = 0;
  /// Returns once an event is waiting; the browser runs the page meanwhile.
  virtual void waitForEvent() = 0;
};

}  // namespace solvance
