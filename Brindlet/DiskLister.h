#pragma once
// The machine's disks as sysfs and the mount table describe them. The root is settable so that
// tests describe disks with plain files.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Brindlet {

struct DiskInfo {
  std::string name;        // "sdb"
  std::string devicePath;  // "/dev/sdb"
  std::uint64_t sizeBytes = 0;
  std::string model;
  bool removable = false;
  bool mounted = false;  // the disk or one of its partitions is in the mount table
};

class DiskLister {
 public:
  // `root` replaces "/" for /sys/block and /proc/mounts.
  explicit DiskLister(std::string root = "/") : root_(std::move(root)) {}

  std::vector<DiskInfo> ListAll() const;
  std::vector<DiskInfo> ListRemovable() const;
  // The disk whose device path is `devicePath`, if sysfs knows it.
  std::optional<DiskInfo> Find(const std::string& devicePath) const;

 private:
  std::string root_;
};

// "1.9 GiB" and the like, for confirmations.
std::string FormatSize(std::uint64_t bytes);

}  // namespace Brindlet
