#pragma once
// The named settings files in "<data>/Settings": listing, saving, recalling, renaming and
// deleting. A name reaches here from the folder's own list or from the keyboard's editor, which
// refuses separators and any name that would resolve outside the folder, so the joined path is always a file of the folder. The settings
// model's export never holds a secret setting, and its import moves the secrets a file brings
// into the secret store.

#include <string>
#include <vector>

namespace SettingsScreens {

constexpr const char* kSelectedNameSetting = "Stng/Temporary/SaveRecallSetting/SettingName";
constexpr const char* kNewNameSetting = "Stng/Temporary/SaveRecallSetting/SaveNewSettingName";
constexpr const char* kSavedNameSetting = "Stng/Common/System/SettingsName";
constexpr const char* kSavedAbbreviationSetting = "Stng/Common/System/SettingsAbbr";

// Exactly three characters: a longer name cut after its third, a shorter one filled with NULs.
std::wstring SettingsAbbreviation(const std::wstring& name);

class SettingsFiles {
 public:
  // The program's settings folder.
  SettingsFiles();
  explicit SettingsFiles(std::wstring folder) : folder_(std::move(folder)) {}

  const std::wstring& GetFolder() const { return folder_; }
  // The names (the file names without ".ini") in the order the file system gives them; empty
  // when the folder is missing.
  std::vector<std::wstring> List() const;
  // "<folder>/<name>.ini".
  std::wstring PathOf(const std::wstring& name) const;

  // Name and abbreviation stored, then the current group and the common settings exported.
  bool Save(const std::wstring& name) const;
  bool Recall(const std::wstring& name) const;
  // Over an existing file of the new name.
  bool Rename(const std::wstring& from, const std::wstring& to) const;
  bool Delete(const std::wstring& name) const;

 private:
  std::wstring folder_;
};

}  // namespace SettingsScreens
