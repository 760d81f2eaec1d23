/*
 * Checks the translation of toolkit key events into KeyPress values, the vocabulary the line
 * editing uses. A key event brings a key code, modifiers and text, and the tables show which of
 * them decides; text from an input method takes a separate path, without key code or modifiers.
 */
#include "app/desktop/desktop_keys.h"

#include <gtest/gtest.h>

#include <QtCore/qnamespace.h>

#include <string>
#include <vector>

namespace solvance {
namespace {

// The cell is a Windows-1252 byte, so the euro sign is expected as 0x80.
KeyPress typed(char cell) { return {EditAction::insert, cell}; }
// Edits other than insert carry no character, and the cell is 0.
KeyPress action(EditAction edit) { return {edit, 0}; }

TEST(KeyPressesFor, MapsTheToolkitsKeysToTheKeyVocabulary) {
  struct Case {
    const char* name;
    int key;
    KeyModifiers modifiers;
    std::u32string text;
    std::vector<KeyPress> expected;
  };
  const KeyModifiers none;
  // The first flag is Ctrl, the second Alt, which is Option on a Mac.
  const KeyModifiers control{true, false};
  // Text alone does not make a key type: Esc and Tab bring control characters and give nothing,
  // and Ctrl+5 brings a 5 that is dropped. Ctrl+K must work from the key code, since its text is
  // empty. With Alt held as well as Ctrl, the text counts again.
  const Case cases[] = {
      {"a digit", Qt::Key_3, none, U"3", {typed('3')}},
      {"Return", Qt::Key_Return, none, U"\r", {action(EditAction::enter)}},
      {"keypad Enter", Qt::Key_Enter, none, U"\r", {action(EditAction::enter)}},
      {"Linefeed", Qt::Key_unknown, none, U"\n", {action(EditAction::enter)}},
      {"Backspace", Qt::Key_Backspace, none, U"\b", {action(EditAction::backspace)}},
      {"Delete", Qt::Key_Delete, none, U"\x7f", {action(EditAction::deleteForward)}},
      {"Home", Qt::Key_Home, none, U"", {action(EditAction::home)}},
      {"Up", Qt::Key_Up, none, U"", {action(EditAction::older)}},
      {"F1", Qt::Key_F1, none, U"", {action(EditAction::showAbout)}},
      {"F2", Qt::Key_F2, none, U"", {action(EditAction::toggleStatusLine)}},
      {"Esc does nothing", Qt::Key_Escape, none, U"\x1b", {}},
      {"Tab does nothing", Qt::Key_Tab, none, U"\t", {}},
      {"Shift alone", Qt::Key_Shift, none, U"", {}},
      {"Ctrl+A from the key code", Qt::Key_A, control, U"\x01", {action(EditAction::home)}},
      {"Ctrl+D", Qt::Key_D, control, U"\x04", {action(EditAction::deleteOrEndOfInput)}},
      {"Ctrl+K", Qt::Key_K, control, U"", {action(EditAction::killToEnd)}},
      {"Ctrl+U", Qt::Key_U, control, U"", {action(EditAction::killToStart)}},
      {"Ctrl with a digit types nothing", Qt::Key_5, control, U"5", {}},
      {"AltGr arrives as Ctrl+Alt and types", Qt::Key_E, {true, true}, U"\u20ac", {typed('\x80')}},
      {"Option on a Mac types", Qt::Key_0, {false, true}, U"\u00ba", {typed('\xBA')}},
      {"a dead key's composed character", Qt::Key_Eacute, none, U"\u00e9", {typed('\xE9')}},
      {"outside Windows-1252: the placeholder", Qt::Key_unknown, none, U"\u2603", {typed('?')}},
      {"a composed text, in order", Qt::Key_unknown, none, U"12", {typed('1'), typed('2')}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The whole list is compared, so an ignored key must give an empty list and not a press
    // without effect.
    EXPECT_EQ(keyPressesFor(c.key, c.modifiers, c.text), c.expected);
  }
}

// The line end is dropped here too, whereas a Linefeed key event means enter. U+0085 is a control
// character and must not turn into the printable cell 0x85.
TEST(KeyPressesForComposedText, DropsControlCharacters) {
  EXPECT_EQ(keyPressesForComposedText(U"3\t4\x1b\u0085\n"),
            (std::vector<KeyPress>{typed('3'), typed('4')}));
}

}  // namespace
}  // namespace solvance
