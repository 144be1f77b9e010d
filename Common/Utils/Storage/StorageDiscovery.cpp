#include "Utils/Storage/StorageDiscovery.h"

#include "Utils/Logging/Log.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Text/TextConversion.h"

#include <sys/stat.h>

#include <mutex>

namespace Util {
namespace {

constexpr const wchar_t* kStorageCardDevice = L"DSK1:";

bool IsMountedFolder(const std::wstring& hostPath) {
  struct stat info {};
  return ::stat(WideToUtf8(hostPath).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::vector<std::wstring> HostDeviceList() {
  if (!IsMountedFolder(GetFolderRoot(FolderRoot::StorageCard))) return {};
  return {kStorageCardDevice};
}

std::mutex& SourceLock() {
  static std::mutex lock;
  return lock;
}

StorageDeviceListSource& Source() {
  static StorageDeviceListSource source;
  return source;
}

std::vector<std::wstring> ActiveDevices() {
  StorageDeviceListSource source;
  {
    std::lock_guard<std::mutex> guard(SourceLock());
    source = Source();
  }
  return source ? source() : HostDeviceList();
}

}  // namespace

namespace FileSystem {

std::wstring GetNandRootDir() { return kInternalVolumeName; }

std::wstring FindStorageCardFolder() {
  if (!IsMountedFolder(GetFolderRoot(FolderRoot::StorageCard))) return std::wstring();
  return kStorageCardName;
}

std::wstring GetSDCardRootDir() {
  const std::wstring folder = FindStorageCardFolder();
  Log("GetSDCardRootDir:", false, LogDefault);
  Log(folder, true, LogDefault);
  return folder;
}

}  // namespace FileSystem

void SetStorageDeviceListSource(StorageDeviceListSource source) {
  std::lock_guard<std::mutex> guard(SourceLock());
  Source() = std::move(source);
}

bool IsStorageDevicePresent() {
  for (const std::wstring& name : ActiveDevices()) {
    // The device's list ends at its first empty name.
    if (name.empty()) return false;
    if (name == kStorageCardDevice) return true;
  }
  return false;
}

}  // namespace Util
