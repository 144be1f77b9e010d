/*
 * Takes wide paths apart, joins them, and tests, creates, copies, moves and removes what they
 * name. The text functions work on the path as given, while each file operation first maps it
 * through ToHostPathUtf8 and then uses POSIX calls. Copy and move share TransferFile: it checks
 * the target, makes its folders, then either renames directly or fills a temporary file and
 * publishes that under the final name. Many failures are also recorded as a Windows-style last
 * error, taken from errno before another call can change it.
 */
#include "Utils/Paths/PathHelpers.h"

#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/HostFiles.h"
#include "Utils/Paths/TreeRemoval.h"
#include "Utils/ErrorCodes/WindowsErrors.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/Time/WallClock.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cwchar>
#include <stdexcept>
#include <vector>

namespace Util {

const wchar_t* const kWideBackslash = L"\\";
const wchar_t* const kWideSlash = L"/";
const char* const kNarrowBackslash = "\\";
const char* const kNarrowSlash = "/";
const wchar_t* const kPathSeparator = L"/";

namespace {

constexpr std::size_t kMaxPart = 255;

struct PathParts {
  std::wstring folder;  // with its trailing separator
  std::wstring base;
  std::wstring extension;  // with its dot
};

// Cuts after the last separator, then at the last dot of the name: "\a\b.tar.gz" gives "\a\",
// "b.tar" and ".gz". A dot in a folder name is never taken for an extension, and ".profile" gives
// an empty base with ".profile" as extension.
PathParts Split(const std::wstring& path) {
  if (path.empty()) throw std::runtime_error("Bad path string");
  PathParts parts;
  const auto slash = path.find_last_of(L"\\/");
  const std::size_t nameStart = slash == std::wstring::npos ? 0 : slash + 1;
  parts.folder = path.substr(0, nameStart);
  const std::wstring name = path.substr(nameStart);
  const auto dot = name.find_last_of(L'.');
  parts.base = dot == std::wstring::npos ? name : name.substr(0, dot);
  parts.extension = dot == std::wstring::npos ? std::wstring() : name.substr(dot);
  if (parts.folder.size() > kMaxPart || parts.base.size() > kMaxPart || parts.extension.size() > kMaxPart)
    throw std::runtime_error("Bad path string");
  return parts;
}

// Follows symbolic links, so a link to a folder counts as a folder; LstatHost looks at the link
// itself.
bool StatHost(const std::string& host, struct stat& info) { return ::stat(host.c_str(), &info) == 0; }

bool LstatHost(const std::string& host, struct stat& info) { return ::lstat(host.c_str(), &info) == 0; }

// Climbs until it meets something that exists, then makes the missing folders on the way back. For
// "/a/b/c" with only "/a" present, it makes "/a/b" and then "/a/b/c". A missing "/a" leads to the
// empty parent, which gives false, so a first-level folder is never made here.
bool CreateHostChain(const std::string& host) {
  if (host.empty()) return false;
  struct stat info {};
  if (StatHost(host, info)) {
    if (S_ISDIR(info.st_mode)) return true;
    SetLastError(WinError::FileExists);
    return false;
  }
  const auto slash = host.find_last_of('/');
  if (slash != std::string::npos && !CreateHostChain(host.substr(0, slash))) return false;
  if (::mkdir(host.c_str(), 0777) == 0) return true;
  // Another thread or process may have made it in the meantime.
  if (errno == EEXIST && StatHost(host, info) && S_ISDIR(info.st_mode)) return true;
  SetLastErrorFromErrno();
  return false;
}

// A new empty file next to target, for content that is renamed over the target once complete.
int OpenTemporaryBeside(const std::string& target, std::string& tempPath) {
  const auto slash = target.find_last_of('/');
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  // The temporary file must share the target's folder, because rename cannot cross file systems.
  const std::string pattern = HostParentFolder(target) + "/." + base + ".yqtmpXXXXXX";
  // mkstemp writes the chosen name over the X characters, so it needs a writable buffer with a
  // terminating zero.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  const int fd = ::mkstemp(buffer.data());
  if (fd >= 0) tempPath = buffer.data();
  return fd;
}

bool CopyContents(int from, int to) {
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(from, buffer, sizeof(buffer));
    if (got == 0) return true;
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (!WriteAllBytes(to, buffer, static_cast<std::size_t>(got))) return false;
  }
}

// Renames without replacing an existing target (atomically where the file system allows it).
bool RenameNoReplace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  // EINVAL and ENOSYS mean that the file system or kernel lacks the no-replace rename. Any other
  // error, such as EEXIST, is a real answer and goes back to the caller in errno.
  if (errno != EINVAL && errno != ENOSYS) return false;
  // link fails when the target name exists, so this route does not replace anything either. Both
  // names refer to the file until the old one is unlinked.
  if (::link(from.c_str(), to.c_str()) != 0) return false;
  ::unlink(from.c_str());
  return true;
}

