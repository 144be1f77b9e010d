#pragma once
// Free functions over wide path texts: taking paths apart, joining, testing, creating, copying,
// moving and removing. "\" and "/" both separate when a path is taken apart; joins use "/".
// Device paths ("\Mounted Volume\...") are mapped onto real folders (FolderRoots.h) at every file
// call. Symbolic links are never followed by the recursive operations.

#include <cstdint>
#include <string>

namespace Util {

extern const wchar_t* const kWideBackslash;
extern const wchar_t* const kWideSlash;
extern const char* const kNarrowBackslash;
extern const char* const kNarrowSlash;
// The separator the joining functions put in.
extern const wchar_t* const kPathSeparator;

bool IsPathSeparator(wchar_t c);

// Base name with extension / without extension / folder part with its trailing separator. Throw
// std::runtime_error("Bad path string") for an empty path or a part of 256 characters or more.
std::wstring GetFileName(const std::wstring& path);
std::wstring GetFileBaseName(const std::wstring& path);
std::wstring GetFileDirectory(const std::wstring& path);

// An existing folder gives itself and an empty name. Otherwise the text before and after the last
// separator; the folder keeps a trailing "/" unless withoutTrailingSeparator. Never throws.
void SplitPath(const std::wstring& path, std::wstring& folder, std::wstring& fileName,
               bool withoutTrailingSeparator);

std::wstring CombinePath(const std::wstring& first, const std::wstring& second);
// Drops every "\" and "/" at the end.
std::wstring RemoveTrailingSeparators(const std::wstring& path);
// prefix + "_" + local time of day "HHmmss" + suffix; when a file of that name exists
// in folder (if given), "_2", "_3", ... is put before the suffix until the name is free.
std::wstring MakeTimeStampedName(const std::wstring& prefix, const std::wstring& suffix);
std::wstring MakeTimeStampedName(const std::wstring& prefix, const std::wstring& suffix,
                                 const std::wstring& folder);

// A file (not a folder) that can be opened for reading.
bool FileExists(const wchar_t* path);
// Byte count; 0 when the file cannot be read; 2 GiB and more give INT32_MAX.
std::int32_t GetFileSize(const wchar_t* path);
// One trailing separator is accepted; an empty path gives false.
bool DirectoryExists(const std::wstring& path);

// Creates the folder and its missing parents. A file in the way: last error FileExists, false.
// A missing folder right below the root is not made (false), nor anything inside it; the device's
// fixed places ("\Mounted Volume", "\Storage Card") are made when missing.
bool CreateDirectoryRecursive(const wchar_t* path);
// Copy or move a file, creating the target's missing folders (as CreateDirectoryRecursive does). With overwrite the new content is
// written next to the target and renamed over it, so a failure leaves the old target intact;
// without overwrite an existing target gives false and stays as it is.
bool MoveFileTo(const std::wstring& source, const std::wstring& target, bool overwrite);
bool CopyFileTo(const std::wstring& source, const std::wstring& target, bool overwrite);
// Deletes a file, a symbolic link (not what it points to) or a folder tree: every file of the tree
// first, then the folders, stopping at the first failure. A file that cannot be opened for reading
// stays (false). A path that names nothing is removed already (true); false when anything could
// not be removed or the path is empty.
bool RemovePath(const std::wstring& path);

}  // namespace Util
