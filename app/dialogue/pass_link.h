#pragma once

// A link to the page that solves a pass: its fragment holds the given values
// as the one-shot syntax writes them, "#v=1&AB=12,6&BC=20&ACB=30,15". The
// fragment never reaches a server, so the values stay with the person and the
// page works offline.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace solvance {

/// The fragment, with its "#", of the link that types the values of `lines`
/// (see writeGivenValues) into the first pass.
std::string linkFragmentOf(const std::array<std::string, 6>& lines);

/// What a link's fragment asks the page to do.
struct LinkRequest {
  enum class Kind {
    none,        ///< no fragment: nothing to type
    typeLines,   ///< type `lines` into the first pass
    unreadable,  ///< a fragment that names no pass: `notice` says so
  };
  Kind kind = Kind::none;
  /// The lines to type, one per prompt the dialogue asks, in order (UTF-8);
  /// "" for Enter alone.
  std::vector<std::string> lines;
  /// For an unreadable fragment, a polite sentence for the person: what could
  /// not be read, and that nothing was typed.
  std::string notice;
};

/// Reads a link's fragment, with or without its "#": "v=1" first, then
/// NAME=VALUE items as readGivenValues takes them, joined by "&", each of
/// them percent-encoded or not; every value the dialogue asks for, and no
/// other. An empty fragment asks for nothing.
LinkRequest readLinkFragment(std::string_view fragment);

}  // namespace solvance