// Leaves the reason for a failure in errno; callers read it straight away, above all to tell EXDEV
// and EEXIST from the rest.
bool Publish(const std::string& temp, const std::string& target, bool overwrite) {
  return overwrite ? ::rename(temp.c_str(), target.c_str()) == 0 : RenameNoReplace(temp, target);
}

// Copies the source into a temporary file beside the target, then renames it into place.
bool CopyViaTemporary(const std::string& source, const std::string& target, bool overwrite) {
  const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) {
    SetLastErrorFromErrno();
    return false;
  }
  struct stat info {};
  ::fstat(in, &info);
  std::string temp;
  const int out = OpenTemporaryBeside(target, temp);
  if (out < 0) {
    SetLastErrorFromErrno();
    ::close(in);
    return false;
  }
  bool ok = S_ISREG(info.st_mode) && CopyContents(in, out);
  // mkstemp creates the file for its owner only, so the source's permission bits are set
  // explicitly.
  ok = ok && ::fchmod(out, info.st_mode & 07777) == 0;
  // The content is flushed before the rename, so the final name does not come to stand for data
  // that was never written out.
  ok = ok && ::fsync(out) == 0;
  if (!ok) SetLastErrorFromErrno();
  ::close(in);
  // close can report a late write error, which also makes the copy fail. An error recorded earlier
  // is kept.
  if (::close(out) != 0 && ok) {
    SetLastErrorFromErrno();
    ok = false;
  }
  if (ok && !Publish(temp, target, overwrite)) {
    SetLastError(errno == EEXIST ? WinError::FileExists : ErrorFromErrno(errno));
    ok = false;
  }
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

// A folder right below the root ("\\name", or "/name" on the host) is never made, nor anything
// inside a missing one: the root holds only what the device or the host put there. The device's
// fixed places map to folders of their own, which are made like any other chain.
bool UnderMissingTopFolder(const std::wstring& path) {
  // Looks at the first component only: for "/srv/a/b" that is "/srv", for "\Foo\x" it is "\Foo",
  // mapped below the device root. Paths without a leading separator are not restricted.
  if (path.empty() || !IsPathSeparator(path.front())) return false;
  const std::wstring top = path.substr(0, path.find_first_of(L"\\/", 1));
  const bool fixedPlace = top.front() == L'\\' && (::wcscasecmp(top.c_str(), kInternalVolumeName) == 0 ||
                                                   ::wcscasecmp(top.c_str(), kStorageCardName) == 0);
  struct stat info {};
  return !fixedPlace && !StatHost(ToHostPathUtf8(top), info);
}

enum class Transfer { Copy, Move };

