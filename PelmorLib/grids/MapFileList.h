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

  explicit MappedFile(const std::string& path) : file_(path.c_str()) {}

 private:
  mutable mmap_file file_;
  std::uint64_t size_ = 0;
};

using GridFileHandle = std::shared_ptr<const MappedFile>;

// The process-wide cache that shares one mapping per grid file among all transformations that
// read it. Entries are keyed by the file name as the script gives it: the data folder is set once
// for the program's life, and the cache is emptied when the coordinate-system manager goes, so a
// name always stands for the same file while it is cached. An entry lives while some object holds
// its mapping; the last holder's release unmaps the file and the name is mapped afresh on its next
// use. Every operation takes the cache's lock, so grid transformations may be built and destroyed
// on any thread.
class MapFileList {
 public:
  static MapFileList& instance();

  // The mapping cached under key, shared without looking at path; otherwise the file at path
  // mapped and cached under key. Null when the file cannot be mapped, and then nothing is cached.
  GridFileHandle acquire(const std::string& key, const std::string& path);
  // Forgets every entry. Mappings still held stay valid until their holders release them.
  void clear();
  // How many holders share the mapping cached under key (0 when none is cached).
  long useCount(const std::string& key) const;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, std::weak_ptr<const MappedFile>> entries_;
};

// The mapping of a file named by a script, cached under that name: a name already cached is
// shared; otherwise the file below the data folder is mapped (names that would climb out of it
// are refused). Null when refused or not mappable.
GridFileHandle openGridFile(const std::string& name);

}  // namespace SpacialReferencing
