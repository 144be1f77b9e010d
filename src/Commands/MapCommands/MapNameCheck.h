#pragma once
// A map name typed on the keyboard becomes a folder name under the maps root: it is checked
// before any map command sees it.

#include <cstddef>
#include <string>

namespace Commands {

constexpr std::size_t kMaxMapNameChars = 64;

// Not empty, at most kMaxMapNameChars characters, one plain folder name (no separators, not "."
// or "..", no leading "." or "$", no control characters).
bool IsAcceptableMapName(const std::wstring& name);

}  // namespace Commands
