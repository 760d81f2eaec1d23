#include "app/dialogue/pass_link.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "app/dialogue/given_values.h"

namespace solvance {
namespace {

// The version of the fragment's items; a later page that writes them another
// way gives its links another number.
constexpr std::string_view versionItem = "v=1";
// A link that asks for more typing than a pass could ever want is no link to
// a pass; it is not typed, however it ends.
constexpr std::size_t longestFragment = 2048;

std::optional<int> hexDigit(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return std::nullopt;
}

// `item` with each %XX replaced by its byte; nothing when a % is not followed
// by two hexadecimal digits.
std::optional<std::string> percentDecoded(std::string_view item) {
  std::string decoded;
  for (std::size_t i = 0; i < item.size(); ++i) {
    if (item[i] != '%') {
      decoded += item[i];
      continue;
    }
    const std::optional<int> high = i + 1 < item.size() ? hexDigit(item[i + 1]) : std::nullopt;
    const std::optional<int> low = i + 2 < item.size() ? hexDigit(item[i + 2]) : std::nullopt;
    if (!high || !low) {
      return std::nullopt;
    }
    decoded += static_cast<char>(*high * 16 + *low);
    i += 2;
  }
  return decoded;
}

LinkRequest unreadable(std::string_view why) {
  LinkRequest request;
  request.kind = LinkRequest::Kind::unreadable;
  request.notice = "The values in this link could not be read (";
  request.notice += why;
  request.notice += "), so nothing was typed.";
  return request;
}

}  // namespace

std::string linkFragmentOf(const std::array<std::string, 6>& lines) {
  std::string fragment = "#";
  fragment += versionItem;
  fragment += '&';
  fragment += writeGivenValues(lines, '&');
  return fragment;
}

LinkRequest readLinkFragment(std::string_view fragment) {
  if (fragment.starts_with('#')) {
    fragment.remove_prefix(1);
  }
  if (fragment.empty()) {
    return {};
  }
  if (fragment.size() > longestFragment) {
    return unreadable("it is far longer than a link to one triangle");
  }
  std::vector<std::string> items;
  for (std::size_t start = 0; start <= fragment.size();) {
    const std::size_t end = std::min(fragment.find('&', start), fragment.size());
    const std::optional<std::string> item = percentDecoded(fragment.substr(start, end - start));
    if (!item) {
      return unreadable("a % in it stands for no character");
    }
    // An empty item is a doubled or trailing "&", which names nothing.
    if (!item->empty()) {
      items.push_back(*item);
    }
    start = end + 1;
  }
  if (items.empty() || items.front() != versionItem) {
    return items.empty() || !items.front().starts_with("v=")
               ? unreadable("it does not begin with v=1")
               : unreadable("it was written by another version of this page");
  }
  items.erase(items.begin());
  GivenValues values;
  if (const std::string problem = readGivenValues(items, values); !problem.empty()) {
    return unreadable(problem);
  }
  if (const std::string problem = unaskedValueProblem(values); !problem.empty()) {
    return unreadable(problem);
  }
  LinkRequest request;
  request.kind = LinkRequest::Kind::typeLines;
  request.lines.assign(values.lines.begin(),
                       values.lines.begin() + static_cast<std::ptrdiff_t>(promptsAsked(values)));
  return request;
}

}  // namespace solvance
