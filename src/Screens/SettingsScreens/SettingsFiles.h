#pragma once
// The named settings files in "<data>/Settings": listing, saving, recalling, renaming and
// deleting. Names come from the user (or a recalled file) and pass the safe-name rule, so no
// path leaves the folder. Saved files are owner-only and hold no secret settings (passwords,
// keys); a recall keeps the live values of the secret settings.

#include <string>
#include <vector>

namespace SettingsScreens {

constexpr const char* kSelectedNameSetting = "Stng/Temporary/SaveRecallSetting/SettingName";
constexpr const char* kNewNameSetting = "Stng/Temporary/SaveRecallSetting/SaveNewSettingName";
constexpr const char* kSavedNameSetting = "Stng/Common/System/SettingsName";
constexpr const char* kSavedAbbreviationSetting = "Stng/Common/System/SettingsAbbr";

// At most 64 of [A-Za-z0-9 _.-], not "." or "..".
bool IsValidSettingsName(const std::wstring& name);
// The first three characters; a shorter name as it stands (never padded).
std::wstring SettingsAbbreviation(const std::wstring& name);

class SettingsFiles {
 public:
  // The program's settings folder.
  SettingsFiles();
  explicit SettingsFiles(std::wstring folder) : folder_(std::move(folder)) {}

  const std::wstring& GetFolder() const { return folder_; }
  // The names (without ".ini") in the order the file system gives them; empty when the folder
  // is missing.
  std::vector<std::wstring> List() const;
  // The file of a valid name inside the folder; empty for a refused name.
  std::wstring PathOf(const std::wstring& name) const;
  bool Exists(const std::wstring& name) const;

  // Name and abbreviation stored, then the current group and the common settings exported.
  bool Save(const std::wstring& name) const;
  bool Recall(const std::wstring& name) const;
  // Never over another file.
  bool Rename(const std::wstring& from, const std::wstring& to) const;
  bool Delete(const std::wstring& name) const;

 private:
  std::wstring folder_;
};

}  // namespace SettingsScreens
