#pragma once

#include <string>

namespace SpacialReferencing {

// Forms the path of a grid or geoid file named by a script: the data folder (PelmorBase's UTF-8
// data path) followed directly by the name; the folder is given with its trailing separator, and
// one without it names files that do not exist. Names come from scripts stored in databases and downloaded packages, so a name that
// could leave the folder is refused: empty names, absolute names ("/x", "\x", "C:x"), names with
// a ".." component or a NUL. Backslashes in the name are read as separators. False for a refused
// name, with path left empty. Call it when the transformation is constructed.
bool resolveDataFile(const std::string& name, std::string& path);

}  // namespace SpacialReferencing
