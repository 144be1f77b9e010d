#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "grids/MmapFile.h"

namespace SpacialReferencing {

// One grid or geoid file mapped read-only, whole. It is unmapped when its last holder lets go.
class MappedFile {
 public:
  // Null when the file cannot be opened or mapped (missing, unreadable, empty).
  static std::shared_ptr<const MappedFile> open(const std::string& path);

  const unsigned char* data() const { return file_.view(); }
  std::uint64_t size() const { return size_; }
  const std::string& path() const { return path_; }
  // True while the file at path is still the one that was mapped (same inode, size and time).
  bool isCurrent() const;

  explicit MappedFile(const std::string& path) : file_(path.c_str()), path_(path) {}

 private:
  mutable mmap_file file_;
  std::string path_;
  std::uint64_t size_ = 0;
  std::uint64_t device_ = 0, inode_ = 0;
  std::int64_t modifiedSeconds_ = 0, modifiedNanoseconds_ = 0;
};

using GridFileHandle = std::shared_ptr<const MappedFile>;

// The process-wide cache that shares one mapping per grid file among all transformations that
// read it. Entries are keyed by the file's full path, so two data folders never mix their grids,
// and a file replaced on disk (a new geodata package) is mapped afresh for later objects while
// older objects keep the mapping they hold. Every operation takes the cache's lock, so grid
// transformations may be built and destroyed on any thread.
class MapFileList {
 public:
  static MapFileList& instance();

  // The cached mapping of path, or a new one; null when the file cannot be mapped, and then
  // nothing is cached.
  GridFileHandle acquire(const std::string& path);
  // Forgets every entry. Mappings still held stay valid until their holders release them.
  void clear();
  // How many holders share the cached mapping of path (0 when none is cached).
  long useCount(const std::string& path) const;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, std::weak_ptr<const MappedFile>> entries_;
};

// The mapping of a file named by a script: resolved inside the data folder (names that would
// leave it are refused) and acquired from the cache. Null when refused or not mappable.
GridFileHandle openGridFile(const std::string& name);

}  // namespace SpacialReferencing
