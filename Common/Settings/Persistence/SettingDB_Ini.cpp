/*
 * Spreads setting values over a main, a secret and at times a device INI file, and picks one for
 * each access from the id and its flags. Open loads the first two and moves misplaced values
 * between them. SwitchDeviceFile opens or drops the device file and carries into it what changed
 * while none was open, as noted in deviceFileBehind_ and writtenWithoutDevice_. Private helpers
 * rely on their caller holding lock_, which is recursive because public calls also use one
 * another. A file opened later is given the main file's current group, so that all of them work on
 * the same one.
 */
#include "Settings/Persistence/SettingDB_Ini.h"

#include <filesystem>
#include <vector>

#include "Settings/Interfaces/ISettingObject.h"
#include "Settings/Objects/BaseSettingObject.h"
#include "Settings/Persistence/IniFileWrapper.h"
#include "Settings/Persistence/SecretSettings.h"
#include "Settings/Persistence/SettingsFileNames.h"
#include "Settings/Persistence/StoredText.h"
#include "Utils/Ini/IniFile.h"
#include "Utils/Logging/Log.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/PathHelpers.h"
#include "Utils/Text/TextConversion.h"

namespace Settings {
namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

const wchar_t* const kCommonSection = L"Common";
const wchar_t* const kExportGroupSection = L"FN";
// Passed as the default of a read, so that a missing key can be told from one stored with an empty
// text.
const wchar_t* const kNotStored = L"_(*#*)_";

// The flags are looked up by id, so the raw keys of a file can be sorted without a setting object
// at hand.
bool IsDeviceId(const std::wstring& key) {
  return (BaseSettingObject::FlagsForId(Util::WideToUtf8(key)) & kDeviceSetting) != 0;
}

// Returns a list of its own, so a caller can remove keys from the section while it walks them.
std::vector<std::wstring> KeysOf(const Util::IniFile& file, const std::wstring& section) {
  std::vector<std::wstring> keys;
  file.GetKeys(section, keys);
  return keys;
}

// Copies the keys of one section that the filter accepts; the texts stay in their stored form.
template <class Filter>
void CopyKeys(const Util::IniFile& from, const std::wstring& fromSection, Util::IniFile& to,
              const std::wstring& toSection, Filter accepts) {
  for (const std::wstring& key : KeysOf(from, fromSection)) {
    if (accepts(key)) to.SetValue(toSection, key, from.GetValue(fromSection, key, L""));
  }
}

}  // namespace

const wchar_t* const SettingDB_Ini::kMainFileName = L"KP4Settings.ini";
const wchar_t* const SettingDB_Ini::kSecretFileName = L"KP4Secrets.ini";

// files_[0], the main file, is made here and stays for the object's life, so other methods index
// it unchecked. A device file, while in use, is files_[1].
SettingDB_Ini::SettingDB_Ini() : secrets_(new IniFileWrapper(true)) { files_.emplace_back(new IniFileWrapper()); }
SettingDB_Ini::~SettingDB_Ini() = default;

IniFileWrapper* SettingDB_Ini::DeviceFile() { return files_.size() > 1 ? files_[1].get() : nullptr; }

// The secret test comes first: "Stng/Connection/WiFi/Profile/Key" goes to secrets_ whatever its
// flags say. A device id falls back to the main file while no device file is in use.
IniFileWrapper& SettingDB_Ini::FileFor(const std::string& id, int flags) {
  if (IsSecretSettingId(id)) return *secrets_;
  IniFileWrapper* device = DeviceFile();
  return device && (flags & kDeviceSetting) ? *device : *files_[0];
}

// Values move in their stored form and keep their section and key, replacing what the secret file
// held at that place. Without a move neither file is written.
void SettingDB_Ini::MoveSecretsOut(IniFileWrapper& file) {
  bool moved = false;
  std::vector<std::wstring> sections;
  file.File().GetSections(sections);
  for (const std::wstring& section : sections) {
    for (const std::wstring& key : KeysOf(file.File(), section)) {
      if (!IsSecretSettingId(Util::WideToUtf8(key))) continue;
      secrets_->File().SetValue(section, key, file.File().GetValue(section, key, L""));
      file.File().RemoveKey(section, key);
      moved = true;
    }
  }
  if (!moved) return;
  // The secret file first: a failed write there leaves the values where they were on disk.
  if (secrets_->Save()) file.Save();
}

