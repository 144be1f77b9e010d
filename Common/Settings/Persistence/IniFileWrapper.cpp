/*
 * Maps setting ids to sections and keys of an in-memory ini file and moves that file to and from
 * disk. Open reads the file and takes the current group from it; reads and writes of values then
 * touch memory only, until Save. Export, import and Clear work on whole sections, and the latter
 * two save at once.
 */
#include "Settings/Persistence/IniFileWrapper.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "Settings/Persistence/PrivateFile.h"
#include "Settings/Persistence/StoredText.h"
#include "Utils/Ini/IniFile.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/PathHelpers.h"
#include "Utils/Text/TextConversion.h"

namespace Settings {
namespace {

const wchar_t* const kCommonSection = L"Common";
const wchar_t* const kGroupSection = L"GROUP";
const wchar_t* const kCurrentGroupKey = L"CUR_GROUP";
const wchar_t* const kExportGroupSection = L"FN";
// Passed as the default of a lookup, so that a key that is absent can be told from one stored with
// an empty text.
const wchar_t* const kNotStored = L"_(*#*)_";

bool CreateFolderOf(const std::wstring& path) {
  std::wstring folder, name;
  Util::SplitPath(path, folder, name, true);
  return folder.empty() || Util::CreateDirectoryRecursive(folder.c_str());
}

// Only ENOENT counts: after another error, such as a denied access, the file may well exist, and
// Load must not empty the memory for it.
bool PathMissing(const std::wstring& path) {
  struct stat info {};
  return ::stat(Util::ToHostPathUtf8(path).c_str(), &info) != 0 && errno == ENOENT;
}

// Something of that name that is not a plain file (a folder, a device) reads as nothing at all,
// which must not pass for an empty settings file.
bool IsUnreadableThing(const std::wstring& path) {
  struct stat info {};
  return ::stat(Util::ToHostPathUtf8(path).c_str(), &info) == 0 && !S_ISREG(info.st_mode);
}

void CollectKeys(const Util::IniFile& file, const std::wstring& section, std::set<std::string>& ids) {
  std::vector<std::wstring> keys;
  file.GetKeys(section, keys);
  for (const std::wstring& key : keys) ids.insert(Util::WideToUtf8(key));
}

}  // namespace

bool ReadSettingsFile(const std::wstring& path, Util::IniFile& file) {
  return !IsUnreadableThing(path) && file.Load(path);
}

IniFileWrapper::IniFileWrapper(bool ownerOnly) : file_(new Util::IniFile()), ownerOnly_(ownerOnly) {}
IniFileWrapper::~IniFileWrapper() = default;

bool IniFileWrapper::Open(const std::wstring& path) {
  path_ = path;
  if (!CreateFolderOf(path)) return false;
  Load();
  currentGroup_ = file_->GetValue(kGroupSection, kCurrentGroupKey, L"");
  open_ = true;
  return true;
}

bool IniFileWrapper::Load() {
  // Read into a fresh object, so a failed read leaves the held file untouched. After the swap the
  // old object dies with this pointer, and references taken from File() before end with it.
  std::unique_ptr<Util::IniFile> fresh(new Util::IniFile());
  if (ReadSettingsFile(path_, *fresh)) {
    file_.swap(fresh);
    return true;
  }
  if (PathMissing(path_)) {
    file_->Clear();
    return true;
  }
  return false;
}

bool IniFileWrapper::Save() {
  if (path_.empty()) return false;
  return ownerOnly_ ? SaveOwnerOnly(*file_, path_) : file_->Save(path_);
}

void IniFileWrapper::Close() {
  file_->Clear();
  currentGroup_.clear();
  open_ = false;
}

bool IniFileWrapper::Delete() {
  Close();
  return std::remove(Util::ToHostPathUtf8(path_).c_str()) == 0;
}

bool IniFileWrapper::SetCurrentGroup(const std::wstring& group) {
  currentGroup_ = group;
  // Kept in the file too, so the next Open after a Save finds the same group.
  file_->SetValue(kGroupSection, kCurrentGroupKey, group);
  return true;
}

std::wstring IniFileWrapper::GroupSection() const {
  return currentGroup_.empty() ? kGroupSection : currentGroup_;
}

// On false, value holds the marker and not its former text.
bool IniFileWrapper::GetValue(const std::string& id, bool common, std::wstring& value) const {
  const std::wstring stored = file_->GetValue(common ? std::wstring(kCommonSection) : GroupSection(),
                                              Util::Utf8ToWide(id), kNotStored);
  if (stored == kNotStored) {
    value = stored;
    return false;
  }
  value = FromStoredText(stored);
  return true;
}

bool IniFileWrapper::SetValue(const std::string& id, const std::wstring& value, bool common) {
  file_->SetValue(common ? std::wstring(kCommonSection) : GroupSection(), Util::Utf8ToWide(id),
                  ToStoredText(value));
  return true;
}

bool IniFileWrapper::SaveTo(const std::wstring& path) {
  Util::IniFile exported;
  // With the group "G1" current, [G1] is exported as [FN], so the file can be imported into a
  // group of another name.
  const bool haveGroup = file_->CopySection(currentGroup_, kExportGroupSection, exported);
  const bool haveCommon = file_->CopySection(kCommonSection, kCommonSection, exported);
  if (currentGroup_.empty() || !haveGroup || !haveCommon) return false;
  if (!CreateFolderOf(path)) return false;
  return exported.Save(path);
}

bool IniFileWrapper::LoadFrom(const std::wstring& path, std::set<std::string>* ids) {
  Util::IniFile imported;
  if (!ReadSettingsFile(path, imported)) return false;
  const bool haveGroup =
      !currentGroup_.empty() && file_->ReplaceSection(imported, kExportGroupSection, currentGroup_);
  const bool haveCommon = file_->ReplaceSection(imported, kCommonSection, kCommonSection);
  Save();
  if (!ids) return true;
  // The keys come from the imported file, where the group's section still has its exported name; a
  // section that was not replaced adds no ids.
  if (haveGroup) CollectKeys(imported, kExportGroupSection, *ids);
  if (haveCommon) CollectKeys(imported, kCommonSection, *ids);
  return true;
}

void IniFileWrapper::GetStoredIds(std::set<std::string>& ids) const {
  // With no group current, "GROUP" is left out, although GetValue reads from it: it is also the
  // place of the CUR_GROUP key, which is no setting id.
  if (!currentGroup_.empty()) CollectKeys(*file_, currentGroup_, ids);
  CollectKeys(*file_, kCommonSection, ids);
}

void IniFileWrapper::Clear() {
  if (!currentGroup_.empty()) file_->ClearSection(currentGroup_);
  file_->ClearSection(kCommonSection);
  Save();
}

}  // namespace Settings
