#pragma once
// One piece of the text being typed on the keyboard: a fixed label, unit or separator, or an
// editable field with its own length limits, fill character and keys that make no sense in it.
// Texts are wide (one code point per character); the kit border converts them.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace KP4Keyboard {

using Colour = std::array<std::uint8_t, 4>;  // red, green, blue, opacity

struct CKP4TextStyle {
  Colour colour{0, 0, 0, 255};
  int font = 24;
  int horizontalAlignment = 0;
  int verticalAlignment = 1;
};

struct CKP4TextFragment {
  std::wstring text;
  CKP4TextStyle style;
  bool editable = false;
  // 1: the width follows the text; 0: a fixed width of maxLength columns; any other value: no
  // columns at all.
  int widthMode = 1;
  int minLength = 1;
  int maxLength = 1;
  // The measured width is the number of characters, not the text's drawn width.
  bool countCharacters = false;
  // Off: placed at `column` (times the buffer's column width) instead of after the previous one.
  bool flowing = true;
  int column = 0;
  std::vector<std::wstring> disabledKeys;
  wchar_t fill = L' ';
  // "delete" at the start of this fragment may step back into the previous editable fragment.
  bool stepBack = true;
};

}  // namespace KP4Keyboard
