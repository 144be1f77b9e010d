/*
 * Keeps a field as a folder of files below a root folder, which SetFolder must have accepted
 * before a save or an open does anything. Saving and opening take the same route: the name is
 * checked, a base path ending in "/" is built from it, and that base goes to the refpoint,
 * coverage and field routines, which work on the objects held here by reference.
 */
#include "Guidance/FieldFolder.h"

#include "Guidance/FieldFiles.h"
#include "Utils/Paths/PathHelpers.h"
#include "Utils/Text/TextConversion.h"

namespace Guidance {

bool IsValidFieldName(const std::wstring& name, std::wstring& component) {
  // Only one leading backslash is dropped: "\North" gives "North", while "\\North" keeps its
  // second one and is refused below.
  component = (!name.empty() && name.front() == L'\\') ? name.substr(1) : name;
  if (component.empty() || component == L"." || component == L"..") return false;
  return component.find_first_of(L"\\/") == std::wstring::npos;
}

bool FieldFolder::SetFolder(const std::string& utf8Path) {
  const std::wstring path = Util::Utf8ToWide(utf8Path);
  if (path.empty()) return false;
  if (!Util::DirectoryExists(path) && !Util::CreateDirectoryRecursive(path.c_str())) return false;
  folder_ = path;
  return true;
}

bool FieldFolder::SaveFieldByName(const std::wstring& name) {
  std::wstring component;
  if (folder_.empty() || !IsValidFieldName(name, component)) return false;
  const std::wstring dir = Util::CombinePath(folder_, component);
  if (!Util::DirectoryExists(dir) && !Util::CreateDirectoryRecursive(dir.c_str())) return false;
  const std::wstring base = dir + L"/";
  // Each result goes into its own variable; chaining the calls with && would skip the later files
  // after a failed one.
  const bool refPoint = WriteRefPoint(base, frame_);
  const bool cover = coverage_.Save(base, frame_);
  const bool files = SaveField(field_, base, frame_);
  return refPoint && cover && files;
}

bool FieldFolder::OpenField(const std::wstring& name) {
  std::wstring component;
  if (folder_.empty() || !IsValidFieldName(name, component)) return false;
  const std::wstring base = Util::CombinePath(folder_, component) + L"/";
  field_.boundary.Clear();
  field_.path.clear();
  field_.isRow.clear();
  field_.abPoints.clear();
  field_.ResetTracking();
  coverage_.Clear();
  const bool refPoint = ReadRefPoint(base, frame_);
  const bool files = LoadField(field_, base, frame_);
  // A field saved with fewer than two logged pairs has no "cover" file at all: that is an empty
  // coverage, not a refused file.
  const bool noCoverFile = !Util::FileExists((base + L"cover.shp").c_str());
  const bool cover = noCoverFile || coverage_.Load(base, frame_);
  return refPoint && files && cover;
}

}  // namespace Guidance
