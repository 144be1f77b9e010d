/*
 * Builds the disk list afresh on each call from text files under root_: sys/block for the disks,
 * proc/mounts for what is in use. ListRemovable and Find both work on the result of ListAll, so
 * they share its fields and order.
 */
#include "DiskLister.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Brindlet {
namespace {

namespace fs = std::filesystem;

// A missing or unreadable file yields an empty string, which ListAll turns into not removable,
// size 0 or no model.
std::string ReadFirstLine(const fs::path& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  while (!line.empty() && (line.back() == ' ' || line.back() == '\n' || line.back() == '\r')) line.pop_back();
  return line;
}

std::vector<std::string> MountedDevices(const fs::path& mounts) {
  std::vector<std::string> devices;
  std::ifstream in(mounts);
  std::string device, rest;
  while (in >> device && std::getline(in, rest)) devices.push_back(device);
  return devices;
}

// The disk itself, its partitions ("sdb1", "mmcblk0p1") or a path that resolves to one of them.
bool BelongsToDisk(const std::string& mountedDevice, const std::string& diskName) {
  // For sdb, /dev/sdb1 leaves the tail "1" and matches, while /dev/sdba1 leaves "a1" and does not.
  // For mmcblk0 the tail "p1" matches: the p is skipped, but a digit must follow it.
  const std::string prefix = "/dev/" + diskName;
  if (mountedDevice.compare(0, prefix.size(), prefix) != 0) return false;
  const std::string tail = mountedDevice.substr(prefix.size());
  if (tail.empty()) return true;
  const std::size_t digits = tail[0] == 'p' ? 1 : 0;
  return tail.size() > digits && std::all_of(tail.begin() + long(digits), tail.end(), ::isdigit);
}

}  // namespace

std::vector<DiskInfo> DiskLister::ListAll() const {
  std::vector<DiskInfo> disks;
  const fs::path block = fs::path(root_) / "sys/block";
  std::error_code error;
  // With an error code a missing directory gives false instead of an exception, and the list is
  // empty.
  if (!fs::is_directory(block, error)) return disks;
  const auto mounted = MountedDevices(fs::path(root_) / "proc/mounts");
  for (const auto& entry : fs::directory_iterator(block, error)) {
    DiskInfo disk;
    disk.name = entry.path().filename().string();
    disk.devicePath = "/dev/" + disk.name;
    disk.removable = ReadFirstLine(entry.path() / "removable") == "1";
    // stoull throws on empty or non-numeric text; such a disk stays in the list with size 0.
    try {
      disk.sizeBytes = std::stoull(ReadFirstLine(entry.path() / "size")) * 512u;  // sysfs counts 512-byte sectors
    } catch (...) {
      disk.sizeBytes = 0;
    }
    disk.model = ReadFirstLine(entry.path() / "device/model");
    for (const std::string& device : mounted) disk.mounted = disk.mounted || BelongsToDisk(device, disk.name);
    disks.push_back(disk);
  }
  // Directory iteration has no specified order, so sorting keeps listings and drop-down positions
  // steady.
  std::sort(disks.begin(), disks.end(), [](const DiskInfo& a, const DiskInfo& b) { return a.name < b.name; });
  return disks;
}

std::vector<DiskInfo> DiskLister::ListRemovable() const {
  std::vector<DiskInfo> disks = ListAll();
  disks.erase(std::remove_if(disks.begin(), disks.end(), [](const DiskInfo& d) { return !d.removable; }), disks.end());
  return disks;
}

std::optional<DiskInfo> DiskLister::Find(const std::string& devicePath) const {
  for (const DiskInfo& disk : ListAll())
    if (disk.devicePath == devicePath) return disk;
  return std::nullopt;
}

std::string FormatSize(std::uint64_t bytes) {
  const char* units[] = {"B", "KiB", "MiB", "GiB", "TiB"};
  double value = double(bytes);
  int unit = 0;
  // 2000000000 bytes are divided three times to about 1.86 and print as "1.9 GiB". The limit of 4
  // keeps the index inside units, so larger sizes stay in TiB.
  while (value >= 1024 && unit < 4) {
    value /= 1024;
    ++unit;
  }
  char text[32];
  std::snprintf(text, sizeof text, unit == 0 ? "%.0f %s" : "%.1f %s", value, units[unit]);
  return text;
}

}  // namespace Brindlet