void SettingDB_Ini::MoveNonSecretsBack() {
  Util::IniFile& main = files_[0]->File();
  bool moved = false;
  std::vector<std::wstring> sections;
  secrets_->File().GetSections(sections);
  for (const std::wstring& section : sections) {
    for (const std::wstring& key : KeysOf(secrets_->File(), section)) {
      // The file's own keys (the current group's) are no settings.
      if (key.compare(0, 5, L"Stng/") != 0 || IsSecretSettingId(Util::WideToUtf8(key))) continue;
      const std::wstring stored = secrets_->File().GetValue(section, key, L"");
      secrets_->File().RemoveKey(section, key);
      moved = true;
      // The main file's text wins. The key has already left the secret file by now, so in that
      // case the old copy is simply dropped.
      if (main.GetValue(section, key, kNotStored) != kNotStored) continue;
      main.SetValue(section, key, stored);
      // Noted like a fresh write, so that SwitchDeviceFile carries it into the next device file
      // opened.
      if (IsDeviceId(key)) writtenWithoutDevice_[{section, key}] = stored;
    }
  }
  if (!moved) return;
  // The main file first: a failed write there leaves the values where they were on disk.
  if (files_[0]->Save()) secrets_->Save();
}

bool SettingDB_Ini::Open(const std::string& folder) {
  Lock lock(lock_);
  folder_ = Util::Utf8ToWide(folder);
  // Both notes belong to the folder used before. They must be reset ahead of MoveNonSecretsBack
  // below, which may add entries of its own.
  writtenWithoutDevice_.clear();
  deviceFileBehind_ = false;
  if (!files_[0]->Open(Util::CombinePath(folder_, kMainFileName))) return false;
  secrets_->Open(Util::CombinePath(folder_, kSecretFileName));
  secrets_->SetCurrentGroup(files_[0]->GetCurrentGroup());
  MoveSecretsOut(*files_[0]);
  MoveNonSecretsBack();
  return true;
}

void SettingDB_Ini::Close() {
  Lock lock(lock_);
  // Comes first because it saves the device file and takes it out of files_, which leaves just the
  // main file for the loop below.
  DropDeviceSettingsFile();
  for (auto& file : files_) file->Close();
  secrets_->Close();
  folder_.clear();
}

bool SettingDB_Ini::IsOpen() {
  Lock lock(lock_);
  return files_[0]->IsOpen();
}

bool SettingDB_Ini::Delete() {
  Lock lock(lock_);
  secrets_->Delete();
  return files_[0]->Delete();
}

std::wstring SettingDB_Ini::GetCurrentGroup() {
  Lock lock(lock_);
  return files_[0]->GetCurrentGroup();
}

bool SettingDB_Ini::SetCurrentGroup(const std::wstring& group) {
  Lock lock(lock_);
  for (auto& file : files_) {
    if (!file->SetCurrentGroup(group)) return false;
  }
  return secrets_->SetCurrentGroup(group);
}

void SettingDB_Ini::BeginTransaction() {}

void SettingDB_Ini::ReloadFiles() {
  Lock lock(lock_);
  for (auto& file : files_) file->Load();
  secrets_->Load();
}

bool SettingDB_Ini::SaveFiles() {
  Lock lock(lock_);
  bool saved = true;
  // Save stands before the && so that each file is written even after an earlier one failed; the
  // other way round, a false saved would skip the call.
  for (auto& file : files_) saved = file->Save() && saved;
  return secrets_->Save() && saved;
}

bool SettingDB_Ini::GetValue(const TObjectId<std::string>& id, int flags, std::wstring& value) {
  Lock lock(lock_);
  return FileFor(id, flags).GetValue(id, (flags & kCommonSetting) != 0, value);
}

