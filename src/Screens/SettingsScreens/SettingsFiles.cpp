/*
 * Keeps named settings as files of one folder, with the folder path as the only state, so each
 * listing reads the disk anew. PathOf turns a name into its file and List does the reverse, so the
 * two must agree on the extension. Saving and recalling go through the settings object model,
 * while renaming and deleting work on the files alone.
 */
#include "Screens/SettingsScreens/SettingsFiles.h"

#include <filesystem>
#include <system_error>

#include "Core/Settings/SettingAccessors.h"
#include "Settings/Interfaces/ISettingObjectModel.h"
#include "Utils/Paths/PathHelpers.h"
#include "Utils/Paths/ProgramPaths.h"

namespace SettingsScreens {

namespace {

namespace fs = std::filesystem;

const std::wstring kExtension = L".ini";

// The length is compared first, because the subtraction would wrap for a shorter name. Case
// counts: "A.INI" is not listed.
bool EndsWithExtension(const std::wstring& fileName) {
  return fileName.size() >= kExtension.size() &&
         fileName.compare(fileName.size() - kExtension.size(), kExtension.size(), kExtension) == 0;
}

}  // namespace

// "Field" gives "Fie"; "A" gives "A" and two NULs, still of size 3.
std::wstring SettingsAbbreviation(const std::wstring& name) {
  std::wstring abbreviation = name.substr(0, 3);
  abbreviation.resize(3, L'\0');
  return abbreviation;
}

SettingsFiles::SettingsFiles() : folder_(Util::GetSettingsDirectory()) {}

std::vector<std::wstring> SettingsFiles::List() const {
  std::vector<std::wstring> names;
  std::error_code error;
  // With the error code a missing folder ends the loop at once instead of throwing. An error from
  // the file check below only skips that entry, since the increment sets the code again before the
  // condition is tested.
  for (fs::directory_iterator it(fs::path(folder_), error), end; !error && it != end; it.increment(error)) {
    // By the name's end, not fs::path::extension: a file named ".ini" is a settings file too,
    // the one of the empty name.
    const std::wstring fileName = it->path().filename().wstring();
    if (!EndsWithExtension(fileName) || !it->is_regular_file(error)) continue;
    names.push_back(fileName.substr(0, fileName.size() - kExtension.size()));
  }
  return names;
}

std::wstring SettingsFiles::PathOf(const std::wstring& name) const { return folder_ + L"/" + name + kExtension; }

// The name is stored before the export, so the file carries its own name. Both settings stay
// changed even when this returns false.
bool SettingsFiles::Save(const std::wstring& name) const {
  Settings::SetValue<std::wstring>(kSavedNameSetting, name, 2);
  Settings::SetValue<std::wstring>(kSavedAbbreviationSetting, SettingsAbbreviation(name), 2);
  Settings::ISettingObjectModel* model = Settings::GetObjectModel();
  return model && model->SaveTo(PathOf(name));
}

bool SettingsFiles::Recall(const std::wstring& name) const {
  Settings::ISettingObjectModel* model = Settings::GetObjectModel();
  return model && model->LoadFrom(PathOf(name));
}

bool SettingsFiles::Rename(const std::wstring& from, const std::wstring& to) const {
  return Util::MoveFileTo(PathOf(from), PathOf(to), true);
}

// A file that does not exist also gives false, as remove reports that nothing was removed.
bool SettingsFiles::Delete(const std::wstring& name) const {
  std::error_code error;
  return fs::remove(fs::path(PathOf(name)), error) && !error;
}

}  // namespace SettingsScreens
