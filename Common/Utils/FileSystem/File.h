#pragma once
// A file as a value: the folder that holds it, its name and the attributes a folder listing
// read (times in seconds since 1970-01-01 UTC, size in bytes, -1 when not known).

#include "Utils/FileSystem/Directory.h"
#include "Utils/Time/SystemTime.h"

#include <cstdint>
#include <string>

namespace Util {
namespace FileSystem {

// One entry of a folder search, as the listing reads it from the host.
struct FindData {
  std::wstring fileName;
  bool isDirectory = false;
  FILETIME creationTime{};
  FILETIME lastAccessTime{};
  FILETIME lastWriteTime{};
  std::uint32_t fileSizeHigh = 0;
  std::uint32_t fileSizeLow = 0;
};

// Seconds since 1970 of a file time (100 ns ticks since 1601).
std::int64_t FileTimeToUnixSeconds(const FILETIME& time);

class File {
 public:
  File() = default;
  // The relative path's folders are appended to the directory; its last part is the name (empty
  // when the text ends with a separator; "." and ".." give an empty name).
  File(const Directory& directory, const std::wstring& relativePath);
  // From a listing entry; both size halves all ones give the size -1.
  File(const Directory& directory, const FindData& found);
  File(const Directory& directory, const std::wstring& relativePath, const FILETIME& creation,
       const FILETIME& lastAccess, const FILETIME& lastWrite, std::uint32_t sizeLow, std::uint32_t sizeHigh);
  // Takes ownership of the root; the text is split at its last separator into folder and name.
  File(IDevice* root, const std::wstring& path);

  const Directory& GetDirectory() const { return directory_; }
  Directory& GetDirectory() { return directory_; }
  const std::wstring& GetName() const { return name_; }
  std::int64_t GetCreationTime() const { return creationTime_; }
  std::int64_t GetLastAccessTime() const { return lastAccessTime_; }
  std::int64_t GetLastWriteTime() const { return lastWriteTime_; }
  std::int64_t GetSize() const { return size_; }
  void SetLastAccessTime(const FILETIME& time) { lastAccessTime_ = FileTimeToUnixSeconds(time); }
  void SetLastWriteTime(const FILETIME& time) { lastWriteTime_ = FileTimeToUnixSeconds(time); }
  void SetSize(std::int64_t size) { size_ = size; }

  bool IsEmpty() const { return name_.empty() || directory_.IsEmpty(); }
  bool HasName(const std::wstring& name) const { return EqualsIgnoringCase(name_, name); }

  // The folder's path, "/" and the name.
  std::wstring GetFullPath() const;
  std::wstring GetRelativePath() const;
  // The text after the name's last "."; empty without one.
  std::wstring GetExtension() const;

  bool Exists() const;
  bool Remove() const;
  // False when either file is empty, the target names a folder, or the target exists and
  // overwrite is off. With overwrite the old target is replaced only once the new content is
  // complete, so a failed copy or move leaves it intact.
  bool CopyTo(const File& target, bool overwrite) const;
  bool MoveTo(const File& target, bool overwrite) const;

  bool operator==(const File& other) const;
  bool operator!=(const File& other) const { return !(*this == other); }

 private:
  void ApplyRelativePath(const std::wstring& relativePath);
  bool PrepareTarget(const File& target, bool overwrite) const;

  Directory directory_;
  std::wstring name_;
  std::int64_t creationTime_ = 0;
  std::int64_t lastAccessTime_ = 0;
  std::int64_t lastWriteTime_ = 0;
  std::int64_t size_ = -1;
};

}  // namespace FileSystem
}  // namespace Util
