/*
 * Turns folder values into host operations: path texts become lists of checked names, which are
 * joined again behind the root's text whenever the host is asked. Listing carries most of the
 * rest, since FindFiles, Remove and RemoveFilesExcept each take a snapshot from GetContents and
 * recurse into its subfolders before they handle its files. Every value owns its root, so each
 * subfolder and file in a listing holds a clone and can outlive the folder it came from.
 */
#include "Utils/FileSystem/Directory.h"

#include "Utils/Logging/Log.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/PathHelpers.h"
#include "Utils/Text/TextConversion.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Util {
namespace FileSystem {
namespace {

std::wstring Join(const std::vector<std::wstring>& components) {
  std::wstring path;
  for (std::size_t i = 0; i < components.size(); ++i) {
    if (i > 0) path += L'/';
    path += components[i];
  }
  return path;
}

// One tick is 100 ns, so 2 s and 500 ns become 20000000 + 5 ticks on top of the epoch constant. A
// time before the tick origin would be negative and wrap in the unsigned type, so it becomes 0.
FILETIME ToFileTime(std::int64_t seconds, long nanoseconds) {
  const std::int64_t ticks = seconds * 10000000 + nanoseconds / 100 + kFileTimeOfUnixEpoch;
  return TicksToFileTime(static_cast<std::uint64_t>(ticks < 0 ? 0 : ticks));
}

bool ReadEntry(int folderFd, const char* name, FindData& out) {
  struct statx info {};
  // The name is looked up relative to the open folder, and a symbolic link is described itself,
  // not its target. A link to a folder therefore does not count as a directory, which keeps the
  // recursive methods from leaving the tree or running in circles.
  if (::statx(folderFd, name, AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS | STATX_BTIME, &info) != 0) return false;
  out.fileName = Utf8ToWide(name);
  out.isDirectory = S_ISDIR(info.stx_mode);
  // Not every file system records a birth time; the mask tells whether it was filled in, and the
  // modification time stands in otherwise.
  const statx_timestamp& born = (info.stx_mask & STATX_BTIME) ? info.stx_btime : info.stx_mtime;
  out.creationTime = ToFileTime(born.tv_sec, born.tv_nsec);
  out.lastAccessTime = ToFileTime(info.stx_atime.tv_sec, info.stx_atime.tv_nsec);
  out.lastWriteTime = ToFileTime(info.stx_mtime.tv_sec, info.stx_mtime.tv_nsec);
  // A size of 5368709120 bytes (5 GiB) is split into high 1 and low 1073741824.
  out.fileSizeHigh = static_cast<std::uint32_t>(info.stx_size >> 32);
  out.fileSizeLow = static_cast<std::uint32_t>(info.stx_size & 0xFFFFFFFFu);
  return !out.fileName.empty();
}

}  // namespace

Directory::Directory(IDevice* root) : root_(root) {}

Directory::Directory(IDevice* root, const std::wstring& path)
    : components_(SplitComponents(path)), root_(root) {}

Directory::Directory(const Directory& other)
    : components_(other.components_), root_(other.root_ ? other.root_->Clone() : nullptr) {}

Directory& Directory::operator=(const Directory& other) {
  if (this == &other) return *this;
  components_ = other.components_;
  root_.reset(other.root_ ? other.root_->Clone() : nullptr);
  return *this;
}

// Separators are refused as well, since a single component such as "a/../.." could otherwise climb
// above the root.
bool Directory::IsSafeComponent(const std::wstring& component) {
  if (component.empty() || component == L"." || component == L"..") return false;
  return component.find_first_of(L"\\/") == std::wstring::npos;
}

// Dot parts are dropped, not resolved: "\a//..\b" has the parts "", "a", "", ".." and "b" and
// gives a, b. The last part sets start to size + 1, which ends the loop; a start equal to the size
// is still valid for substr and gives an empty part.
std::vector<std::wstring> Directory::SplitComponents(const std::wstring& path) {
  std::vector<std::wstring> components;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find_first_of(L"\\/", start);
    if (end == std::wstring::npos) end = path.size();
    const std::wstring part = path.substr(start, end - start);
    if (IsSafeComponent(part)) components.push_back(part);
    start = end + 1;
  }
  return components;
}

