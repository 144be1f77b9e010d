#pragma once
// The file values the repositories are made with, from a host folder text. A file value drops the
// leading separator of a path it holds without a root, so an absolute folder is held below a root
// whose text is empty: its full path is then the folder as given, "/" and the file name.

#include "Utils/FileSystem/File.h"

#include <string>

namespace MapDomainModel {

// `name` in `folder` (absolute or relative to the working folder; "\" and "/" both separate).
Util::FileSystem::File FileInFolder(const std::wstring& folder, const std::wstring& name);
// "data.db3" in a map's folder.
Util::FileSystem::File MapDataFile(const std::wstring& mapFolder);
// "GenMapsData.db3" in the maps root.
Util::FileSystem::File GeneralDataFile(const std::wstring& mapsFolder);

}  // namespace MapDomainModel
