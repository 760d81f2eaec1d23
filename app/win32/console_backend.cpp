/*
 * Drives the interactive window full-screen on a Windows console. The constructor notes the
 * console's state and switches to a screen buffer of its own. show() only stores the picture;
 * waitForInput() paints the stored one, blocks for console records and turns them into key presses
 * and window actions. Ctrl-C leaves that wait as a ProgramEnd exception. The destructor gives the
 * console back and, if endedByUser_ is set, writes the last result there.
 */
#include "app/win32/console_backend.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/core/interactive_window.h"
#include "app/core/keys.h"
#include "app/core/last_result.h"
#include "app/core/nearest_colour.h"
#include "app/core/terminal_screen.h"
#include "app/core/user_texts.h"
#include "app/win32/utf16.h"
#include "app/win32/virtual_keys.h"
#include "app/window/program_end.h"

namespace solvance {
namespace {

// What an interrupt ends the program with on Linux: 128 and SIGINT.
constexpr int interruptStatus = 130;

// The console's sixteen colours in their attribute order, in the classic
// palette that the window's own colours (yellow on blue) were chosen from.
constexpr Rgb consoleColours[] = {
    {0, 0, 0},     {0, 0, 128},     {0, 128, 0},     {0, 128, 128},   {128, 0, 0}, {128, 0, 128},
    {128, 128, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 255},     {0, 255, 0}, {0, 255, 255},
    {255, 0, 0},   {255, 0, 255},   {255, 255, 0},   {255, 255, 255},
};

// The index in consoleColours is itself the attribute's colour number, so the table's order must
// stay: {255, 255, 0} stands at 14, which is red 4, green 2 and intensity 8.
WORD consoleColour(const Rgb& wanted) {
  return static_cast<WORD>(nearestColour(wanted, consoleColours));
}

// Ctrl-C or Ctrl-Break that the console hands to a handler rather than as a
// key (Wine's console on a terminal does): it becomes the key Ctrl-C, which
// wakes the wait for input and ends the program there, on the main thread.
BOOL WINAPI interruptAsKey(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) {
    return FALSE;
  }
  INPUT_RECORD record{};
  record.EventType = KEY_EVENT;
  record.Event.KeyEvent.bKeyDown = TRUE;
  record.Event.KeyEvent.wRepeatCount = 1;
  record.Event.KeyEvent.wVirtualKeyCode = 'C';
  record.Event.KeyEvent.uChar.UnicodeChar = 0x03;
  record.Event.KeyEvent.dwControlKeyState = LEFT_CTRL_PRESSED;
  DWORD written = 0;
  WriteConsoleInputW(GetStdHandle(STD_INPUT_HANDLE), &record, 1, &written);
  // TRUE marks the event as handled, which keeps the default handler from ending the process
  // before the console is given back.
  return TRUE;
}

// The rectangle's edges are inclusive, so callers add 1: columns 0 to 79 make 80. If the query
// fails, the zeroed rectangle counts as a single cell.
SMALL_RECT visibleWindow(HANDLE screen) {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  GetConsoleScreenBufferInfo(screen, &info);
  return info.srWindow;
}

}  // namespace

// Both throws come before the console is changed, because the destructor does not run for a
// constructor that throws and nothing would be put back.
ConsoleBackend::ConsoleBackend(HANDLE input, HANDLE output) : input_(input), output_(output) {
  CONSOLE_SCREEN_BUFFER_INFO found{};
  if (GetConsoleMode(input_, &inputModeFound_) == 0 ||
      GetConsoleScreenBufferInfo(output_, &found) == 0) {
    throw std::runtime_error("the console cannot be taken over");
  }
  attributesFound_ = found.wAttributes;
  inputCodePageFound_ = GetConsoleCP();
  outputCodePageFound_ = GetConsoleOutputCP();
  screen_ =
      CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, CONSOLE_TEXTMODE_BUFFER, nullptr);
  if (screen_ == INVALID_HANDLE_VALUE) {
    throw std::runtime_error("the console cannot be taken over");
  }
  // A buffer as large as the window: nothing scrolls but the window's own view.
  const SMALL_RECT window = found.srWindow;
  SetConsoleScreenBufferSize(screen_, {static_cast<SHORT>(window.Right - window.Left + 1),
                                       static_cast<SHORT>(window.Bottom - window.Top + 1)});
  SetConsoleActiveScreenBuffer(screen_);
  // Keys as they are pressed, Ctrl-C among them, and the window's resizes.
  SetConsoleMode(input_, ENABLE_WINDOW_INPUT | ENABLE_EXTENDED_FLAGS);
  SetConsoleCtrlHandler(interruptAsKey, TRUE);
  windowColours_ =
      static_cast<WORD>(FOREGROUND_RED | FOREGROUND_GREEN | FOREGROUND_INTENSITY | BACKGROUND_BLUE);
  // Swaps the two colour nibbles: 0x1E, yellow on blue, becomes 0xE1. Both values hold until
  // configure() sets others.
  reversedColours_ = static_cast<WORD>(((windowColours_ & 0x0F) << 4) | (windowColours_ >> 4));
}

