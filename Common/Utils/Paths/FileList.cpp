/*
 * Lists folders and searches folder trees on top of opendir, readdir and statx. Every listing goes
 * through ReadFolder, which filters names by an optional mask and has ReadEntry fill in the times
 * and the directory flag. The FileList constructors keep those entries, while the free functions
 * append paths to the caller's vector without clearing it. The two recursive searches rely on
 * ReadEntry not following symbolic links, which keeps a link cycle from trapping them. A folder
 * that cannot be opened simply contributes no entries.
 */
#include "Utils/Paths/FileList.h"

#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/PathHelpers.h"
#include "Utils/Text/TextConversion.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>

#include <cstring>
#include <cwctype>

namespace Util {
namespace {

// Converts to ticks of 100 ns: 1 s and 250 ns give 10000000 + 2 ticks on top of the epoch offset.
// Times before the FILETIME epoch become 0, as the result is unsigned.
FILETIME ToFileTime(const timespec& ts) {
  const std::int64_t ticks =
      static_cast<std::int64_t>(ts.tv_sec) * 10000000 + ts.tv_nsec / 100 + kFileTimeOfUnixEpoch;
  return TicksToFileTime(static_cast<std::uint64_t>(ticks < 0 ? 0 : ticks));
}

// Returns false when statx fails, for instance because the entry vanished after readdir, or when
// the converted name is empty; ReadFolder then leaves the entry out.
bool ReadEntry(int dirFd, const char* name, FileEntry& entry) {
  struct statx info {};
  if (::statx(dirFd, name, AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS | STATX_BTIME, &info) != 0) return false;
  const timespec modified{static_cast<time_t>(info.stx_mtime.tv_sec),
                          static_cast<long>(info.stx_mtime.tv_nsec)};
  // Not every file system records a birth time; the mask tells whether it was filled in, and the
  // modification time stands in otherwise.
  const timespec born = (info.stx_mask & STATX_BTIME) ? timespec{static_cast<time_t>(info.stx_btime.tv_sec),
                                                                 static_cast<long>(info.stx_btime.tv_nsec)}
                                                      : modified;
  entry.name = Utf8ToWide(name);
  entry.creationTime = ToFileTime(born);
  entry.lastWriteTime = ToFileTime(modified);
  entry.isDirectory = S_ISDIR(info.stx_mode);
  return !entry.name.empty();
}

bool IsDotEntry(const std::wstring& name) { return name == L"." || name == L".."; }

// Entries of one folder in the host's order; symbolic links count as files.
std::deque<FileEntry> ReadFolder(const std::wstring& folder, const std::string& mask) {
  std::deque<FileEntry> entries;
  // An empty folder means the current directory, which is what a pattern without a separator
  // needs.
  const std::string host = ToHostPathUtf8(folder.empty() ? std::wstring(L".") : folder);
  DIR* dir = ::opendir(host.c_str());
  if (dir == nullptr) return entries;
  while (dirent* raw = ::readdir(dir)) {
    if (!mask.empty() && ::fnmatch(mask.c_str(), raw->d_name, FNM_CASEFOLD) != 0) continue;
    FileEntry entry;
    if (ReadEntry(::dirfd(dir), raw->d_name, entry)) entries.push_back(std::move(entry));
  }
  ::closedir(dir);
  return entries;
}

bool SameName(const std::wstring& a, const std::wstring& b, bool ignoreCase) {
  if (!ignoreCase) return a == b;
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::towlower(a[i]) != std::towlower(b[i])) return false;
  return true;
}

// The extension runs from the last dot: "a.tar.gz" gives ".gz", ".profile" gives itself, and a
// name without a dot gives an empty string.
std::wstring ExtensionOf(const std::wstring& name) {
  const auto dot = name.find_last_of(L'.');
  return dot == std::wstring::npos ? std::wstring() : name.substr(dot);
}

// The folder must not be empty because back() is called on it; FindFilesByExtension checks this
// for the first call, and deeper paths end in a non-empty name.
void SearchByExtension(const std::wstring& folder, const wchar_t* extension, std::vector<std::wstring>& out) {
  const bool addSeparator = !IsPathSeparator(folder.back());
  const std::wstring prefix = addSeparator ? folder + kPathSeparator : folder;
  // The listing is complete and its handle closed before the recursion starts, so depth costs no
  // open directories.
  for (const FileEntry& entry : ReadFolder(folder, {})) {
    // "." would lead back into this same folder and ".." out of it.
    if (IsDotEntry(entry.name)) continue;
    if (entry.isDirectory) {
      SearchByExtension(prefix + entry.name, extension, out);
    } else if (extension == nullptr || ExtensionOf(entry.name) == extension) {
      out.push_back(prefix + entry.name);
    }
  }
}

}  // namespace

FileList::FileList(const std::wstring& pattern) {
  const auto slash = pattern.find_last_of(L"\\/");
  const std::wstring folder =
      slash == std::wstring::npos ? std::wstring() : pattern.substr(0, slash == 0 ? 1 : slash);
  const std::wstring last = slash == std::wstring::npos ? pattern : pattern.substr(slash + 1);
  if (last.find_first_of(L"*?") == std::wstring::npos) {
    // A plain name: the entry itself, as a search for that exact path reports it.
    for (FileEntry& entry : ReadFolder(folder, WideToUtf8(last)))
      if (SameName(entry.name, last, true)) entries_.push_back(std::move(entry));
    return;
  }
  std::string mask = WideToUtf8(last);
  // ReadFolder takes an empty mask as no filter, so a mask lost in conversion must stop here.
  if (mask.empty()) return;
  entries_ = ReadFolder(folder, mask);
}

FileList::FileList(const std::wstring& folder, const FileList& other) : entries_(other.entries_) {
  for (FileEntry& entry : entries_) entry.name = CombinePath(folder, entry.name);
}

std::vector<std::wstring> FileList::Names() const {
  std::vector<std::wstring> names;
  names.reserve(entries_.size());
  for (const FileEntry& entry : entries_) names.push_back(entry.name);
  return names;
}

void ListFolderPaths(const std::wstring& folder, std::vector<std::wstring>& out) {
  for (const FileEntry& entry : ReadFolder(folder, {}))
    if (!IsDotEntry(entry.name)) out.push_back(CombinePath(folder, entry.name));
}

int FindFilesByExtension(const wchar_t* folder, const wchar_t* extension, std::vector<std::wstring>& out) {
  if (folder == nullptr || *folder == L'\0') return 0;
  SearchByExtension(folder, extension, out);
  return 0;
}

void FindFilesByName(const std::wstring& folder, const std::wstring& name, std::vector<std::wstring>& out,
                     bool ignoreCase) {
  if (folder.empty()) return;
  const std::wstring base = RemoveTrailingSeparators(folder);
  // If stripping leaves nothing, the folder is read as given, because an empty name would mean the
  // current directory; the paths built below then start with the separator.
  for (const FileEntry& entry : ReadFolder(base.empty() ? folder : base, {})) {
    if (IsDotEntry(entry.name)) continue;
    const std::wstring path = base + kPathSeparator + entry.name;
    if (entry.isDirectory)
      FindFilesByName(path, name, out, ignoreCase);
    else if (SameName(entry.name, name, ignoreCase))
      out.push_back(path);
  }
}

}  // namespace Util
