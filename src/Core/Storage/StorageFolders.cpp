#include "Core/Storage/StorageFolders.h"

#include <sys/stat.h>
#include <sys/statvfs.h>

#include "Core/Controllers/SystemRecords.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/PathHelpers.h"
#include "Utils/Storage/StorageDiscovery.h"

namespace {

const wchar_t* const kDataFolderName = L"YQ Data";
const wchar_t* const kGeoDataFolderName = L"GeoData";

std::int64_t ReadFreeSpace(const std::string& hostPath) {
  struct statvfs figures {};
  if (::statvfs(hostPath.c_str(), &figures) != 0) return -1;
  return static_cast<std::int64_t>(figures.f_bavail) * static_cast<std::int64_t>(figures.f_frsize);
}

// Only paths that lead to an absolute host folder: the device has no current folder (its places
// named without the leading "\\" are taken from the root), and a relative text must not create
// folders wherever the process happens to run.
bool MakeFolder(const std::wstring& path) {
  const std::string host = Util::ToHostPathUtf8(path);
  if (host.empty() || host.front() != '/') return false;
  return ::mkdir(host.c_str(), 0755) == 0 || Util::DirectoryExists(path);
}

}  // namespace

std::wstring GetStorageCardPath() {
  // The card's folder as the root lists it: its name, without the root's "\\".
  std::wstring card = Util::FileSystem::FindStorageCardFolder();
  while (!card.empty() && Util::IsPathSeparator(card.front())) card.erase(card.begin());
  return card;
}

std::wstring GetMountedVolumePath() { return Util::FileSystem::GetNandRootDir(); }

std::int64_t GetFreeSpaceOf(const std::wstring& path) {
  std::string host = Util::ToHostPathUtf8(path);
  struct stat status {};
  // A folder that is still to be made lies on the volume of its nearest existing parent.
  while (!host.empty() && ::stat(host.c_str(), &status) != 0) {
    const std::size_t slash = host.find_last_of('/');
    if (slash == std::string::npos) return -1;
    host = slash == 0 ? std::string("/") : host.substr(0, slash);
    if (host == "/") break;
  }
  return host.empty() ? -1 : ReadFreeSpace(host);
}

std::int64_t GetStorageCardFreeSpace() {
  // The device's system state says whether a card is in; without one (the tools) the device list
  // it is filled from answers.
  const Core::ISystemStateRecords* records = Core::GetSystemStateRecords();
  if (!(records ? records->IsStorageCardPresent() : Util::IsStorageDevicePresent())) return -1;
  const std::wstring card = GetStorageCardPath();
  return card.empty() ? -1 : ReadFreeSpace(Util::ToHostPathUtf8(card));
}

std::int64_t GetInternalFreeSpace() { return ReadFreeSpace(Util::ToHostPathUtf8(GetMountedVolumePath())); }

std::wstring GetYQDataFolder() {
  // Without a card the path starts at the root: the data folder then lies in the device's root.
  const std::wstring folder = GetStorageCardPath() + L"\\" + kDataFolderName;
  if (!Util::DirectoryExists(folder)) MakeFolder(folder);
  return folder;
}

std::wstring GetGeoDataFolder() {
  const std::wstring folder = GetMountedVolumePath() + L"\\" + kGeoDataFolderName;
  if (!Util::DirectoryExists(folder)) MakeFolder(folder);
  return folder;
}

void CreateFolderIfMissing(const std::wstring& path) {
  if (!path.empty() && !Util::DirectoryExists(path)) MakeFolder(path);
}

bool CreateFolderPath(const std::wstring& path) {
  if (path.empty()) return false;
  if (Util::DirectoryExists(path)) return true;
  for (std::size_t i = 1; i < path.size(); ++i) {
    if (!Util::IsPathSeparator(path[i])) continue;
    const std::wstring part = path.substr(0, i);
    if (!Util::DirectoryExists(part)) MakeFolder(part);
  }
  MakeFolder(path);
  return Util::DirectoryExists(path);
}