ConsoleBackend::~ConsoleBackend() {
  // The text goes to output_, which is the visible screen again only after restore().
  restore();
  if (endedByUser_) {
    writeOnConsole(lastResultText(picture_.outcome.rows, true));
  }
}

void ConsoleBackend::restore() {
  if (restored_) {
    return;
  }
  // Set at once, so that a second call cannot close screen_ twice.
  restored_ = true;
  SetConsoleCtrlHandler(interruptAsKey, FALSE);
  // Until this call screen_ is the buffer on show, so output_ takes over before screen_ is closed.
  SetConsoleActiveScreenBuffer(output_);
  CloseHandle(screen_);
  SetConsoleMode(input_, inputModeFound_);
  SetConsoleCP(inputCodePageFound_);
  SetConsoleOutputCP(outputCodePageFound_);
  SetConsoleTextAttribute(output_, attributesFound_);
}

void ConsoleBackend::writeOnConsole(const std::string& text) {
  const std::wstring wide = utf16FromUtf8(text);
  DWORD written = 0;
  // The wide call takes UTF-16, so the text does not depend on the console's output code page.
  WriteConsoleW(output_, wide.c_str(), static_cast<DWORD>(wide.size()), &written, nullptr);
}

void ConsoleBackend::configure(const WindowSettings& settings) {
  const WORD text = consoleColour(settings.text);
  const WORD background = consoleColour(settings.background);
  // The text colour fills the low four bits and the background the next four; indices into the
  // sixteen-colour table fit both.
  windowColours_ = static_cast<WORD>(text | (background << 4));
  reversedColours_ = static_cast<WORD>(background | (text << 4));
  SetConsoleTitleW(utf16FromUtf8(settings.caption).c_str());
}

// Measured afresh on each call, so a resize shows in the next one. Below
// narrowestTerminalWithDetails columns the details get no columns of their own.
SurfaceSize ConsoleBackend::surface() const {
  const SMALL_RECT window = visibleWindow(screen_);
  const int columns = window.Right - window.Left + 1;
  const bool beside = columns >= narrowestTerminalWithDetails;
  return {window.Bottom - window.Top + 1, columns, true, !beside,
          beside ? detailsColumnsBeside(columns) : 0};
}

void ConsoleBackend::show(WindowPicture picture) { picture_ = std::move(picture); }

WORD ConsoleBackend::attributeFor(int style) const {
  switch (static_cast<CellStyle>(style)) {
    case CellStyle::window: return windowColours_;
    case CellStyle::reversed: return reversedColours_;
    case CellStyle::plain: break;
  }
  // Plain cells, and any style not named above, keep the colours the console had at the start.
  return attributesFound_;
}

void ConsoleBackend::paint() {
  const SurfaceSize size = surface();
  const SMALL_RECT window = visibleWindow(screen_);
  const TerminalScreen frame = composeScreen(picture_, {size.rows, size.columns}, DotForm::ascii);
  std::vector<CHAR_INFO> cells(static_cast<std::size_t>(size.rows * size.columns));
  for (int row = 0; row < size.rows; ++row) {
    const std::vector<ScreenCell>& frameRow = frame.row(row);
    for (int column = 0; column < size.columns; ++column) {
      // Cells lie row after row, as WriteConsoleOutputW reads them: row 2, column 5 of an
      // 80-column frame is cell 165.
      CHAR_INFO& cell = cells[static_cast<std::size_t>(row * size.columns + column)];
      const ScreenCell& shown = frameRow[static_cast<std::size_t>(column)];
      // A cell holds one UTF-16 unit, so a character above 0xFFFF, which needs two, is shown as a
      // question mark.
      cell.Char.UnicodeChar =
          shown.character <= 0xFFFF ? static_cast<WCHAR>(shown.character) : L'?';
      cell.Attributes = attributeFor(static_cast<int>(shown.style));
    }
  }
  // A copy, because the call writes the area it really filled back into its argument, while the
  // cursor below still needs the window's own corner.
  SMALL_RECT target = window;
  WriteConsoleOutputW(screen_, cells.data(),
                      {static_cast<SHORT>(size.columns), static_cast<SHORT>(size.rows)}, {0, 0},
                      &target);
  const ScreenCursor cursor = frame.cursor();
  CONSOLE_CURSOR_INFO cursorInfo{25, cursor.visible ? TRUE : FALSE};
  SetConsoleCursorInfo(screen_, &cursorInfo);
  // Cursor positions count from the buffer's corner, not the window's, hence the added offsets.
  SetConsoleCursorPosition(screen_, {static_cast<SHORT>(window.Left + cursor.column),
                                     static_cast<SHORT>(window.Top + cursor.row)});
  // Cleared as it is read, so painting the same picture again does not ring twice.
  if (std::exchange(picture_.bell, false)) {
    MessageBeep(MB_OK);
  }
}