bool SettingDB_Ini::GetGroupValue(const TObjectId<std::string>& id, int flags, const std::wstring& group,
                                  std::wstring& value) {
  Lock lock(lock_);
  IniFileWrapper& file = FileFor(id, flags);
  // Reads the file directly and not through its current group, so the section has to be chosen and
  // the stored text decoded here. The output value stays untouched when the key is missing.
  const std::wstring section = (flags & kCommonSetting) ? std::wstring(kCommonSection) : group;
  const std::wstring stored = file.File().GetValue(section, Util::Utf8ToWide(id), kNotStored);
  if (stored == kNotStored) return false;
  value = FromStoredText(stored);
  return true;
}

bool SettingDB_Ini::SetValue(const TObjectId<std::string>& id, const std::wstring& value, int flags) {
  Lock lock(lock_);
  IniFileWrapper& file = FileFor(id, flags);
  const bool common = (flags & kCommonSetting) != 0;
  file.SetValue(id, value, common);
  // Comparing addresses leaves out secret ids, which FileFor sent to secrets_ even if they carry
  // the device flag.
  if (&file == files_[0].get() && (flags & kDeviceSetting) && !DeviceFile()) {
    const std::wstring section = common ? std::wstring(kCommonSection) : file.GroupSection();
    const std::wstring key = Util::Utf8ToWide(id);
    // Read back in its stored form, because SwitchDeviceFile later compares it with the main
    // file's raw text. A second write to the same place replaces the entry.
    writtenWithoutDevice_[{section, key}] = file.File().GetValue(section, key, kNotStored);
  }
  return true;
}

bool SettingDB_Ini::SaveTo(const std::wstring& path) {
  Lock lock(lock_);
  IniFileWrapper& main = *files_[0];
  const std::wstring group = main.GetCurrentGroup();
  Util::IniFile exported;
  const bool haveGroup = main.File().CopySection(group, kExportGroupSection, exported);
  const bool haveCommon = main.File().CopySection(kCommonSection, kCommonSection, exported);
  // Checked before the folder is made and the export saved, so a refusal here leaves the disk as
  // it was.
  if (group.empty() || !haveGroup || !haveCommon) return false;
  if (IniFileWrapper* device = DeviceFile()) {
    // Laid over after the group was copied, so the device file wins: with "5" in the main file and
    // "7" in the device file, "7" is exported. The filter keeps out the device file's other keys.
    CopyKeys(device->File(), device->GroupSection(), exported, kExportGroupSection, IsDeviceId);
  }
  std::wstring folder, name;
  Util::SplitPath(path, folder, name, true);
  if (!folder.empty() && !Util::CreateDirectoryRecursive(folder.c_str())) return false;
  return exported.Save(path);
}

bool SettingDB_Ini::LoadFrom(const std::wstring& path, std::set<std::string>* ids) {
  Lock lock(lock_);
  // Each file takes the recalled group and common values, the main file those of the device ids
  // too: they are the values of the times without a receiver's file as well.
  for (auto& file : files_) {
    if (!file->LoadFrom(path, ids)) return false;
  }
  for (auto& file : files_) MoveSecretsOut(*file);
  if (!DeviceFile()) deviceFileBehind_ = true;
  return true;
}

void SettingDB_Ini::GetStoredIds(std::set<std::string>& ids) {
  Lock lock(lock_);
  for (auto& file : files_) file->GetStoredIds(ids);
  secrets_->GetStoredIds(ids);
}

void SettingDB_Ini::Clear() {
  Lock lock(lock_);
  for (auto& file : files_) file->Clear();
  secrets_->Clear();
  if (DeviceFile()) return;
  // Before any receiver answered, the file of the one that answers next (in this run or, should
  // the program end first, at a later start) would bring its older values back over the reset.
  deviceFileBehind_ = true;
  ClearStoredDeviceFiles();
}

