#include "Screens/NetworkScreens/ApnProfiles.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "Core/Settings/SettingAccessors.h"
#include "Screens/NetworkScreens/NetworkServiceRows.h"
#include "Settings/Persistence/PrivateFile.h"
#include "Settings/Persistence/SettingsFileNames.h"
#include "Utils/Ini/IniFile.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"

namespace NetworkScreens {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMaxNameLength = 64;
const wchar_t* const kSection = L"APN";
const wchar_t* const kExtension = L".ini";

}  // namespace

ApnProfiles::ApnProfiles(std::wstring folder)
    : folder_(folder.empty() ? (fs::path(Util::GetSettingsDirectory()) / L"APN").wstring() : std::move(folder)) {}

const std::vector<std::string>& ApnProfiles::SettingIds() {
  static const std::vector<std::string> ids = [] {
    const std::string root = "Stng/Vrs/NetworkServices/";
    std::vector<std::string> all{kClientTypeId};
    for (const char* service : {"rcv_client", "ntrip_client", "ntrip_server"}) {
      for (const SettingRow& row : RowsOf(service))
        if (!row.id.empty()) all.push_back(row.id);
    }
    // Kept with the profile though no service screen shows them.
    for (const char* key : {"rcv_client/settings/RAW/isEnabled", "fenwic_client/isEnabled",
                            "fenwic_client/settings/TCPport", "fenwic_client/settings/IPAddress"})
      all.push_back(root + key);
    return all;
  }();
  return ids;
}

std::wstring ApnProfiles::PathOf(const std::wstring& name) const {
  std::wstring path;
  if (name.empty() || name.size() > kMaxNameLength || !Settings::IsSafeSettingsFileName(name) ||
      !Settings::MakeSettingsFilePath(folder_, name, path))
    return std::wstring();
  return path;
}

std::vector<std::wstring> ApnProfiles::List() const {
  std::vector<std::wstring> names;
  std::error_code error;
  for (fs::directory_iterator it(fs::path(folder_), error), end; !error && it != end; it.increment(error)) {
    if (it->path().extension() != kExtension || !it->is_regular_file(error)) continue;
    const std::wstring name = it->path().stem().wstring();
    if (!PathOf(name).empty()) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool ApnProfiles::Save() const {
  const std::wstring name = Settings::GetValueTextById(kNameSetting);
  const std::wstring path = PathOf(name);
  if (path.empty()) return false;
  Util::IniFile file;
  for (const std::string& id : SettingIds())
    file.SetValue(kSection, Util::Utf8ToWide(id), Settings::GetValueTextById(id));
  std::error_code error;
  fs::create_directories(fs::path(folder_), error);
  if (!Settings::SaveOwnerOnly(file, path)) return false;
  // The renamed profile's file goes only once the new one is whole: a failed write keeps it.
  const std::wstring selected = Settings::GetValueTextById(kSelectedSetting);
  if (selected != name) {
    const std::wstring previous = PathOf(selected);
    if (!previous.empty()) fs::remove(fs::path(previous), error);
  }
  Settings::SetValueTextById(kSelectedSetting, name, Settings::kDeferChange);
  return true;
}

bool ApnProfiles::Recall(const std::wstring& name) const {
  const std::wstring path = PathOf(name);
  Util::IniFile file;
  std::error_code error;
  if (path.empty() || !fs::is_regular_file(fs::path(path), error) || !file.Load(path)) return false;
  // Only the profile's own settings are taken, whatever else the file holds.
  const std::wstring missing = L"\x1f";
  for (const std::string& id : SettingIds()) {
    const std::wstring value = file.GetValue(kSection, Util::Utf8ToWide(id), missing);
    if (value != missing) Settings::SetValueTextById(id, value, Settings::kDeferChange);
  }
  Settings::SetValueTextById(kSelectedSetting, name, Settings::kDeferChange);
  return true;
}

}  // namespace NetworkScreens
