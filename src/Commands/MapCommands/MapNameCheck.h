#pragma once
// A map name typed on the keyboard becomes a folder name under the maps root: a name that would
// reach outside that root is refused before any map command sees it. What else a name may hold
// is the store's own rule.

#include <string>

namespace Commands {

// False for a name that leaves the maps root or names the root itself: empty, "." or "..", or
// holding a path separator ("/" or "\").
bool IsAcceptableMapName(const std::wstring& name);

}  // namespace Commands
