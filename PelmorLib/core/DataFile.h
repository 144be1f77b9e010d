#pragma once

#include <string>

namespace SpacialReferencing {

// Forms the path of a grid or geoid file named by a script: the data folder (PelmorBase's UTF-8
// data path) followed directly by the name, nothing inserted or translated; the folder is given
// with its trailing separator, and one without it names files that do not exist. An absolute name
// ("/x") so stays below the folder ("<folder>//x"). Names come from scripts stored in databases and
// downloaded packages, so a name with a ".." component, which would climb out of the folder, is
// refused, and so is one holding a NUL, which would cut the path short. False for a refused name,
// with path left empty. Call it when the transformation is constructed.
bool resolveDataFile(const std::string& name, std::string& path);

}  // namespace SpacialReferencing
