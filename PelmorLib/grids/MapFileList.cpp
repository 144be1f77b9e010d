#include "grids/MapFileList.h"

#include <sys/stat.h>

#include "core/DataFile.h"

namespace SpacialReferencing {

std::shared_ptr<const MappedFile> MappedFile::open(const std::string& path) {
  auto mapped = std::make_shared<MappedFile>(path);
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return nullptr;
  if (mapped->file_.open(kAccessRead, kRandomAccess | kShareRead | kOpenExisting) != kFileOk) return nullptr;
  if (mapped->file_.get_size(mapped->size_) != kFileOk || mapped->size_ == 0) return nullptr;
  return mapped;
}

MapFileList& MapFileList::instance() {
  static MapFileList list;
  return list;
}

GridFileHandle MapFileList::acquire(const std::string& key, const std::string& path) {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto found = entries_.find(key);
  if (found != entries_.end()) {
    if (GridFileHandle cached = found->second.lock()) return cached;
    entries_.erase(found);  // its last holder let go: the file was unmapped
  }
  GridFileHandle mapped = MappedFile::open(path);
  if (mapped) entries_[key] = mapped;
  return mapped;
}

void MapFileList::clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  entries_.clear();
}

long MapFileList::useCount(const std::string& key) const {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto found = entries_.find(key);
  return found == entries_.end() ? 0 : found->second.use_count();
}

GridFileHandle openGridFile(const std::string& name) {
  std::string path;
  if (!resolveDataFile(name, path)) return nullptr;
  return MapFileList::instance().acquire(name, path);
}

}  // namespace SpacialReferencing