// The checks on the target come before its folders are made, so a refused target leaves no new
// folders behind. Trailing separators are dropped first, since the parent folder and the temporary
// name are both cut from the last "/".
bool TransferFile(const std::wstring& source, const std::wstring& target, bool overwrite, Transfer kind) {
  const std::wstring from = RemoveTrailingSeparators(source);
  const std::wstring to = RemoveTrailingSeparators(target);
  if (from.empty() || to.empty()) return false;
  // An existing folder as target is refused even with overwrite; the file is not placed inside it.
  if (DirectoryExists(to) || UnderMissingTopFolder(to)) return false;
  const std::string hostFrom = ToHostPathUtf8(from);
  const std::string hostTo = ToHostPathUtf8(to);
  if (!CreateHostChain(HostParentFolder(hostTo))) return false;
  struct stat info {};
  // Tests the name itself, so a dangling link counts as existing. This saves a useless copy; the
  // no-replace rename in Publish still catches a target that appears later.
  if (!overwrite && LstatHost(hostTo, info)) {
    SetLastError(WinError::FileExists);
    return false;
  }
  if (kind == Transfer::Copy) return CopyViaTemporary(hostFrom, hostTo, overwrite);
  if (Publish(hostFrom, hostTo, overwrite)) return true;
  // Only EXDEV, a target on another file system, leads on to the copy; any other error ends the
  // move with the source still in place.
  if (errno != EXDEV) {
    SetLastError(errno == EEXIST ? WinError::FileExists : ErrorFromErrno(errno));
    return false;
  }
  // Another file system: copy, then remove the source once the copy is in place.
  if (!CopyViaTemporary(hostFrom, hostTo, overwrite)) return false;
  return ::unlink(hostFrom.c_str()) == 0;
}

std::wstring TwoDigits(int value) {
  wchar_t buffer[8];
  std::swprintf(buffer, 8, L"%02d", value);
  return buffer;
}

}  // namespace

bool IsPathSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

std::wstring GetFileName(const std::wstring& path) {
  const PathParts parts = Split(path);
  return parts.base + parts.extension;
}

std::wstring GetFileBaseName(const std::wstring& path) { return Split(path).base; }

std::wstring GetFileDirectory(const std::wstring& path) { return Split(path).folder; }

// Asks the file system first, so the result depends on what exists: "/a/b" gives folder "/a/b" and
// an empty name if it is a folder, otherwise "/a/" and "b". The flag affects only the split at a
// separator.
void SplitPath(const std::wstring& path, std::wstring& folder, std::wstring& fileName,
               bool withoutTrailingSeparator) {
  const auto slash = path.find_last_of(L"\\/");
  if (!path.empty() && DirectoryExists(path)) {
    folder = path;
    fileName.clear();
    return;
  }
  if (slash == std::wstring::npos) {
    folder.clear();
    fileName = path;
    return;
  }
  folder = path.substr(0, slash);
  fileName = path.substr(slash + 1);
  if (!withoutTrailingSeparator) folder += kPathSeparator;
}

// Puts in a separator without looking for one: "a/" and "b" give "a//b".
std::wstring CombinePath(const std::wstring& first, const std::wstring& second) {
  return first + kPathSeparator + second;
}

std::wstring RemoveTrailingSeparators(const std::wstring& path) {
  std::wstring result = path;
  while (!result.empty() && IsPathSeparator(result.back())) result.pop_back();
  return result;
}

// At 09:05:07, "log" and ".txt" give "log_090507.txt".
std::wstring MakeTimeStampedName(const std::wstring& prefix, const std::wstring& suffix) {
  SYSTEMTIME now{};
  GetLocalTime(now);
  return prefix + L"_" + TwoDigits(now.wHour) + TwoDigits(now.wMinute) + TwoDigits(now.wSecond) + suffix;
}

