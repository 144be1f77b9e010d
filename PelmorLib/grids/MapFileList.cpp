#include "grids/MapFileList.h"

#include <sys/stat.h>

#include <vector>

#include "core/DataFile.h"

namespace SpacialReferencing {

namespace {

// Opens and maps the file at path read-only, whole. Null when it cannot be opened or mapped
// (missing, unreadable, not a regular file, empty).
std::unique_ptr<mmap_file> mapWhole(const std::string& path, std::uint64_t& size) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return nullptr;
  auto file = std::make_unique<mmap_file>(path.c_str());
  if (file->open(kAccessRead, kRandomAccess | kShareRead | kOpenExisting) != kFileOk) return nullptr;
  if (file->get_size(size) != kFileOk || size == 0) return nullptr;
  return file;
}

// The files a clear forgot. They are never closed: transformations made before the clear may
// still read them. Held here only so that they stay reachable.
std::vector<std::unique_ptr<mmap_file>>& forgottenFiles() {
  static auto* files = new std::vector<std::unique_ptr<mmap_file>>();
  return *files;
}

}  // namespace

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
  std::uint64_t size = 0;
  std::unique_ptr<mmap_file> mapped = mapWhole(path, size);
  if (!mapped) return false;
  entries_[name] = Entry{std::move(mapped), 1, size};
  return true;
}

bool MapFileList::release(const std::string& name) {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto found = entries_.find(name);
  if (found == entries_.end()) return false;
  if (--found->second.uses > 0) return true;
  found->second.file->close();
  entries_.erase(found);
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
  return found == entries_.end() ? nullptr : found->second.file->view();
}

long MapFileList::useCount(const std::string& name) const {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto found = entries_.find(name);
  return found == entries_.end() ? 0 : found->second.uses;
}

void MapFileList::clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto& entry : entries_) forgottenFiles().push_back(std::move(entry.second.file));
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
  if (!resolveDataFile(name, path) || !AcquireMapFile(name, path)) return GridFileHandle();
  const GridFileHandle file(GetMapFileData(name), GetMapFileSize(name));
  use.hold(name, file.data());
  return file;
}

// A copy takes one more use of the name, as the original was made from it; the name is cached,
// so no path is needed, and a name the cache no longer lists gives the copy no use.
MapFileUse::MapFileUse(const MapFileUse& other) : name_(other.name_) {
  if (!other.held_ || !AcquireMapFile(name_, std::string())) return;
  base_ = GetMapFileData(name_);
  held_ = true;
}

MapFileUse::~MapFileUse() { release(); }

void MapFileUse::hold(const std::string& name, const unsigned char* base) {
  release();
  name_ = name;
  base_ = base;
  held_ = true;
}

void MapFileUse::release() {
  if (held_) ReleaseMapFile(name_);
  held_ = false;
  base_ = nullptr;
}

bool MapFileUse::held() const { return held_; }

}  // namespace SpacialReferencing
