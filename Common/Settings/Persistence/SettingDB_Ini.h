#pragma once
// The setting database over INI files: the main file "KP4Settings.ini" of the data folder and,
// while a receiver's device-settings file is in use, that file for the device ids. Every call
// takes the database's own lock, and no call reaches back into the framework.
//
// The values of secret ids (SecretSettings.h) live in a file of their own beside the main one,
// "KP4Secrets.ini", the one settings file readable by its owner only, and in no other: an export never holds
// them, an import moves the ones it brings into the secret file, and a secret found in the main
// or a device file (as earlier versions stored them) is moved there when that file is opened.
//
// Export and import work on one merged view: the export holds the main file's "Common" and
// group values with the device file's values of the device ids laid over them; the import puts
// each value into the file that its id's flags select. (A device-settings file thus never
// exports over, or imports into, a place that is not its own.)

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "Settings/Interfaces/ISettingDB.h"

namespace Settings {

class IniFileWrapper;

class SettingDB_Ini : public ISettingDB {
 public:
  static const wchar_t* const kMainFileName;    // "KP4Settings.ini"
  static const wchar_t* const kSecretFileName;  // "KP4Secrets.ini"

  SettingDB_Ini();
  ~SettingDB_Ini() override;

  bool Open(const std::string& folder) override;
  void Close() override;
  bool IsOpen() override;
  bool Delete() override;
  std::wstring GetCurrentGroup() override;
  bool SetCurrentGroup(const std::wstring& group) override;
  void BeginTransaction() override;
  void ReloadFiles() override;
  bool SaveFiles() override;
  bool GetValue(const TObjectId<std::string>& id, int flags, std::wstring& value) override;
  bool SetValue(const TObjectId<std::string>& id, const std::wstring& value, int flags) override;
  bool SaveTo(const std::wstring& path) override;
  bool LoadFrom(const std::wstring& path, std::set<std::string>* ids) override;
  void GetStoredIds(std::set<std::string>& ids) override;
  void Clear() override;
  // Clear (the factory reset) clears the files in use. Made while no device file is open, it also
  // clears the current group of every receiver's file on disk in the device folder (the one last
  // used, else DeviceSettingsFolder of the main folder): no older value is left for the next start
  // to take up again when the program ends before its receiver answers. With a device file open,
  // the other receivers' files keep their own sets.
  //
  // A name that is not a plain file name (see SettingsFileNames.h) is refused: the device file in
  // use, if any, is dropped and the device ids stay in the main file. After a Clear or LoadFrom
  // made with no device file open, the next device file opened has its current group's device
  // ids replaced by the main file's (the reset or loaded values), so the older ones it kept do
  // not come back once the receiver answers. Likewise a device id written while no device file was
  // open (an edit made before the receiver answered) is written into the next one that opens.
  void UseDeviceSettingsFile(const std::string& folder, const std::string& name) override;
  void DropDeviceSettingsFile() override;
  bool HasDeviceSettingsFile() override;
  const std::string& GetDeviceSettingsFileName() override;

  // A read of another group's value that never switches the current group.
  bool GetGroupValue(const TObjectId<std::string>& id, int flags, const std::wstring& group,
                     std::wstring& value);

 private:
  // The file that holds the id's value: the secret file for a secret id.
  IniFileWrapper& FileFor(const std::string& id, int flags);
  IniFileWrapper* DeviceFile();
  void SwitchDeviceFile(const std::string& folder, const std::string& name);
  // Moves every secret value of the file into the secret file; both saved when one moved.
  void MoveSecretsOut(IniFileWrapper& file);
  // Clears the current group of the device files on disk (none is open).
  void ClearStoredDeviceFiles();
  // The other way, for the values an earlier version kept in the secret file (it took every id
  // whose last name held "key", "pin", ... for a secret): each goes to the main file, unless that
  // holds the key already, and a device id also to the next device file that opens.
  void MoveNonSecretsBack();

  std::recursive_mutex lock_;
  std::vector<std::unique_ptr<IniFileWrapper>> files_;
  std::unique_ptr<IniFileWrapper> secrets_;
  std::wstring folder_;
  std::string deviceFileName_;
  std::wstring deviceFolder_;  // of the device file last used; empty before one
  // A reset or a load of the whole set ran while no device file was open: the device file opened
  // next holds values older than the main file's and takes the main file's device ids instead.
  bool deviceFileBehind_ = false;
  // Section and key of each device id written to the main file while no device file was open,
  // with the text written: those values are newer than the ones the device file opened next has
  // kept (a text the main file no longer holds, say after a reload, is not carried).
  std::map<std::pair<std::wstring, std::wstring>, std::wstring> writtenWithoutDevice_;
};

}  // namespace Settings
