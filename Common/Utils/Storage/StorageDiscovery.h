#pragma once
// Where the device keeps data: the internal memory ("\Mounted Volume") and an optional storage
// card. On this system both are places of the folder-root table (FolderRoots.h): the card counts
// as there while something is mounted at its root folder (YQ_SDCARD_ROOT, default
// "<device root>/Storage Card"); a link to a mounted medium is fine. The empty mount point that
// stays when the card is out is no card: its space is the flash's. Every call looks again, so a
// card inserted or removed while the program runs is seen by the next call.

#include <functional>
#include <string>
#include <vector>

namespace Util {
namespace FileSystem {

// Always "\Mounted Volume"; whether it exists is not checked.
std::wstring GetNandRootDir();

// "\Storage Card" while the card is mounted, else empty. The text keeps its leading "\" so that
// paths built on it map onto the card's folder.
std::wstring FindStorageCardFolder();

// FindStorageCardFolder, logged as "GetSDCardRootDir:" and the result on one line (category 0).
std::wstring GetSDCardRootDir();

}  // namespace FileSystem

// Whether a medium is mounted at a folder (host path, the folder exists). The default asks the
// system (IsMountPoint); tests, whose card is a plain folder of a temporary root, install another
// (an empty function restores the default).
using MountCheck = std::function<bool(const std::string& hostPath)>;
void SetMountCheck(MountCheck check);
// The folder (links followed) lies on another file system than the folder holding it, or it is a
// mount point listed in /proc/self/mountinfo (a bind mount of the same file system).
bool IsMountPoint(const std::string& hostPath);

// The names of the active storage devices, as the device lists its drivers ("DSK1:" is the
// storage card). The default source reports "DSK1:" while the card's folder is mounted; tests and
// device layers may install another (an empty function restores the default).
using StorageDeviceListSource = std::function<std::vector<std::wstring>()>;
void SetStorageDeviceListSource(StorageDeviceListSource source);

// True when the device list holds a name exactly "DSK1:" (case-sensitive, whole name).
bool IsStorageDevicePresent();

}  // namespace Util
