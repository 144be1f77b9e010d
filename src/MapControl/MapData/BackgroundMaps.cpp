/*
 * Builds the list of background map file names offered for choice, from the program's own folder
 * and, when a storage device is present, from the card's folder. The extension is defined once and
 * both the mask and the name test derive from it. Folders that can't be opened are passed over
 * without an exception.
 */
#include "MapControl/MapData/BackgroundMaps.h"

#include <filesystem>
#include <system_error>

#include "Core/Media/MediaFolders.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Storage/StorageDiscovery.h"
#include "Utils/Text/TextConversion.h"

namespace MapControl {
namespace {

// The "*.sqlitedb" mask as this host's file system matches it: the extension exactly, case included.
bool HasBackgroundMapExtension(const std::wstring& name) {
  const std::wstring suffix = std::wstring(L".") + BackgroundMapExtension();
  // The strict comparison demands something before the dot: "a.sqlitedb" has 10 characters against
  // the suffix's 9, so the comparison starts at position 1, while a bare ".sqlitedb" is refused.
  return name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

std::wstring GetBackgroundMapsFolder() { return Util::GetProgramDirectory() + L"/BackgroundMaps"; }

const wchar_t* BackgroundMapExtension() { return L"sqlitedb"; }

std::wstring BackgroundMapFileMask() { return std::wstring(L"*.") + BackgroundMapExtension(); }

const wchar_t* NoBackgroundMapText() { return L"None"; }

std::vector<std::wstring> ListBackgroundMapsIn(const std::vector<std::wstring>& folders) {
  std::vector<std::wstring> names;
  for (const std::wstring& folder : folders) {
    if (folder.empty()) continue;
    std::error_code error;
    // The card's folder is a device path (under "\\Storage Card"), the program's a host path.
    std::filesystem::directory_iterator it(Util::ToHostPathUtf8(folder), error);
    if (error) continue;
    for (; it != std::filesystem::directory_iterator(); it.increment(error)) {
      // A failure part way through a folder ends that folder only; names already collected stay in
      // the list.
      if (error) break;
      std::error_code typeError;
      if (!it->is_regular_file(typeError)) continue;
      const std::wstring name = Util::Utf8ToWide(it->path().filename().string());
      // Only the bare name is kept, so a file present in two folders is listed twice.
      if (HasBackgroundMapExtension(name)) names.push_back(name);
    }
  }
  return names;
}

std::vector<std::wstring> ListBackgroundMaps() {
  std::vector<std::wstring> folders{GetBackgroundMapsFolder()};
  if (Util::IsStorageDevicePresent()) folders.push_back(GetStorageResourceFolder(kMediaBackgroundMaps));
  return ListBackgroundMapsIn(folders);
}

}  // namespace MapControl
