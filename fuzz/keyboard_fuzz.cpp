// Keyboard input as the terminal window sees it: any bytes, named keys and
// pauses, decoded and applied to a typing field. Properties: no crash, the
// cursor always within the line and the line within its field, and nothing
// typed ever becomes a control cell (which would reach the terminal raw).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/core/line_editor.h"
#include "app/terminal/key_decoder.h"
#include "app/window/windows1252.h"
#include "fuzz/fuzz_check.h"

namespace {

using solvance::EditAction;
using solvance::EditOutcome;
using solvance::KeyDecoder;
using solvance::KeyPress;
using solvance::LineEditor;
using solvance::NamedKey;
using solvance::fuzz::check;

// 0xFF starts an escape of this fuzzer's own: the byte after it is a named
// key, or a pause when it names none.
constexpr unsigned char namedKeyMarker = 0xFF;
constexpr int namedKeyCount = static_cast<int>(NamedKey::other) + 1;

struct Field {
  std::vector<std::string> history;
  std::size_t width;
  std::optional<LineEditor> line;

  explicit Field(std::size_t fieldWidth) : width(fieldWidth) { line.emplace(width, history); }

  void apply(const KeyPress& press) {
    check(press.action != EditAction::insert || !solvance::isControlCell(press.cell),
          "a typed control character reaches the line as a cell");
    LineEditor& editor = *line;
    const EditOutcome outcome = editor.apply(press);
    check(editor.cursor() <= editor.text().size(), "cursor beyond the end of the line");
    check(editor.text().size() <= width, "line wider than its field");
    if (outcome == EditOutcome::submitted) {
      solvance::rememberLine(history, editor.text());
      line.emplace(width, history);  // the next prompt's field
    } else if (outcome == EditOutcome::endOfInput) {
      check(editor.text().empty(), "end of input from a line that holds text");
    }
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  Field field(1 + data[0] % 80);
  KeyDecoder decoder;
  for (std::size_t i = 1; i < size; ++i) {
    if (data[i] == namedKeyMarker && i + 1 < size) {
      const int choice = data[++i];
      if (choice < namedKeyCount) {
        field.apply(decoder.key(static_cast<NamedKey>(choice)));
      } else {
        decoder.quiet();
      }
      continue;
    }
    for (const KeyPress& press : decoder.byte(data[i])) {
      field.apply(press);
    }
  }
  return 0;
}
