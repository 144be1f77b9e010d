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

bool MapFileList::acquire(const std::string& name, const std::string& path) {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto found = entries_.find(name);
  if (found != entries_.end()) {
    ++found->second.uses;
    return true;
  }
  GridFileHandle mapped = MappedFile::open(path);
  if (!mapped) return false;
  const std::uint64_t size = mapped->size();
  entries_[name] = Entry{std::move(mapped), 1, size};
  return true;
}

bool MapFileList::release(const std::string& name) {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto found = entries_.find(name);
  if (found == entries_.end()) return false;
  if (--found->second.uses > 0) return true;
  entries_.erase(found);  // unmapped with the entry unless an object from before a clear holds it
  return true;
}

std::uint64_t MapFileList::size(const std::string& name) const {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto found = entries_.find(name);
  return found == entries_.end() ? 0 : found->second.size;
}

const unsigned char* MapFileList::data(const std::string& name) const {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto found = entries_.find(name);
  return found == entries_.end() ? nullptr : found->second.file->data();
}

GridFileHandle MapFileList::handle(const std::string& name) const {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto found = entries_.find(name);
  return found == entries_.end() ? nullptr : found->second.file;
}

long MapFileList::useCount(const std::string& name) const {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto found = entries_.find(name);
  return found == entries_.end() ? 0 : found->second.uses;
}

void MapFileList::clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  entries_.clear();
}

bool AcquireMapFile(const std::string& name, const std::string& path) {
  return MapFileList::instance().acquire(name, path);
}

bool ReleaseMapFile(const std::string& name) { return MapFileList::instance().release(name); }

std::uint64_t GetMapFileSize(const std::string& name) { return MapFileList::instance().size(name); }

const unsigned char* GetMapFileData(const std::string& name) { return MapFileList::instance().data(name); }

GridFileHandle acquireGridFile(const std::string& name, MapFileUse& use) {
  std::string path;
  if (!resolveDataFile(name, path) || !AcquireMapFile(name, path)) return nullptr;
  use.hold(name);
  return MapFileList::instance().handle(name);
}

MapFileUse::MapFileUse(const MapFileUse& other) : name_(other.name_) {
  held_ = other.held_ && AcquireMapFile(name_, std::string());
}

MapFileUse::~MapFileUse() { release(); }

void MapFileUse::hold(const std::string& name) {
  release();
  name_ = name;
  held_ = true;
}

void MapFileUse::release() {
  if (held_) ReleaseMapFile(name_);
  held_ = false;
}

}  // namespace SpacialReferencing
