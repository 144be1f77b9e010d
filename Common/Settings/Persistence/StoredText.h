#pragma once
// Setting values as they are written to a settings file. A value without line breaks is written
// as it stands, byte for byte as older files hold it. A value with a CR or LF (multi-line texts),
// or one that happens to begin with the marker, is written as the marker followed by the value
// with "\" as "\\", LF as "\n" and CR as "\r": it stays on its one line, so a user's text can never
// start a section or add a key.

#include <string>

namespace Settings {

extern const wchar_t* const kEscapedTextMarker;

std::wstring ToStoredText(const std::wstring& value);
std::wstring FromStoredText(const std::wstring& stored);

}  // namespace Settings