bool Directory::Append(const std::wstring& component) {
  if (!IsSafeComponent(component)) return false;
  components_.push_back(component);
  return true;
}

// With a root but no components the result ends in "/".
std::wstring Directory::GetPath() const {
  if (!root_) return Join(components_);
  return root_->GetRootPath() + L"/" + Join(components_);
}

std::wstring Directory::GetRelativePath() const { return Join(components_); }

bool Directory::Create() const { return CreateDirectoryRecursive(GetPath().c_str()); }

bool Directory::Exists() const { return DirectoryExists(GetPath()); }

DirectoryContents Directory::GetContents() const {
  DirectoryContents contents;
  if (IsEmpty()) return contents;
  const std::string host = ToHostPathUtf8(GetPath());
  DIR* folder = ::opendir(host.c_str());
  if (folder == nullptr) return contents;
  while (const dirent* raw = ::readdir(folder)) {
    FindData found;
    if (!ReadEntry(::dirfd(folder), raw->d_name, found)) continue;
    if (!found.isDirectory) {
      // Empty files stay out of the listing, so removals and clean-ups built on it leave them in
      // place; a size that could not be read (both halves all ones) is listed.
      const bool sizeUnknown = found.fileSizeHigh == 0xFFFFFFFFu && found.fileSizeLow == 0xFFFFFFFFu;
      if (sizeUnknown || found.fileSizeHigh != 0 || found.fileSizeLow != 0) contents.files.emplace_back(*this, found);
      continue;
    }
    if (found.fileName == L"." || found.fileName == L"..") continue;
    Directory sub(*this);
    // A host folder name may contain a backslash, which Append takes for a separator; such a
    // folder is not listed.
    if (sub.Append(found.fileName)) contents.directories.push_back(std::move(sub));
  }
  ::closedir(folder);
  return contents;
}

DirectoryContents Directory::FindFiles(const std::wstring& name) const {
  DirectoryContents result;
  const DirectoryContents contents = GetContents();
  for (const Directory& sub : contents.directories) {
    DirectoryContents deeper = sub.FindFiles(name);
    for (File& file : deeper.files) result.files.push_back(std::move(file));
  }
  for (const File& file : contents.files)
    if (file.HasName(name)) result.files.push_back(file);
  return result;
}

bool Directory::Remove() const {
  const std::wstring path = GetPath();
  Log("Remove(dir):", false, LogDefault);
  Log(path, true, LogDefault);
  // The listing is complete and its folder closed before anything is deleted, so removals cannot
  // disturb the reading.
  const DirectoryContents contents = GetContents();
  for (const Directory& sub : contents.directories)
    if (!sub.Remove()) return false;
  for (const File& file : contents.files)
    if (!file.Remove()) return false;
  return ::rmdir(ToHostPathUtf8(path).c_str()) == 0;
}

// Files are matched by folder and name ignoring case, not by time or size, so the keep list must
// be built on a root equal to this one. A failed removal does not stop the others.
void Directory::RemoveFilesExcept(const std::vector<File>& keep) const {
  const DirectoryContents contents = GetContents();
  for (const Directory& sub : contents.directories) sub.RemoveFilesExcept(keep);
  for (const File& file : contents.files) {
    bool kept = false;
    for (const File& candidate : keep) kept = kept || candidate == file;
    if (!kept) file.Remove();
  }
}

bool Directory::operator==(const Directory& other) const {
  // One side with a root and the other without are unequal; past this line both have one or
  // neither has, so the next line can dereference the other root.
  if (!root_ != !other.root_) return false;
  if (root_ && !root_->Equals(*other.root_)) return false;
  if (components_.size() != other.components_.size()) return false;
  for (std::size_t i = 0; i < components_.size(); ++i)
    if (!EqualsIgnoringCase(components_[i], other.components_[i])) return false;
  return true;
}

}  // namespace FileSystem
}  // namespace Util
