#pragma once
// The overlay texts of the map frame that need no renderer: the name line.

#include <string>

namespace MapControl {

// The controller's caption, two spaces and the coordinate system's name in brackets, kept to 60
// characters: a long caption loses its end (and the name with it), never the closing bracket.
std::wstring MakeNameText(const std::wstring& caption, const std::wstring& coordSystemName);

}  // namespace MapControl
