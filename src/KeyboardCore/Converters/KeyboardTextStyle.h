#pragma once
// Colours, font ids and column widths of the keyboard's texts, and the key-id lists that number
// fields disable.

#include <string>
#include <vector>

#include "KeyboardCore/Text/CKP4TextFragment.h"

namespace KP4Keyboard {

inline Colour DefaultTextColour() { return {0, 0, 0, 255}; }
inline Colour ValueTextColour() { return {64, 55, 150, 255}; }
inline Colour ErrorTextColour() { return {255, 0, 0, 255}; }
inline int DefaultFont() { return 24; }
inline int ValueFont() { return 21; }
inline int MultilineValueFont() { return 19; }
inline int MultilineLabelFont() { return 22; }
inline int DefaultColumnWidth() { return 18; }
inline int MultilineColumnWidth() { return 15; }

inline std::vector<std::wstring> DigitKeyIds() {
  return {L"0", L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9"};
}
inline std::vector<std::wstring> SignKeyIds() { return {L"+", L"-"}; }

}  // namespace KP4Keyboard
