#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "PelmorLib/MapFileUse.h"
#include "grids/MmapFile.h"

namespace SpacialReferencing {

// The bytes of a cached file as GetMapFileData and GetMapFileSize give them. A view holds no part
// of the mapping: the file stays mapped while its name has uses, and a view kept past the last
// release reads unmapped memory. A view forgotten by clear stays valid for the whole process.
class GridFileHandle {
 public:
  GridFileHandle() = default;
  GridFileHandle(const unsigned char* data, std::uint64_t size) : data_(data), size_(size) {}
  const unsigned char* data() const { return data_; }
  std::uint64_t size() const { return size_; }
  explicit operator bool() const { return data_ != nullptr; }

 private:
  const unsigned char* data_ = nullptr;
  std::uint64_t size_ = 0;
};

// The process-wide cache that shares one mapping per grid file among all transformations that
// read it, keyed by the file name as the script gives it (the path is looked at only when a name
// is mapped): each entry counts the acquisitions not yet released, and the release that brings
// the count to 0 unmaps the file. clear forgets every entry without unmapping anything, so the
// views that transformations still read stay mapped until the process ends. Every operation
// takes the cache's lock.
class MapFileList {
 public:
  static MapFileList& instance();

  bool acquire(const std::string& name, const std::string& path);
  bool release(const std::string& name);
  std::uint64_t size(const std::string& name) const;
  const unsigned char* data(const std::string& name) const;
  // Acquisitions of name not yet released (0 when the name is not listed).
  long useCount(const std::string& name) const;
  void clear();

 private:
  struct Entry {
    std::unique_ptr<mmap_file> file;
    long uses = 0;
    std::uint64_t size = 0;
  };
  mutable std::mutex mutex_;
  std::map<std::string, Entry> entries_;
};

// The cache's operations. AcquireMapFile: a listed name counts one more use (the path is not
// looked at); otherwise the file at path is mapped and listed with one use. False, with nothing
// listed, when it cannot be mapped. ReleaseMapFile: false when the name is not listed; the last
// use unlists the name. GetMapFileSize and GetMapFileData: 0 and null for a name not listed.
bool AcquireMapFile(const std::string& name, const std::string& path);
bool ReleaseMapFile(const std::string& name);
std::uint64_t GetMapFileSize(const std::string& name);
const unsigned char* GetMapFileData(const std::string& name);

// Acquires the file a script names: the data folder followed by the name (names that would climb
// out of the folder are refused, core/DataFile.h). On success the use is recorded in use and the
// cached bytes returned; null, with no use taken, when refused or not mappable.
GridFileHandle acquireGridFile(const std::string& name, MapFileUse& use);

// Acquires the file a script names and hands its mapping to load; the use is given back when
// load refuses the file (null), so an object without a grid holds none.
template <typename Load>
auto loadGridFile(const std::string& name, MapFileUse& use, Load load) -> decltype(load(GridFileHandle())) {
  const GridFileHandle file = acquireGridFile(name, use);
  if (!file) return nullptr;
  auto grid = load(file);
  if (!grid) use.release();
  return grid;
}

}  // namespace SpacialReferencing