void SettingDB_Ini::ClearStoredDeviceFiles() {
  if (folder_.empty() && deviceFolder_.empty()) return;
  // deviceFolder_ outlives the drop of a device file, so the folder last used is still known here.
  const std::wstring folder = deviceFolder_.empty() ? DeviceSettingsFolder(folder_) : deviceFolder_;
  std::error_code failed;
  // With an error code passed, a missing folder gives an empty walk instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(Util::ToHostPathUtf8(folder), failed)) {
    std::error_code ignored;
    if (!entry.is_regular_file(ignored) || entry.path().extension() != ".ini") continue;
    const std::wstring path = Util::CombinePath(folder, Util::Utf8ToWide(entry.path().filename().string()));
    IniFileWrapper file;
    if (!file.Open(path)) continue;
    // Must come before Clear, so that the clearing meets the group in use in the main file.
    file.SetCurrentGroup(files_[0]->GetCurrentGroup());
    file.Clear();
    file.Close();
  }
}

void SettingDB_Ini::UseDeviceSettingsFile(const std::string& folder, const std::string& name) {
  Lock lock(lock_);
  // An empty name skips the check, since SwitchDeviceFile takes it as the request to drop the file
  // in use.
  if (!name.empty() && !IsSafeSettingsFileName(name)) {
    Util::Log("Device-settings file name refused: " + name);
    SwitchDeviceFile(std::string(), std::string());
    return;
  }
  SwitchDeviceFile(folder, name);
}

void SettingDB_Ini::SwitchDeviceFile(const std::string& folder, const std::string& name) {
  // A repeated name ends here without saving and reopening the file, and so does a drop while none
  // is in use, as both names are then empty.
  if (name == deviceFileName_) return;
  deviceFileName_ = name;
  if (!name.empty()) deviceFolder_ = Util::Utf8ToWide(folder);
  if (IniFileWrapper* device = DeviceFile()) {
    // Written out now because the wrapper is about to be destroyed by the resize or opened on
    // another path.
    device->Save();
    device->Close();
  }
  if (name.empty()) {
    // Destroys the device wrapper; from here DeviceFile returns null and device ids go to the main
    // file again.
    files_.resize(1);
    return;
  }
  if (!DeviceFile()) files_.emplace_back(new IniFileWrapper());
  IniFileWrapper& device = *files_[1];
  device.Open(Util::CombinePath(Util::Utf8ToWide(folder), Util::Utf8ToWide(name) + L".ini"));
  device.SetCurrentGroup(files_[0]->GetCurrentGroup());
  if (deviceFileBehind_) {
    // The receiver answers a few seconds after the start: a factory reset or a recall made
    // before then must not be undone by the values its file kept from an earlier day.
    deviceFileBehind_ = false;
    const std::wstring group = files_[0]->GetCurrentGroup();
    if (!group.empty()) {
      // Cleared first because copying alone would leave behind the device ids that the main file
      // does not hold.
      device.File().ClearSection(device.GroupSection());
      CopyKeys(files_[0]->File(), group, device.File(), device.GroupSection(), IsDeviceId);
      device.Save();
    }
  }
  if (!writtenWithoutDevice_.empty()) {
    const Util::IniFile& main = files_[0]->File();
    // Still needed after the copy above, which covers the current group only: an entry may lie in
    // the common section or in a group that was current when it was written.
    for (const auto& [place, written] : writtenWithoutDevice_) {
      const auto& [section, key] = place;
      // An entry noted as "5" is passed over when the main file now holds "7".
      if (main.GetValue(section, key, kNotStored) == written) device.File().SetValue(section, key, written);
    }
    writtenWithoutDevice_.clear();
    device.Save();
  }
  MoveSecretsOut(device);
}

void SettingDB_Ini::DropDeviceSettingsFile() {
  Lock lock(lock_);
  SwitchDeviceFile(std::string(), std::string());
}

bool SettingDB_Ini::HasDeviceSettingsFile() {
  Lock lock(lock_);
  return !deviceFileName_.empty();
}

const std::string& SettingDB_Ini::GetDeviceSettingsFileName() {
  Lock lock(lock_);
  return deviceFileName_;
}

}  // namespace Settings
