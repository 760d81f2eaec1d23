// The interactive window every front end shares, against random input: key
// presses, pastes, window actions (close, resize, page, repaint), pauses, and
// input handed over as it arrives (as a toolkit does) or waited for (as a
// terminal or a page does). Properties, the same for every front end: no
// crash; every picture holds the whole grid and keeps the field and both
// cursors inside it; every line read is what the grid echoes; and, when the
// input only types (the first byte even), every line read is exactly what was
// typed for it, cut to its field: nothing typed ahead is lost or reordered.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/core/interactive_window.h"
#include "app/window/program_end.h"
#include "app/window/text_grid.h"
#include "app/window/windows1252.h"
#include "fuzz/fuzz_check.h"

namespace {

using namespace solvance;
using solvance::fuzz::check;

// What one input byte asks for, by its value modulo operationCount.
enum Operation : int {
  typeCell,   // the next byte as a typed character
  typeEnter,  // Enter
  typeNamed,  // the next byte picks a named key
  typeControl,
  paste,  // the next byte is a length, then that many bytes of text
  resize,
  pageUp,
  pageDown,
  repaint,
  pause,
  closeWindow,
  operationCount,
};

class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool empty() const { return next_ >= size_; }
  std::uint8_t take() { return empty() ? 0 : data_[next_++]; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t next_ = 0;
};

// A printable character for a byte: ASCII, Latin-1 and, for a few values,
// a character outside the code page.
char32_t characterFor(std::uint8_t byte) {
  if (byte >= 0x20 && byte < 0x7F) {
    return byte;
  }
  if (byte >= 0xA0) {
    return byte;
  }
  return byte < 0x10 ? U'\u2603' : U'x';
}

void checkPicture(const WindowPicture& picture, const SurfaceSize& surface) {
  check(picture.rows.size() == static_cast<std::size_t>(TextGrid::rowCount),
        "a picture without every grid row");
  for (const std::string& row : picture.rows) {
    check(row.size() == static_cast<std::size_t>(TextGrid::columnCount),
          "a picture row not 80 cells wide");
  }
  check(picture.gridCursor.row >= 1 && picture.gridCursor.row <= TextGrid::rowCount &&
            picture.gridCursor.column >= 1 && picture.gridCursor.column <= TextGrid::columnCount,
        "the grid's cursor outside the grid");
  if (picture.field) {
    const TypingField& field = *picture.field;
    check(field.at.row >= 1 && field.at.row <= TextGrid::rowCount && field.at.column >= 1,
          "the field outside the grid");
    check(field.at.column - 1 + static_cast<int>(field.text.size()) <= TextGrid::columnCount,
          "the field reaches past the grid's right edge");
    check(field.cursor <= field.text.size(), "the field's cursor beyond its text");
    const TextPosition cell = field.cursorCell();
    check(cell.column >= 1 && cell.column <= TextGrid::columnCount,
          "the text cursor outside the grid");
    check(picture.rows[static_cast<std::size_t>(field.at.row - 1)].compare(
              static_cast<std::size_t>(field.at.column - 1), field.text.size(), field.text) == 0,
          "the field is not drawn over its row");
  }
  const ViewLayout view =
      pictureLayout(picture, surface.rows, surface.columns, surface.statusLineInRows);
  check(view.gridRowsShown >= 0 && view.gridRowsShown <= surface.rows,
        "more grid rows shown than the surface has");
  for (int row = 0; row < view.gridRowsShown; ++row) {
    const int gridRow = view.gridRowAt(row);
    check(gridRow >= 1 && gridRow <= TextGrid::rowCount, "a shown row outside the grid");
  }
  if (picture.viewOffset == 0 && !view.tooNarrow && view.gridRowsShown > 0) {
    check(view.terminalRowOf(picture.followedRow()) >= 0, "the followed row out of view");
  }
}

// The platform under the window, played from the input bytes.
class FuzzBackend final : public WindowBackend {
 public:
  FuzzBackend(Bytes& bytes, bool onlyTyping) : bytes_(bytes), onlyTyping_(onlyTyping) {}

  void configure(const WindowSettings&) override {}
  SurfaceSize surface() const override { return surface_; }
  void show(WindowPicture picture) override { checkPicture(picture, surface_); }
  WindowInput waitForInput() override {
    WindowInput input = nextInput();
    // Now and then as a toolkit hands it over: straight into the window.
    if (window != nullptr && input.arrived && (bytes_.take() & 1) != 0) {
      window->takeInput(input);
      return {true, {}, WindowAction::none, false};
    }
    return input;
  }
  void end(const WindowPicture& last, bool) override { checkPicture(last, surface_); }

