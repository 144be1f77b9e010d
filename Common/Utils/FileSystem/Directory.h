#pragma once
// A folder as a value: an optional root object plus the folder names below it. Copies clone the
// root; comparisons ignore case. Path texts are split at "\" and "/" and joined with "/".
//
// Names that come from outside (package file lists, server replies) cannot lead a value out of
// its root: splitting a text drops empty, "." and ".." components, and Append refuses them.

#include "Utils/FileSystem/Device.h"

#include <string>
#include <vector>

namespace Util {
namespace FileSystem {

class File;
struct DirectoryContents;

class Directory {
 public:
  Directory() = default;
  // Takes ownership of the root (may be null).
  explicit Directory(IDevice* root);
  Directory(IDevice* root, const std::wstring& path);
  Directory(const Directory& other);
  Directory& operator=(const Directory& other);
  Directory(Directory&& other) noexcept = default;
  Directory& operator=(Directory&& other) noexcept = default;
  ~Directory() = default;

  // No root and no components.
  bool IsEmpty() const { return !root_ && components_.empty(); }
  // The directory keeps ownership; null when there is none.
  const IDevice* GetRoot() const { return root_.get(); }
  const std::vector<std::wstring>& GetComponents() const { return components_; }

  // Adds one folder name; a name that is empty, "." or "..", or holds a separator, is refused.
  bool Append(const std::wstring& component);

  // Root text and "/" (when there is a root), then the components joined with "/".
  std::wstring GetPath() const;
  // The components joined with "/", without the root.
  std::wstring GetRelativePath() const;

  bool Create() const;
  bool Exists() const;

  // Subfolders and files (empty ones included) in the order the host reports them; "." and ".."
  // are left out and symbolic links are listed as files, never followed. A folder that cannot
  // be read gives empty contents.
  DirectoryContents GetContents() const;
  // Every file of that name (ignoring case) in this folder and below; deeper folders first.
  DirectoryContents FindFiles(const std::wstring& name) const;
  // Removes the subfolders, then the files, then the folder; stops at the first failure (what
  // was removed stays removed).
  bool Remove() const;
  // Removes, in this folder and below, every file not in the keep list; folders stay.
  void RemoveFilesExcept(const std::vector<File>& keep) const;

  bool operator==(const Directory& other) const;
  bool operator!=(const Directory& other) const { return !(*this == other); }

  // The components of a path text, as the text constructors take them.
  static std::vector<std::wstring> SplitComponents(const std::wstring& path);
  static bool IsSafeComponent(const std::wstring& component);

 private:
  std::vector<std::wstring> components_;
  std::unique_ptr<IDevice> root_;
};

}  // namespace FileSystem
}  // namespace Util

#include "Utils/FileSystem/DirectoryContents.h"
