#include "Screens/SettingsScreens/SettingsFiles.h"

#include <filesystem>
#include <map>
#include <system_error>

#include "Core/Settings/NetworkLogins.h"
#include "Core/Settings/SettingAccessors.h"
#include "Settings/Interfaces/ISettingObjectModel.h"
#include "Settings/Persistence/PrivateFile.h"
#include "Settings/Persistence/SecretSettings.h"
#include "Settings/Persistence/SettingsFileNames.h"
#include "Utils/Ini/IniFile.h"
#include "Utils/Logging/Log.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"

namespace SettingsScreens {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMaxNameLength = 64;
const wchar_t* const kExtension = L".ini";
const wchar_t* const kSections[] = {L"FN", L"Common"};

// The file without the secret settings, written owner-only to `target`.
bool CopyWithoutSecrets(const std::wstring& source, const std::wstring& target) {
  Util::IniFile file;
  if (!file.Load(source)) return false;
  Util::IniFile kept;
  for (const wchar_t* section : kSections) {
    std::vector<std::wstring> keys;
    file.GetKeys(section, keys);
    for (const std::wstring& key : keys) {
      if (Settings::IsSecretSettingId(Util::WideToUtf8(key))) continue;
      kept.SetValue(section, key, file.GetValue(section, key, L""));
    }
  }
  return Settings::SaveOwnerOnly(kept, target);
}

// The non-empty secret values a settings file carries. An empty one is left out: taking it would
// take a network service's login away.
std::map<std::string, std::wstring> SecretsOf(const std::wstring& path) {
  std::map<std::string, std::wstring> secrets;
  Util::IniFile file;
  if (!file.Load(path)) return secrets;
  for (const wchar_t* section : kSections) {
    std::vector<std::wstring> keys;
    file.GetKeys(section, keys);
    for (const std::wstring& key : keys) {
      const std::string id = Util::WideToUtf8(key);
      const std::wstring value = file.GetValue(section, key, L"");
      if (Settings::IsSecretSettingId(id) && !value.empty()) secrets[id] = value;
    }
  }
  return secrets;
}

}  // namespace

bool IsValidSettingsName(const std::wstring& name) {
  return !name.empty() && name.size() <= kMaxNameLength && Settings::IsSafeSettingsFileName(name);
}

std::wstring SettingsAbbreviation(const std::wstring& name) { return name.substr(0, 3); }

SettingsFiles::SettingsFiles() : folder_(Util::GetSettingsDirectory()) {}

std::vector<std::wstring> SettingsFiles::List() const {
  std::vector<std::wstring> names;
  std::error_code error;
  for (fs::directory_iterator it(fs::path(folder_), error), end; !error && it != end; it.increment(error)) {
    const fs::path& path = it->path();
    if (path.extension() != kExtension || !it->is_regular_file(error)) continue;
    names.push_back(path.stem().wstring());
  }
  return names;
}

std::wstring SettingsFiles::PathOf(const std::wstring& name) const {
  std::wstring path;
  if (!IsValidSettingsName(name) || !Settings::MakeSettingsFilePath(folder_, name, path)) return std::wstring();
  // The joined path must stay a direct child of the folder, links resolved.
  std::error_code error;
  const fs::path folder = fs::weakly_canonical(fs::path(folder_), error);
  if (error) return std::wstring();
  const fs::path file = fs::weakly_canonical(fs::path(path), error);
  if (error || file.parent_path() != folder) return std::wstring();
  return path;
}

bool SettingsFiles::Exists(const std::wstring& name) const {
  const std::wstring path = PathOf(name);
  std::error_code error;
  return !path.empty() && fs::exists(fs::path(path), error);
}

bool SettingsFiles::Save(const std::wstring& name) const {
  const std::wstring path = PathOf(name);
  Settings::ISettingObjectModel* model = Settings::GetObjectModel();
  if (path.empty() || !model) return false;
  Settings::SetValue<std::wstring>(kSavedNameSetting, name, 2);
  Settings::SetValue<std::wstring>(kSavedAbbreviationSetting, SettingsAbbreviation(name), 2);
  if (!model->SaveTo(path)) return false;
  // The export holds every value; the saved file keeps none of the secret ones.
  if (!CopyWithoutSecrets(path, path)) {
    std::error_code error;
    fs::remove(fs::path(path), error);
    return false;
  }
  return true;
}

bool SettingsFiles::Recall(const std::wstring& name) const {
  const std::wstring path = PathOf(name);
  Settings::ISettingObjectModel* model = Settings::GetObjectModel();
  std::error_code error;
  // The log says why a recall did nothing: the screen only says that it failed.
  const auto refused = [&name](const char* why) {
    Util::Log("Settings not recalled from " + Util::WideToUtf8(name) + ": " + why);
    return false;
  };
  if (path.empty() || !model || !fs::is_regular_file(fs::path(path), error)) return refused("no such settings file");
  // The values go in without the secrets, which reach the settings only through their objects
  // (and so only the secret store); the file then keeps no copy of them.
  const std::wstring filtered = path + L".recall";
  if (!CopyWithoutSecrets(path, filtered)) {
    fs::remove(fs::path(filtered), error);
    return refused("its copy could not be written");
  }
  const std::map<std::string, std::wstring> secrets = SecretsOf(path);
  const bool loaded = model->LoadFrom(filtered);
  fs::remove(fs::path(filtered), error);
  if (!loaded) return refused("the file could not be read");
  for (const auto& [id, value] : secrets) Settings::SetValue<std::wstring>(id, value, 1);
  if (!secrets.empty() && !CopyWithoutSecrets(path, path))
    Util::Log("Settings file " + Util::WideToUtf8(name) + ": its secrets could not be taken out of it");
  // A file may turn the TCP server's command mode on; without a password that mode goes.
  Settings::RefuseUnprotectedCommandMode();
  Util::Log("Settings recalled from " + Util::WideToUtf8(name));
  return true;
}

bool SettingsFiles::Rename(const std::wstring& from, const std::wstring& to) const {
  const std::wstring source = PathOf(from);
  const std::wstring target = PathOf(to);
  std::error_code error;
  if (source.empty() || target.empty() || !fs::is_regular_file(fs::path(source), error)) return false;
  if (fs::exists(fs::path(target), error)) return false;
  fs::rename(fs::path(source), fs::path(target), error);
  return !error;
}

bool SettingsFiles::Delete(const std::wstring& name) const {
  const std::wstring path = PathOf(name);
  std::error_code error;
  if (path.empty()) return false;
  return fs::remove(fs::path(path), error) && !error;
}

}  // namespace SettingsScreens
