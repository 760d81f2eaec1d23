#include "app/window/message_text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <system_error>
#include <utility>

namespace solvance {
namespace {

constexpr std::size_t shownCharacters = 200;

void appendEscaped(std::string& out, unsigned char byte) {
  constexpr std::string_view digits = "0123456789ABCDEF";
  out += "\\x";
  out += digits[byte >> 4];
  out += digits[byte & 0xF];
}

bool inRange(unsigned char byte, unsigned char lowest, unsigned char highest) {
  return lowest <= byte && byte <= highest;
}

// The length of the well-formed UTF-8 character at the start of `bytes`, or
// 0 when none starts there (a stray, overlong, surrogate or cut sequence).
std::size_t characterLength(std::string_view bytes) {
  const auto at = [bytes](std::size_t i) {
    return static_cast<unsigned char>(i < bytes.size() ? bytes[i] : '\0');
  };
  const unsigned char lead = at(0);
  if (lead < 0x80) {
    return 1;
  }
  // The range the second byte may take after each lead; every later byte is 80..BF.
  unsigned char lowest = 0x80;
  unsigned char highest = 0xBF;
  std::size_t length = 0;
  if (inRange(lead, 0xC2, 0xDF)) {
    length = 2;
  } else if (inRange(lead, 0xE0, 0xEF)) {
    length = 3;
    lowest = static_cast<unsigned char>(lead == 0xE0 ? 0xA0 : 0x80);
    highest = static_cast<unsigned char>(lead == 0xED ? 0x9F : 0xBF);
  } else if (inRange(lead, 0xF0, 0xF4)) {
    length = 4;
    lowest = static_cast<unsigned char>(lead == 0xF0 ? 0x90 : 0x80);
    highest = static_cast<unsigned char>(lead == 0xF4 ? 0x8F : 0xBF);
  } else {
    return 0;
  }
  if (!inRange(at(1), lowest, highest)) {
    return 0;
  }
  for (std::size_t i = 2; i < length; ++i) {
    if (!inRange(at(i), 0x80, 0xBF)) {
      return 0;
    }
  }
  return length;
}

// C0 controls, DEL and the C1 controls (U+0080 to U+009F, C2 80 to C2 9F in
// UTF-8), which a terminal may take for the start of a control sequence.
bool isControl(std::string_view character) {
  const auto lead = static_cast<unsigned char>(character[0]);
  return lead < 0x20 || lead == 0x7F ||
         (lead == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0);
}

// The glibc wording of the errors a file, a pipe or memory can meet, so that
// a message reads the same on Windows, whose C library words some of them
// its own way.
constexpr std::array<std::pair<std::errc, std::string_view>, 28> reasons = {{
    {std::errc::no_space_on_device, "No space left on device"},
    {std::errc::broken_pipe, "Broken pipe"},
    {std::errc::permission_denied, "Permission denied"},
    {std::errc::operation_not_permitted, "Operation not permitted"},
    {std::errc::no_such_file_or_directory, "No such file or directory"},
    {std::errc::not_a_directory, "Not a directory"},
    {std::errc::is_a_directory, "Is a directory"},
    {std::errc::read_only_file_system, "Read-only file system"},
    {std::errc::io_error, "Input/output error"},
    {std::errc::bad_file_descriptor, "Bad file descriptor"},
    {std::errc::invalid_argument, "Invalid argument"},
    {std::errc::no_such_device_or_address, "No such device or address"},
    {std::errc::no_such_device, "No such device"},
    {std::errc::not_enough_memory, "Cannot allocate memory"},
    {std::errc::file_too_large, "File too large"},
    {std::errc::filename_too_long, "File name too long"},
    {std::errc::too_many_symbolic_link_levels, "Too many levels of symbolic links"},
    {std::errc::file_exists, "File exists"},
    {std::errc::too_many_files_open, "Too many open files"},
    {std::errc::too_many_files_open_in_system, "Too many open files in system"},
    {std::errc::text_file_busy, "Text file busy"},
    {std::errc::resource_unavailable_try_again, "Resource temporarily unavailable"},
    {std::errc::interrupted, "Interrupted system call"},
    {std::errc::device_or_resource_busy, "Device or resource busy"},
    {std::errc::connection_reset, "Connection reset by peer"},
    {std::errc::not_connected, "Transport endpoint is not connected"},
    {std::errc::function_not_supported, "Function not implemented"},
    {std::errc::operation_not_supported, "Operation not supported"},
}};

}  // namespace

std::string quotedForMessage(std::string_view bytes) {
  std::string out = "'";
  std::size_t at = 0;
  for (std::size_t shown = 0; at < bytes.size() && shown < shownCharacters; ++shown) {
    const std::size_t length = characterLength(bytes.substr(at));
    const std::string_view character = bytes.substr(at, std::max<std::size_t>(length, 1));
    if (length == 0 || isControl(character)) {
      for (const char byte : character) {
        appendEscaped(out, static_cast<unsigned char>(byte));
      }
    } else {
      if (character == "'" || character == "\\") {
        out += '\\';
      }
      out += character;
    }
    at += character.size();
  }
  out += '\'';
  if (at < bytes.size()) {
    out += "... (";
    out += std::to_string(bytes.size());
    out += " bytes in all)";
  }
  return out;
}

std::string reasonText(int cause) {
  for (const auto& [code, words] : reasons) {
    if (static_cast<int>(code) == cause) {
      return std::string(words);
    }
  }
  return std::generic_category().message(cause);
}

}  // namespace solvance
