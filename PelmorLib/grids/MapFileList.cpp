#include "grids/MapFileList.h"

#include <sys/stat.h>

#include "core/DataFile.h"

namespace SpacialReferencing {
namespace {

bool statPath(const std::string& path, struct stat& status) { return ::stat(path.c_str(), &status) == 0; }

}  // namespace

std::shared_ptr<const MappedFile> MappedFile::open(const std::string& path) {
  auto mapped = std::make_shared<MappedFile>(path);
  struct stat status {};
  if (!statPath(path, status) || !S_ISREG(status.st_mode)) return nullptr;
  if (mapped->file_.open(kAccessRead, kRandomAccess | kShareRead | kOpenExisting) != kFileOk) return nullptr;
  if (mapped->file_.get_size(mapped->size_) != kFileOk || mapped->size_ == 0) return nullptr;
  mapped->device_ = status.st_dev;
  mapped->inode_ = status.st_ino;
  mapped->modifiedSeconds_ = status.st_mtim.tv_sec;
  mapped->modifiedNanoseconds_ = status.st_mtim.tv_nsec;
  // The identity must describe the bytes that were mapped: a file changed in between is refused.
  if (static_cast<std::uint64_t>(status.st_size) != mapped->size_) return nullptr;
  return mapped;
}

bool MappedFile::isCurrent() const {
  struct stat status {};
  if (!statPath(path_, status)) return false;
  return static_cast<std::uint64_t>(status.st_dev) == device_ &&
         static_cast<std::uint64_t>(status.st_ino) == inode_ &&
         static_cast<std::uint64_t>(status.st_size) == size_ && status.st_mtim.tv_sec == modifiedSeconds_ &&
         status.st_mtim.tv_nsec == modifiedNanoseconds_;
}

MapFileList& MapFileList::instance() {
  static MapFileList list;
  return list;
}

GridFileHandle MapFileList::acquire(const std::string& path) {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto found = entries_.find(path);
  if (found != entries_.end()) {
    GridFileHandle cached = found->second.lock();
    if (cached && cached->isCurrent()) return cached;
    entries_.erase(found);
  }
  GridFileHandle mapped = MappedFile::open(path);
  if (mapped) entries_[path] = mapped;
  return mapped;
}

void MapFileList::clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  entries_.clear();
}

long MapFileList::useCount(const std::string& path) const {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto found = entries_.find(path);
  return found == entries_.end() ? 0 : found->second.use_count();
}

GridFileHandle openGridFile(const std::string& name) {
  std::string path;
  if (!resolveDataFile(name, path)) return nullptr;
  return MapFileList::instance().acquire(path);
}

}  // namespace SpacialReferencing
