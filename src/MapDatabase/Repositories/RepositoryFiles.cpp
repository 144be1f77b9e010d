/*
 * Turns a folder text into the file values of the two databases; both go through FileInFolder,
 * which decides whether the folder needs a root.
 */
#include "MapDatabase/Repositories/RepositoryFiles.h"

#include "MapDatabase/Stores/MapDatabaseSchema.h"

namespace MapDomainModel {

Util::FileSystem::File FileInFolder(const std::wstring& folder, const std::wstring& name) {
  // Only the first character decides: a text such as C:\maps begins with a letter and gets no
  // root.
  const bool absolute = !folder.empty() && (folder[0] == L'/' || folder[0] == L'\\');
  Util::FileSystem::IDevice* root = absolute ? new Util::FileSystem::WStringDevice(L"") : nullptr;
  return Util::FileSystem::File(Util::FileSystem::Directory(root, folder), name);
}

Util::FileSystem::File MapDataFile(const std::wstring& mapFolder) {
  return FileInFolder(mapFolder, MapsDb::kRepositoryMapFileName);
}

Util::FileSystem::File GeneralDataFile(const std::wstring& mapsFolder) {
  return FileInFolder(mapsFolder, MapsDb::kGeneralFileName);
}

}  // namespace MapDomainModel
