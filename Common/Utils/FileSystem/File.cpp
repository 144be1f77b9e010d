/*
 * Builds file values from path texts or listing entries, and removes, copies or moves the files
 * they name. The constructors that take a name pass it to ApplyRelativePath, which moves leading
 * folders into the directory and keeps the last part as the name. A refused name is stored empty,
 * which makes the whole value empty and stops Remove, CopyTo and MoveTo before they change
 * anything. CopyTo and MoveTo hand over the data only after PrepareTarget has accepted the target.
 */
#include "Utils/FileSystem/File.h"

#include "Utils/Logging/Log.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/PathHelpers.h"

#include <unistd.h>

namespace Util {
namespace FileSystem {
namespace {

constexpr std::int64_t kSecondsFrom1601To1970 = 11644473600LL;
constexpr std::uint32_t kAllOnes = 0xFFFFFFFFu;

// The high half is widened before the shift, because shifting a 32-bit value by 32 is undefined.
// High 1 and low 5 give 4294967301.
std::int64_t CombineSize(std::uint32_t low, std::uint32_t high) {
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(high) << 32) | low);
}

}  // namespace

// Fractions of a second are cut off: 116444736015000000 ticks give 11644473601 s, less the offset
// 1. A file time of 0 gives -11644473600.
std::int64_t FileTimeToUnixSeconds(const FILETIME& time) {
  return static_cast<std::int64_t>(FileTimeToTicks(time) / 10000000) - kSecondsFrom1601To1970;
}

File::File(const Directory& directory, const std::wstring& relativePath) : directory_(directory) {
  ApplyRelativePath(relativePath);
}

File::File(const Directory& directory, const FindData& found)
    : directory_(directory),
      creationTime_(FileTimeToUnixSeconds(found.creationTime)),
      lastAccessTime_(FileTimeToUnixSeconds(found.lastAccessTime)),
      lastWriteTime_(FileTimeToUnixSeconds(found.lastWriteTime)) {
  ApplyRelativePath(found.fileName);
  const bool unknown = found.fileSizeHigh == kAllOnes && found.fileSizeLow == kAllOnes;
  size_ = unknown ? -1 : CombineSize(found.fileSizeLow, found.fileSizeHigh);
}

// An unknown size needs no test here: two halves of all ones combine to 64 one bits, which is -1
// as a signed number.
File::File(const Directory& directory, const std::wstring& relativePath, const FILETIME& creation,
           const FILETIME& lastAccess, const FILETIME& lastWrite, std::uint32_t sizeLow,
           std::uint32_t sizeHigh)
    : directory_(directory),
      creationTime_(FileTimeToUnixSeconds(creation)),
      lastAccessTime_(FileTimeToUnixSeconds(lastAccess)),
      lastWriteTime_(FileTimeToUnixSeconds(lastWrite)),
      size_(CombineSize(sizeLow, sizeHigh)) {
  ApplyRelativePath(relativePath);
}

// "\a\b\c.txt" gives the folder a/b and the name c.txt; a text without a separator names a file
// directly below the root.
File::File(IDevice* root, const std::wstring& path) {
  const auto separator = path.find_last_of(L"\\/");
  if (separator == std::wstring::npos) {
    directory_ = Directory(root);
    ApplyRelativePath(path);
    return;
  }
  directory_ = Directory(root, path.substr(0, separator));
  ApplyRelativePath(path.substr(separator + 1));
}

void File::ApplyRelativePath(const std::wstring& relativePath) {
  const auto separator = relativePath.find_last_of(L"\\/");
  std::wstring name = relativePath;
  if (separator != std::wstring::npos) {
    for (const std::wstring& component : Directory::SplitComponents(relativePath.substr(0, separator)))
      directory_.Append(component);
    name = relativePath.substr(separator + 1);
  }
  // The last part has not been through SplitComponents, so it is checked here.
  name_ = Directory::IsSafeComponent(name) ? name : std::wstring();
}

std::wstring File::GetFullPath() const { return directory_.GetPath() + L"/" + name_; }

std::wstring File::GetRelativePath() const { return directory_.GetRelativePath() + L"/" + name_; }

// "a.tar.gz" gives "gz", ".profile" gives "profile" and "a." gives an empty text.
std::wstring File::GetExtension() const {
  const auto dot = name_.find_last_of(L'.');
  return dot == std::wstring::npos ? std::wstring() : name_.substr(dot + 1);
}

bool File::Exists() const { return FileExists(GetFullPath().c_str()); }

bool File::Remove() const {
  const std::wstring path = GetFullPath();
  Log("Remove(file):", false, LogDefault);
  Log(path, true, LogDefault);
  // With an empty name the path would be that of the folder itself, so it must not reach unlink.
  if (IsEmpty()) return false;
  return ::unlink(ToHostPathUtf8(path).c_str()) == 0;
}

bool File::PrepareTarget(const File& target, bool overwrite) const {
  if (IsEmpty() || target.IsEmpty()) return false;
  // The name is appended to a copy, which leaves the target's own directory unchanged.
  Directory asFolder(target.directory_);
  if (asFolder.Append(target.name_) && asFolder.Exists()) return false;
  if (target.Exists()) {
    if (!overwrite) return false;
    // The old target goes as a removal would have it go, but only once the new content is
    // complete: the copy is renamed over it, so a failed copy leaves it as it was.
    Log("Remove(file):", false, LogDefault);
    Log(target.GetFullPath(), true, LogDefault);
  }
  // Creating the folder comes last, so a refused target leaves no new folders behind.
  return target.directory_.Create();
}

bool File::CopyTo(const File& target, bool overwrite) const {
  if (!PrepareTarget(target, overwrite)) return false;
  return CopyFileTo(GetFullPath(), target.GetFullPath(), overwrite);
}

bool File::MoveTo(const File& target, bool overwrite) const {
  if (!PrepareTarget(target, overwrite)) return false;
  return MoveFileTo(GetFullPath(), target.GetFullPath(), overwrite);
}

bool File::operator==(const File& other) const {
  return directory_ == other.directory_ && EqualsIgnoringCase(name_, other.name_);
}

}  // namespace FileSystem
}  // namespace Util
