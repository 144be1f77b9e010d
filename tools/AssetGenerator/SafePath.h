#pragma once
// Names read from the tables become files of the program folder; none may lead out of it.

#include <string>

namespace AssetGen {

// True when `relative` is a relative path of plain names: not empty, no leading "/", no "\",
// no empty, "." or ".." component and no control character.
bool IsSafeRelativePath(const std::string& relative);

// True when `name` is one plain file or folder name (no separator at all).
bool IsSafeName(const std::string& name);

// `root` + "/" + `relative`, after checking `relative`; throws TableError naming `what` when the
// path would leave `root`.
std::string PathInside(const std::string& root, const std::string& relative, const std::string& what);

}  // namespace AssetGen
