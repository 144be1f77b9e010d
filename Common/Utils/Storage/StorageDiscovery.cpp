#include "Utils/Storage/StorageDiscovery.h"

#include "Utils/Logging/Log.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Text/TextConversion.h"

#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <fstream>
#include <mutex>
#include <sstream>

namespace Util {
namespace {

constexpr const wchar_t* kStorageCardDevice = L"DSK1:";

std::mutex& MountCheckLock() {
  static std::mutex lock;
  return lock;
}

MountCheck& InstalledMountCheck() {
  static MountCheck check;
  return check;
}

// mountinfo writes a space, tab, newline and backslash of a path as a three-digit octal escape.
std::string Unescaped(const std::string& field) {
  std::string text;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 3 < field.size()) {
      const std::string digits = field.substr(i + 1, 3);
      if (digits.find_first_not_of("01234567") == std::string::npos) {
        text.push_back(static_cast<char>(std::stoi(digits, nullptr, 8)));
        i += 3;
        continue;
      }
    }
    text.push_back(field[i]);
  }
  return text;
}

bool ListedAsMountPoint(const std::string& resolved) {
  std::ifstream table("/proc/self/mountinfo");
  std::string line;
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    std::string id, parent, device, root, mountPoint;
    if (fields >> id >> parent >> device >> root >> mountPoint && Unescaped(mountPoint) == resolved) return true;
  }
  return false;
}

bool IsMountedFolder(const std::wstring& hostPath) {
  const std::string path = WideToUtf8(hostPath);
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
  MountCheck check;
  {
    std::lock_guard<std::mutex> guard(MountCheckLock());
    check = InstalledMountCheck();
  }
  return check ? check(path) : IsMountPoint(path);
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

void SetMountCheck(MountCheck check) {
  std::lock_guard<std::mutex> guard(MountCheckLock());
  InstalledMountCheck() = std::move(check);
}

bool IsMountPoint(const std::string& hostPath) {
  std::string path = hostPath;
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  struct stat folder {};
  if (path.empty() || ::stat(path.c_str(), &folder) != 0) return false;
  // The folder that holds the name, not the link's target's parent: a link to a medium mounted
  // elsewhere counts.
  const std::size_t slash = path.find_last_of('/');
  const std::string holder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  struct stat above {};
  if (::stat(holder.c_str(), &above) == 0 && above.st_dev != folder.st_dev) return true;
  char resolved[PATH_MAX];
  return ::realpath(path.c_str(), resolved) != nullptr && ListedAsMountPoint(resolved);
}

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
