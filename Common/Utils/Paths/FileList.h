#pragma once
// Folder listings and recursive searches. Entries come in the order the host reports them;
// symbolic links are listed as entries but never followed into.

#include "Utils/Time/SystemTime.h"

#include <deque>
#include <string>
#include <vector>

namespace Util {

struct FileEntry {
  std::wstring name;
  FILETIME creationTime{};
  FILETIME lastWriteTime{};
  bool isDirectory = false;

  operator const std::wstring&() const { return name; }
};

class FileList {
 public:
  // Every entry matching the pattern: a folder, a separator and a last component with the
  // wildcards "*" and "?" (compared without regard to case), "." and ".." included as the host
  // reports them; a pattern without wildcards names one entry. Empty when the folder cannot be read.
  explicit FileList(const std::wstring& pattern);
  // The other list with each name replaced by CombinePath(folder, name).
  FileList(const std::wstring& folder, const FileList& other);

  const std::deque<FileEntry>& Entries() const { return entries_; }
  std::vector<std::wstring> Names() const;

 private:
  std::deque<FileEntry> entries_;
};

// CombinePath(folder, name) of every entry other than "." and "..", not recursive.
void ListFolderPaths(const std::wstring& folder, std::vector<std::wstring>& out);

// Every file below folder, depth first, whose extension (with its dot) equals extension exactly;
// all files when extension is null. Returns 0.
int FindFilesByExtension(const wchar_t* folder, const wchar_t* extension, std::vector<std::wstring>& out);

// Every file below folder named name (ignoring case when asked to), depth first.
void FindFilesByName(const std::wstring& folder, const std::wstring& name, std::vector<std::wstring>& out,
                     bool ignoreCase);

// Names other parts of the program use.
inline int CollectFiles(const wchar_t* folder, const wchar_t* extension, std::vector<std::wstring>& out) {
  return FindFilesByExtension(folder, extension, out);
}

}  // namespace Util