  InteractiveWindow* window = nullptr;
  /// The cells typed, each line ended by '\n', in the order typed.
  std::string typed;

 private:
  WindowInput nextInput() {
    if (bytes_.empty()) {
      return {true, {}, WindowAction::close, false};
    }
    const int operation = bytes_.take() % operationCount;
    WindowInput input;
    input.arrived = true;
    switch (operation) {
      case typeCell: press(keyForCharacter(characterFor(bytes_.take())), input); break;
      case typeEnter: press(keyForName(NamedKey::enter), input); break;
      case typeNamed:
        if (!onlyTyping_) {
          input.presses.push_back(keyForName(
              static_cast<NamedKey>(bytes_.take() % (static_cast<int>(NamedKey::other) + 1))));
        }
        break;
      case typeControl:
        if (!onlyTyping_) {
          input.presses.push_back(keyForCharacter(bytes_.take() % 0x20));
        }
        break;
      case paste: {
        std::u32string text;
        for (int length = bytes_.take() % 64; length > 0; --length) {
          const std::uint8_t byte = bytes_.take();
          text.push_back(byte % 11 == 0 ? U'\n' : byte % 13 == 0 ? U'\r' : characterFor(byte));
        }
        for (const KeyPress& key : keyPressesForTypedText(text)) {
          press(key, input);
        }
        break;
      }
      case resize:
        // Only typing keeps to surfaces wide enough to type on.
        surface_.rows = bytes_.take() % 64;
        surface_.columns = (onlyTyping_ ? 80 : 20) + bytes_.take() % 64;
        surface_.statusLineInRows = (bytes_.take() & 1) != 0;
        input.arrived = false;
        input.action = WindowAction::resized;
        break;
      case pageUp: input.action = WindowAction::pageUp; break;
      case pageDown: input.action = WindowAction::pageDown; break;
      case repaint: input.action = WindowAction::repaint; break;
      case pause: input.arrived = false; break;
      case closeWindow:
        if (!onlyTyping_) {
          input.action = WindowAction::close;
        }
        break;
      default: break;
    }
    input.unfinished = !onlyTyping_ && (bytes_.take() % 5) == 0;
    return input;
  }

  void press(const KeyPress& key, WindowInput& input) {
    input.presses.push_back(key);
    if (key.action == EditAction::insert) {
      typed.push_back(key.cell);
    } else if (key.action == EditAction::enter) {
      typed.push_back('\n');
    }
  }

  Bytes& bytes_;
  bool onlyTyping_;
  SurfaceSize surface_{30, 80, true};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  Bytes bytes(data + 1, size - 1);
  const bool onlyTyping = data[0] % 2 == 0;
  auto owned = std::make_unique<FuzzBackend>(bytes, onlyTyping);
  FuzzBackend& backend = *owned;
  InteractiveWindow window(std::move(owned), {"keys"});
  backend.window = &window;
  WindowSettings settings;
  settings.statusWhileRunning = "working";
  settings.statusWhileAwaitingInput = "typing";
  settings.aboutText = "about";
  window.configure(settings);

  std::vector<std::string> lines;
  std::vector<std::size_t> widths;
  try {
    for (int prompt = 0;; ++prompt) {
      // Prompts of every length, on rows down to the grid's last.
      const TextPosition at{1 + (prompt * 7) % TextGrid::rowCount, 1 + (prompt * 13) % 79};
      window.setTextPosition(at);
      const std::size_t width = fieldWidthAt(window.grid());
      const std::string line = window.readLine();
      check(line.size() <= width, "a line wider than its field");
      // A line ended on the grid's last row scrolls the grid up one row.
      const int echoRow = at.row == TextGrid::rowCount ? at.row - 1 : at.row;
      check(window.grid().row(echoRow).substr(static_cast<std::size_t>(at.column - 1),
                                              line.size()) == line,
            "a line read is not what the grid echoes");
      lines.push_back(line);
      widths.push_back(width);
    }
  } catch (const ProgramEnd& end) {
    check(end.status == 0, "the window ended with a status other than 0");
  }

  if (onlyTyping) {
    // Each line read is the cells typed for it, up to its Enter, cut to its field.
    std::size_t from = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::size_t enter = backend.typed.find('\n', from);
      check(enter != std::string::npos, "a line read without an Enter typed for it");
      const std::string expected = backend.typed.substr(from, std::min(enter - from, widths[i]));
      check(lines[i] == expected, "a line read is not what was typed for it");
      from = enter + 1;
    }
    // The window waits for more only once every key typed ahead is taken, so
    // every Enter typed before the end has ended a line.
    check(backend.typed.find('\n', from) == std::string::npos, "an Enter typed that ended no line");
  }
  return 0;
}
