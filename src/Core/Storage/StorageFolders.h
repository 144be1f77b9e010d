#pragma once
// The device's places for files besides the program folder: the internal volume
// ("\Mounted Volume") and the optional storage card, both places of the folder-root table, and
// the two folders kept on them. Nothing is cached: a card inserted or removed is seen by the
// next call. Free space is the 64-bit count of bytes available to the program (statvfs), -1 when
// it cannot be read.

#include <cstdint>
#include <string>

// The card's folder name as the root lists it, "Storage Card", while a card is mounted, else empty.
std::wstring GetStorageCardPath();
// "\Mounted Volume".
std::wstring GetMountedVolumePath();
// -1 unless the system state's card-present flag is set (without a system state: unless the
// device lists its card).
std::int64_t GetStorageCardFreeSpace();
std::int64_t GetInternalFreeSpace();
// The free space of the volume that holds path (the nearest existing folder along it).
std::int64_t GetFreeSpaceOf(const std::wstring& path);

// The card's folder name and "\YQ Data" ("Storage Card\YQ Data"), created when missing. Without a
// card the path starts at the root: "\YQ Data", made in the device's root.
std::wstring GetYQDataFolder();
// The device path "\Mounted Volume\GeoData", created when missing (a failed creation is ignored);
// the coordinate systems reach its host folder through CS::GetHostGeoDataFolder.
std::wstring GetGeoDataFolder();

// Folders are made only for absolute paths (device, host, or a device place named without its "\");
// any other relative text creates nothing.
// Creates one folder level when no folder of that name exists.
void CreateFolderIfMissing(const std::wstring& path);
// Creates every missing folder along the path; true only when the folder exists at the end.
bool CreateFolderPath(const std::wstring& path);