// One input gathers up to 64 records: presses add up in order, while a later action replaces an
// earlier one. Records that are skipped, such as key releases, do not set arrived.
WindowInput ConsoleBackend::waitForInput() {
  paint();
  WindowInput input;
  INPUT_RECORD records[64];
  DWORD count = 0;
  if (ReadConsoleInputW(input_, records, 64, &count) == 0) {
    // The console went away: the program ends as after a hang-up.
    throw ProgramEnd{interruptStatus};
  }
  for (DWORD i = 0; i < count; ++i) {
    const INPUT_RECORD& record = records[i];
    if (record.EventType == WINDOW_BUFFER_SIZE_EVENT) {
      const SMALL_RECT window = visibleWindow(screen_);
      // The buffer follows the window's new size, which keeps the console from scrolling.
      SetConsoleScreenBufferSize(screen_, {static_cast<SHORT>(window.Right - window.Left + 1),
                                           static_cast<SHORT>(window.Bottom - window.Top + 1)});
      input.arrived = true;
      input.action = WindowAction::resized;
      continue;
    }
    if (record.EventType != KEY_EVENT || record.Event.KeyEvent.bKeyDown == 0) {
      continue;
    }
    const KEY_EVENT_RECORD& key = record.Event.KeyEvent;
    const bool control = (key.dwControlKeyState & (LEFT_CTRL_PRESSED | RIGHT_CTRL_PRESSED)) != 0;
    input.arrived = true;
    if (key.wVirtualKeyCode == VK_PRIOR || key.wVirtualKeyCode == VK_NEXT) {
      input.action =
          key.wVirtualKeyCode == VK_PRIOR ? WindowAction::pageUp : WindowAction::pageDown;
      continue;
    }
    const std::optional<NamedKey> named = namedKeyForVirtualKey(key.wVirtualKeyCode);
    if (named) {
      // A held key can come as one record with a repeat count, which stands for that many presses.
      for (WORD repeat = 0; repeat < key.wRepeatCount; ++repeat) {
        input.presses.push_back(keyForName(*named));
      }
      continue;
    }
    const wchar_t unit = key.uChar.UnicodeChar;
    // Either sign is enough, and the record from interruptAsKey carries both. Presses gathered
    // earlier in this call are lost with the throw.
    if (unit == 0x03 || (control && key.wVirtualKeyCode == 'C')) {
      endedByUser_ = true;
      throw ProgramEnd{interruptStatus};
    }
    if (unit == 0x0C || (control && key.wVirtualKeyCode == 'L')) {
      input.action = WindowAction::repaint;
      continue;
    }
    if (unit == 0) {
      continue;  // a key that types nothing (Shift, say)
    }
    std::u32string characters;
    // The decoder is a member, so the first half of a surrogate pair read at the end of one call
    // can still meet its second half in the next.
    characters_.feed(static_cast<char16_t>(unit), characters);
    for (const char32_t character : characters) {
      const KeyPress press = keyForCharacter(character);
      for (WORD repeat = 0; repeat < key.wRepeatCount; ++repeat) {
        input.presses.push_back(press);
      }
    }
  }
  return input;
}

void ConsoleBackend::end(const WindowPicture& last, bool) {
  // Kept for the destructor, which takes the last result from this picture's outcome.
  picture_ = last;
  endedByUser_ = true;
}

std::unique_ptr<InteractiveWindow> openConsoleWindow(bool onStandardOutput) {
  HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  DWORD mode = 0;
  // Serves as the test for a console: the call fails on a pipe or a file.
  if (GetConsoleMode(input, &mode) == 0) {
    return nullptr;
  }
  HANDLE screen = onStandardOutput ? GetStdHandle(STD_OUTPUT_HANDLE)
                                   : CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                                 FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                                 OPEN_EXISTING, 0, nullptr);
  // CreateFileW reports failure as INVALID_HANDLE_VALUE, while GetStdHandle gives null when there
  // is no such handle, so both are checked.
  if (screen == INVALID_HANDLE_VALUE || screen == nullptr) {
    return nullptr;
  }
  // A handle that is open but is no console screen makes the ConsoleBackend constructor throw
  // instead of giving nullptr.
  return std::make_unique<InteractiveWindow>(std::make_unique<ConsoleBackend>(input, screen),
                                             aboutKeyHelp(FrontEnd::terminal), &addWorking);
}

}  // namespace solvance
