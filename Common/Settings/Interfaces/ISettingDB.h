#pragma once
// The setting database: the main settings file and, while one is in use, a device-settings file.
// Calls into one database are mutually exclusive; no operation calls back into the framework.

#include <set>
#include <string>

#include "Settings/Interfaces/ObjectId.h"

namespace Settings {

class ISettingDB {
 public:
  virtual ~ISettingDB() = default;
  virtual bool Open(const std::string& folder) = 0;
  virtual void Close() = 0;
  virtual bool IsOpen() = 0;
  virtual bool Delete() = 0;
  virtual std::wstring GetCurrentGroup() = 0;
  virtual bool SetCurrentGroup(const std::wstring& group) = 0;
  virtual void BeginTransaction() = 0;
  virtual void ReloadFiles() = 0;
  // False when a file could not be written; the previous file stays on disk.
  virtual bool SaveFiles() = 0;
  virtual bool GetValue(const TObjectId<std::string>& id, int flags, std::wstring& value) = 0;
  virtual bool SetValue(const TObjectId<std::string>& id, const std::wstring& value, int flags) = 0;
  virtual bool SaveTo(const std::wstring& path) = 0;
  virtual bool LoadFrom(const std::wstring& path, std::set<std::string>* ids) = 0;
  virtual void GetStoredIds(std::set<std::string>& ids) = 0;
  virtual void Clear() = 0;
  virtual void UseDeviceSettingsFile(const std::string& folder, const std::string& name) = 0;
  virtual void DropDeviceSettingsFile() = 0;
  virtual bool HasDeviceSettingsFile() = 0;
  virtual const std::string& GetDeviceSettingsFileName() = 0;
};

}  // namespace Settings