std::wstring MakeTimeStampedName(const std::wstring& prefix, const std::wstring& suffix,
                                 const std::wstring& folder) {
  // The time is taken once, so all candidates share one stamp: "log_090507.txt", then
  // "log_090507_2.txt". The name is only looked up, not reserved; another process can still take
  // it before the caller creates the file.
  const std::wstring stamped = MakeTimeStampedName(prefix, L"");
  std::wstring name = stamped + suffix;
  for (int n = 2; n < 10000; ++n) {
    struct stat info {};
    if (!LstatHost(ToHostPathUtf8(CombinePath(folder, name)), info)) return name;
    name = stamped + L"_" + std::to_wstring(n) + suffix;
  }
  return name;
}

bool FileExists(const wchar_t* path) {
  if (path == nullptr || *path == L'\0') return false;
  const std::string host = ToHostPathUtf8(path);
  struct stat info {};
  if (!StatHost(host, info) || S_ISDIR(info.st_mode)) return false;
  // Really opening the file tests read permission. O_NONBLOCK keeps the call from waiting on a
  // named pipe that has no writer.
  const int fd = ::open(host.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

std::int32_t GetFileSize(const wchar_t* path) {
  if (!FileExists(path)) return 0;
  struct stat info {};
  if (!StatHost(ToHostPathUtf8(path), info)) return 0;
  // The size is capped before narrowing, so a 3 GiB file gives 2147483647 and not a negative
  // number.
  return info.st_size > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(info.st_size);
}

bool DirectoryExists(const std::wstring& path) {
  if (path.empty()) return false;
  std::wstring folder = path;
  // "/a/" is accepted, "/a//" is not, and "/" alone gives false because nothing is left after the
  // cut.
  if (IsPathSeparator(folder.back())) folder.pop_back();
  // A second trailing separator would make the device's search look for an empty name.
  if (folder.empty() || IsPathSeparator(folder.back())) return false;
  struct stat info {};
  return StatHost(ToHostPathUtf8(folder), info) && S_ISDIR(info.st_mode);
}

bool CreateDirectoryRecursive(const wchar_t* path) {
  if (path == nullptr || *path == L'\0') return false;
  std::wstring folder = path;
  if (IsPathSeparator(folder.back())) folder.pop_back();
  if (folder.empty()) return false;
  if (UnderMissingTopFolder(folder)) return false;
  return CreateHostChain(ToHostPathUtf8(folder));
}

bool MoveFileTo(const std::wstring& source, const std::wstring& target, bool overwrite) {
  return TransferFile(source, target, overwrite, Transfer::Move);
}

bool CopyFileTo(const std::wstring& source, const std::wstring& target, bool overwrite) {
  return TransferFile(source, target, overwrite, Transfer::Copy);
}

bool RemovePath(const std::wstring& path) {
  const std::wstring trimmed = RemoveTrailingSeparators(path);
  if (trimmed.empty()) return false;
  const std::string host = ToHostPathUtf8(trimmed);
  // Nothing there is what the caller asked for.
  struct stat info {};
  // Looks at the entry itself, so a dangling link is still found and deleted.
  if (!LstatHost(host, info)) {
    if (errno == ENOENT) return true;
    SetLastErrorFromErrno();
    return false;
  }
  // Links are handled before the read test below, because access follows a link and would judge
  // its target.
  if (S_ISLNK(info.st_mode)) return RemoveHostTree(host, TreeRemovalMode::StopAtFirstFailure);
  if (!S_ISDIR(info.st_mode)) {
    // Only a file that can be opened for reading is deleted as a file; any other is searched as
    // a folder, which finds nothing to search, and stays.
    if (::access(host.c_str(), R_OK) != 0) {
      SetLastError(WinError::PathNotFound);
      return false;
    }
    return RemoveHostTree(host, TreeRemovalMode::StopAtFirstFailure);
  }
  // The files of the whole tree go first, then the folders.
  if (!RemoveHostFilesOfTree(host)) return false;
  // Reached only once the file pass has succeeded, so a file that could not be deleted leaves all
  // folders standing.
  return RemoveHostTree(host, TreeRemovalMode::StopAtFirstFailure);
}

}  // namespace Util
